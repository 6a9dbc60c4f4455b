#pragma once

namespace hm {

class AuthSession;

// Registers the screens the shell itself owns (the splash loader and the today screen) with the route table.
void registerShellScreens(AuthSession& session);

}  // namespace hm
