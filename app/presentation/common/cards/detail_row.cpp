#include "presentation/common/cards/detail_row.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

DetailRow::DetailRow(const QString& label, const QString& value, int labelWidth,
                     const DetailRowOptions& options, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("DetailRow"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor muted = scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(options.spacing.value_or(QMargins(0, 0, 0, 8)));
    row->setSpacing(0);
    if (options.icon) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("DetailRowIcon"));
        icon->setPixmap(glyphPixmap(options.icon, 16, muted));
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addSpacing(8);
    }
    if (labelWidth > 0) {
        auto* caption = new QLabel(label, this);
        caption->setObjectName(QStringLiteral("DetailRowLabel"));
        caption->setTextFormat(Qt::PlainText);
        caption->setWordWrap(true);
        caption->setFixedWidth(labelWidth);
        styleLabel(caption, TextRole::bodySmall, muted);
        row->addWidget(caption, 0, Qt::AlignTop);
    }
    auto* text = new QLabel(value, this);
    text->setObjectName(QStringLiteral("DetailRowValue"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A coloured value stands out by weight as well, unless the caller chose the weight.
    const int weight =
        options.valueWeight.value_or(options.valueColor.isValid() ? QFont::DemiBold : QFont::Normal);
    styleLabel(text, TextRole::bodyMedium, options.valueColor, weight);
    row->addWidget(text, 1, Qt::AlignTop);
}

}  // namespace hm
