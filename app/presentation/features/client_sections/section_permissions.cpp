#include "presentation/features/client_sections/section_permissions.h"

#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {

PermissionCheck signedInPermissions(state::ProviderContainer& container) {
    state::ProviderContainer* source = &container;
    return [source](const QString& permission) {
        const signin::AuthState auth = source->read(authProvider);
        return auth.user && auth.user->company && auth.user->company->hasPermission(permission);
    };
}

}  // namespace hm
