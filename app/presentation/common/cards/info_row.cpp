#include "presentation/common/cards/info_row.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/controls/copyable_text.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

InfoRow::InfoRow(const QString& label, const QString& value, char16_t icon, InfoRowOptions options,
                 QWidget* parent)
    : QWidget(parent), onTap_(std::move(options.onTap)) {
    setObjectName(QStringLiteral("InfoRow"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor muted = scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(12);
    auto* glyph = new QLabel(this);
    glyph->setObjectName(QStringLiteral("InfoRowIcon"));
    glyph->setPixmap(glyphPixmap(icon, 18, muted));
    row->addWidget(glyph, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* caption = new QLabel(label, this);
    caption->setObjectName(QStringLiteral("InfoRowLabel"));
    caption->setTextFormat(Qt::PlainText);
    styleLabel(caption, TextRole::bodySmall, muted);
    texts->addWidget(caption);
    auto* text = new CopyableText(value, this, options.maxLines);
    text->setObjectName(QStringLiteral("InfoRowValue"));
    text->setWordWrap(options.maxLines != 1);
    styleLabel(text, TextRole::bodyMedium, options.valueColor, options.valueWeight.value_or(QFont::Medium));
    texts->addWidget(text);
    row->addLayout(texts, 1);

    if (options.copyable && !value.trimmed().isEmpty()) {
        auto* copy = new QToolButton(this);
        copy->setObjectName(QStringLiteral("InfoRowCopy"));
        copy->setAutoRaise(true);
        copy->setIcon(glyphIcon(Glyph::contentCopy, 18, muted));
        copy->setToolTip(uiText(&AppLocalizations::copy, "Copy"));
        connect(copy, &QToolButton::clicked, this, [this, value] { ClipboardHelper::copy(this, value); });
        row->addWidget(copy, 0, Qt::AlignVCenter);
    }
    if (onTap_) {
        // The row takes the click, so the value is selected with the keyboard only.
        text->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
}

void InfoRow::mouseReleaseEvent(QMouseEvent* event) {
    if (onTap_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        onTap_();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void InfoRow::keyPressEvent(QKeyEvent* event) {
    const bool activates =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (onTap_ && activates) {
        onTap_();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace hm
