#include "presentation/common/cards/inactive_badge.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

StatusBadgeOptions inactiveOptions() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    StatusBadgeOptions options;
    options.label = uiText(&AppLocalizations::inactive, "Inactive");
    options.variant = BadgeVariant::neutral;
    options.size = BadgeSize::small;
    options.icon = Glyph::personOff;
    options.tone = scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface;
    return options;
}

}  // namespace

InactiveBadge::InactiveBadge(const QString& reason, QWidget* parent)
    : StatusBadge(inactiveOptions(), parent) {
    setObjectName(QStringLiteral("InactiveBadge"));
    if (!reason.isEmpty()) setToolTip(reason);
}

}  // namespace hm
