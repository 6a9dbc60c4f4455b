#include "presentation/features/permissions/permission_next_page.h"

namespace hm {

QString permissionNextPage(const AuthState& auth) {
    if (!auth.user) return QStringLiteral("/auth/login");
    if (!auth.user->hasCompany) return QStringLiteral("/company/setup");
    return QStringLiteral("/today");
}

}  // namespace hm
