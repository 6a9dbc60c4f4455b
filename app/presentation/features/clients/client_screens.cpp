#include "presentation/features/clients/client_screens.h"

#include "presentation/features/clients/clients_list_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerClientScreens(std::function<state::ProviderContainer*()> container, ClientsListContext context) {
    ScreenRegistry::add(
        QStringLiteral("ClientsListScreen"),
        [container = std::move(container), context = std::move(context)](const ScreenRequest&) -> QWidget* {
            state::ProviderContainer* shared = container ? container() : nullptr;
            if (!shared) return new QWidget;
            return new ClientsListScreen(*shared, context);
        });
}

}  // namespace hm
