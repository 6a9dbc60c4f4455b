#pragma once

#include <vector>

#include "core/router/route.h"

namespace hm {

class AuthSession;

// The whole route table, built once per router: the routes that fill the window first, then the shell route
// that wraps every feature screen in the application frame on its own navigator.
std::vector<router::Route> buildAppRoutes(AuthSession& session, router::ShellBuilder shell);

}  // namespace hm
