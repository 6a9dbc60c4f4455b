#include "presentation/common/cards/info_row_inline.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/controls/copyable_text.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

InfoRowInline::InfoRowInline(const QString& label, const QString& value, char16_t icon, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("InfoRowInline"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor muted = scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (icon) {
        auto* iconView = new QLabel(this);
        iconView->setPixmap(glyphPixmap(icon, 14, muted));
        row->addWidget(iconView);
        row->addSpacing(4);
    }
    auto* name = new QLabel(label + QStringLiteral(": "), this);
    name->setObjectName(QStringLiteral("InfoRowInlineLabel"));
    styleLabel(name, TextRole::bodySmall, muted);
    row->addWidget(name);
    auto* text = new CopyableText(value, this);
    text->setObjectName(QStringLiteral("InfoRowInlineValue"));
    styleLabel(text, TextRole::bodySmall);
    row->addWidget(text, 1);
}

}  // namespace hm
