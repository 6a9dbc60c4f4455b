#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

#include "core/services/oauth_loopback_server.h"
#include "core/services/url_launcher.h"

namespace hm {

// The result of a provider's own sign-in (Apple on platforms that have it).
struct SocialAuthCredential {
    QString provider;
    QString identityToken;
    std::optional<QString> accessToken;
    QString rawNonce;
    std::optional<QString> fullName;
};

class OAuthTimeoutError : public std::runtime_error {
public:
    OAuthTimeoutError() : std::runtime_error("OAuth login timed out. Please try again.") {}
};

// Sign-in with an outside identity provider in the system browser: the backend's social-login page
// sends the browser back to a one-shot loopback server with the session token.
class SocialAuthService {
public:
    SocialAuthService(QString backendBaseUrl, UrlLauncher launcher);

    // Throws "Could not launch OAuth URL" when the browser cannot be opened, OAuthTimeoutError after the
    // wait, and passes a failure to bind the loopback server on unchanged.
    QCoro::Task<OAuthCallbackResult> startExternalOAuth();

    bool isAppleSignInAvailable();
    // Always fails on this platform, with `appleUnavailableMessage`.
    QCoro::Task<std::optional<SocialAuthCredential>> signInWithApple();

    void setTimeoutMsForTesting(int ms) { timeoutMs_ = ms; }
    // The text of the Apple failure; the application sets it from its localised texts.
    static std::function<QString()>& appleUnavailableMessage();

    static constexpr int kTimeoutMs = 300000;

private:
    QString backendBaseUrl_;
    UrlLauncher launcher_;
    std::optional<bool> appleAvailable_;
    int timeoutMs_ = kTimeoutMs;
};

}  // namespace hm
