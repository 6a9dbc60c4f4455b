#include "presentation/shared/state/auth_status_state.h"

#include <QMetaObject>
#include <memory>

#include "core/auth/auth_session.h"

namespace hm {

AuthStatus AuthStatusNotifier::build(state::Ref& ref) {
    AuthSession& session = AuthSession::instance();
    auto connection = std::make_shared<QMetaObject::Connection>(
        QObject::connect(&session, &AuthSession::authChanged, &session,
                         [this, &session](const AuthState&) { setStatus(session.auth().status); }));
    ref.onDispose([connection] { QObject::disconnect(*connection); });
    return session.auth().status;
}

const state::NotifierProvider<AuthStatusNotifier> authStatusProvider(state::ProviderOptions{
    QStringLiteral("authStatusProvider"), false});

}  // namespace hm
