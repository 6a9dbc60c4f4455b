#pragma once

#include "core/auth/auth_state.h"
#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"

namespace hm {

// The sign-in status of the application's session as a holder, so per-user holders rebuild when it changes.
// It follows AuthSession::instance(); tests and the sign-in flow may also set it directly.
class AuthStatusNotifier : public state::Notifier<AuthStatus> {
public:
    AuthStatus build(state::Ref& ref) override;
    void setStatus(AuthStatus status) { setState(status); }
};

extern const state::NotifierProvider<AuthStatusNotifier> authStatusProvider;

}  // namespace hm
