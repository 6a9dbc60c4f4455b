#pragma once

#include "presentation/features/client_detail/client_detail_context.h"

namespace hm {

// Registers the client page for the route table. The services give the page the signed-in company (for
// its permissions), the link opener, the session token and the lower sections; missing ones leave the
// matching actions out.
void registerClientDetailScreens(ClientDetailServices services = {});

}  // namespace hm
