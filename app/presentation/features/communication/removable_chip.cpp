#include "presentation/features/communication/removable_chip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

RemovableChip::RemovableChip(const QString& text, char16_t icon, std::function<void()> onRemove,
                             QWidget* parent)
    : QFrame(parent) {
    const HmColors& colors = hmColors(this);
    setObjectName(QStringLiteral("removableChip"));
    setStyleSheet(
        QStringLiteral("#removableChip { background: %1; border: 1px solid %2; border-radius: 14px; }")
            .arg(AppColors::css(AppColors::withAlpha(colors[u"primary"], 0.08)),
                 AppColors::css(AppColors::withAlpha(colors[u"line"], 0.9))));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 3, onRemove ? 4 : 10, 3);
    row->setSpacing(6);
    if (icon) {
        auto* glyph = new QLabel(this);
        glyph->setPixmap(glyphPixmap(icon, 16, colors[u"muted"]));
        row->addWidget(glyph);
    }
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, TextRole::labelMedium);
    row->addWidget(label);
    if (onRemove) {
        remove_ = new QToolButton(this);
        remove_->setObjectName(QStringLiteral("chipRemove"));
        remove_->setIcon(glyphIcon(Glyph::close, 14, colors[u"muted"]));
        remove_->setAutoRaise(true);
        remove_->setCursor(Qt::PointingHandCursor);
        remove_->setAccessibleName(tr("Remove"));
        connect(remove_, &QToolButton::clicked, this, [onRemove] { onRemove(); });
        row->addWidget(remove_);
    }
}

}  // namespace hm
