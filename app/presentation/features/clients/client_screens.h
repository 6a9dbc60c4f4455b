#pragma once

#include <functional>

#include "presentation/features/clients/clients_list_context.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// Registers the clients list with the route table. `container` is the application's state container;
// `context` carries the user's rights and the outside hooks (see ClientsListContext).
void registerClientScreens(std::function<state::ProviderContainer*()> container,
                           ClientsListContext context = {});

}  // namespace hm
