#include "presentation/common/selectors/team_role_label.h"

#include "l10n/app_localizations.h"

namespace hm {

QString teamRoleLabel(TeamRole role, const AppLocalizations& texts) {
    switch (role) {
        case TeamRole::owner:
            return texts.ownerRole();
        case TeamRole::admin:
            return texts.adminRole();
        case TeamRole::member:
            return texts.member();
        case TeamRole::fabricator:
            return texts.roleFabricator();
        case TeamRole::sales:
            return texts.roleSales();
        case TeamRole::finance:
            return texts.roleFinance();
        case TeamRole::facilityManager:
            return texts.roleFacilityManager();
        case TeamRole::accountant:
            return texts.roleAccountant();
    }
    return label(role);
}

QColor teamRoleColor(TeamRole role) {
    switch (role) {
        case TeamRole::owner:
            return QColor::fromRgba(0xFFFFA000);
        case TeamRole::admin:
            return QColor::fromRgba(0xFF15181B);
        case TeamRole::sales:
            return QColor::fromRgba(0xFF7B1FA2);
        case TeamRole::finance:
            return QColor::fromRgba(0xFF1976D2);
        case TeamRole::fabricator:
            return QColor::fromRgba(0xFF388E3C);
        default:
            return QColor::fromRgba(0xFF757575);
    }
}

}  // namespace hm
