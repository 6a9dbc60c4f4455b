#pragma once

#include "data/state/auth/sign_in_state.h"

namespace hm {

namespace state {
class Ref;
}

// Who may read conversations: nobody signed in (the lists fail), signed in without a company (the lists
// are empty, nothing is asked), or a member of a company.
enum class MessagingAccess { signedOut, noCompany, member };
MessagingAccess watchMessagingAccess(state::Ref& ref);
MessagingAccess messagingAccessOf(const signin::AuthState& auth);

// Throw UnauthorizedException: "You must be authenticated to access messages" (reading) or "... to send
// messages" (sending), in the interface's language when texts are loaded.
[[noreturn]] void failSignedOut();
[[noreturn]] void failSignedOutSending();

}  // namespace hm
