#include "presentation/common/cards/inactive_badge.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

StatusBadgeOptions InactiveBadge::options() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    StatusBadgeOptions look;
    look.label = uiText(&AppLocalizations::inactive, "Inactive");
    look.variant = BadgeVariant::neutral;
    look.size = BadgeSize::small;
    look.icon = Glyph::personOff;
    look.tone = scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface;
    return look;
}

InactiveBadge::InactiveBadge(const QString& reason, QWidget* parent) : StatusBadge(options(), parent) {
    setObjectName(QStringLiteral("InactiveBadge"));
    if (!reason.isEmpty()) setToolTip(reason);
}

}  // namespace hm
