#include "presentation/features/clients/clients_list_context.h"

#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

void ClientsListContext::go(const QString& location) const {
    if (push) {
        push(location);
    } else if (shellTargetRouter().push) {
        shellTargetRouter().push(location);
    }
}

}  // namespace hm
