#include "data/state/messaging/messaging_access.h"

#include "core/errors/app_exception_kinds.h"
#include "core/state/ref.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"

namespace hm {

MessagingAccess messagingAccessOf(const signin::AuthState& auth) {
    if (auth.status != AuthStatus::authenticated || !auth.user) return MessagingAccess::signedOut;
    if (!auth.user->company) return MessagingAccess::noCompany;
    return MessagingAccess::member;
}

MessagingAccess watchMessagingAccess(state::Ref& ref) {
    return messagingAccessOf(ref.watch(authProvider));
}

void failSignedOut() {
    const AppLocalizations* texts = AppLocalizations::current();
    throw UnauthorizedException(texts ? texts->mustBeAuthenticatedMessages()
                                      : QStringLiteral("You must be authenticated to access messages"));
}

void failSignedOutSending() {
    const AppLocalizations* texts = AppLocalizations::current();
    throw UnauthorizedException(texts ? texts->mustBeAuthenticatedSendMessages()
                                      : QStringLiteral("You must be authenticated to send messages"));
}

}  // namespace hm
