#include "presentation/common/cards/info_chip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

InfoChip::InfoChip(InfoChipOptions o, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("InfoChip"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    color_ = o.color.isValid()                   ? o.color
             : scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant
                                                 : scheme.onSurface;
    setStyleSheet(QStringLiteral("#InfoChip { background: %1; border: 1px solid %2; border-radius: %3px; }")
                      .arg(AppColors::css(AppColors::withAlpha(color_, 0.1)),
                           AppColors::css(AppColors::withAlpha(color_, 0.3)))
                      .arg(std::min(scaledRadius(this, 16), o.compact ? 8.0 : 11.0)));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(o.compact ? 6 : 8, o.compact ? 2 : 4, o.compact ? 6 : 8, o.compact ? 2 : 4);
    row->setSpacing(4);
    if (o.icon) {
        auto* icon = new QLabel(this);
        icon->setPixmap(glyphPixmap(o.icon, o.compact ? 11 : 14, color_));
        row->addWidget(icon);
    }
    auto* label = new ElidedLabel(o.label, this);
    label->setObjectName(QStringLiteral("InfoChipLabel"));
    if (o.compact) {
        styleLabel(label, TextRole::labelSmall, color_, 600);
        QFont font = label->font();
        font.setPixelSize(10);
        label->setFont(font);
    } else {
        styleLabel(label, TextRole::bodySmall, color_, 500);
    }
    row->addWidget(label);
}

}  // namespace hm
