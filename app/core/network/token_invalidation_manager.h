#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace hm {

// The process-wide session token cache: the bearer token every request carries, whose user it is, when
// the session was last confirmed, whether a sign-out is running, and how a rejected token ends the
// session. Never persisted: empty at every start until the session check fills it.
class TokenInvalidationManager {
public:
    static const std::optional<QString>& cachedToken();
    static const std::optional<QString>& cachedUserId();
    static const std::optional<QDateTime>& authenticatedAt();
    static bool isLoggingOut();

    // The user id is kept only together with a token.
    static void setToken(const std::optional<QString>& token, const std::optional<QString>& userId);
    static void clearToken();
    static void markAuthenticated();
    // True for 5 s after the last confirmation of the session.
    static bool isInGracePeriod();
    static void markLoggingOut();
    // The sign-out flow calls this when it has finished.
    static void setLoggingOut(bool loggingOut);
    // Ends the session (clears the token, calls the callback) unless a sign-out is running or the session
    // has just been confirmed.
    static void notifyInvalidation();

    // Assigned once by the authentication state.
    static void setOnTokenInvalidated(std::function<void()> callback);

    static constexpr qint64 kGracePeriodMs = 5000;

    // Back to the start state; for tests.
    static void resetForTesting();
};

}  // namespace hm
