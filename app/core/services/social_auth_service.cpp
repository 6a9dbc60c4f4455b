#include "core/services/social_auth_service.h"

#include "core/auth/auth_callback_gate.h"

#include <QCoro/QCoroSignal>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace hm {

SocialAuthService::SocialAuthService(QString backendBaseUrl, UrlLauncher launcher)
    : backendBaseUrl_(std::move(backendBaseUrl)), launcher_(std::move(launcher)) {}

std::function<QString()>& SocialAuthService::appleUnavailableMessage() {
    static std::function<QString()> text = [] {
        return QStringLiteral("Sign in with Apple is not available on this device.");
    };
    return text;
}

QCoro::Task<OAuthCallbackResult> SocialAuthService::startExternalOAuth() {
    // The loopback return counts only with the state of a sign-in this app started, and only once.
    const QString state = AuthCallbackGate::instance().begin(AuthCallbackGate::Kind::socialSignIn);
    // The server outlives this call briefly so the browser receives the whole result page before the
    // connection goes away.
    auto deleteSoon = [](OAuthLoopbackServer* s) { QTimer::singleShot(5000, s, &QObject::deleteLater); };
    std::unique_ptr<OAuthLoopbackServer, decltype(deleteSoon)> server(new OAuthLoopbackServer(state),
                                                                      deleteSoon);
    const quint16 port = server->listenOnLoopback();

    const QString callback = QStringLiteral("http://localhost:%1/callback?state=%2").arg(port).arg(state);
    const QUrl signInUrl(backendBaseUrl_ + QStringLiteral("/auth/social/google/redirect?redirect_to=") +
                         QString::fromLatin1(QUrl::toPercentEncoding(callback)));

    bool canLaunch = false;
    if (launcher_.canLaunch) canLaunch = co_await launcher_.canLaunch(signInUrl);
    if (!canLaunch) {
        server->close();
        AuthCallbackGate::instance().take(state);
        throw std::runtime_error("Could not launch OAuth URL");
    }
    co_await launcher_.launch(signInUrl);

    server->startTimeout(timeoutMs_);
    if (!server->isFinished()) co_await qCoro(server.get(), &OAuthLoopbackServer::finished);
    server->close();
    AuthCallbackGate::instance().take(state);
    if (!server->result()) throw OAuthTimeoutError();
    co_return *server->result();
}

bool SocialAuthService::isAppleSignInAvailable() {
    if (!appleAvailable_) appleAvailable_ = false;  // no Apple sign-in facility on this platform
    return *appleAvailable_;
}

QCoro::Task<std::optional<SocialAuthCredential>> SocialAuthService::signInWithApple() {
    throw std::runtime_error(appleUnavailableMessage()().toStdString());
    co_return std::nullopt;
}

}  // namespace hm
