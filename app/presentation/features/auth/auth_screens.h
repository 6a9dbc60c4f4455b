#pragma once

#include <QCoro/QCoroTask>
#include <functional>

#include "core/services/oauth_loopback_server.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// Registers the sign-in, sign-up, callback, password-reset, e-mail verification, complete-name and
// user-type screens; `container` gives the run's state scope when
// a screen is built.
void registerAuthScreens(std::function<state::ProviderContainer*()> container);

// Points the sign-in state at the router's session and the signed-in company, then starts the start-up
// check of the stored token.
void startAuthSession(state::ProviderContainer& container);

// Runs the outside provider's sign-in in the system browser and waits for its token on the loopback server.
QCoro::Task<OAuthCallbackResult> browserSignIn();

// Signs the user out and shows the sign-in screen (the settings screen's sign-out).
QCoro::Task<void> signOut(state::ProviderContainer& container);

}  // namespace hm
