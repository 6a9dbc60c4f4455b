#pragma once

#include <QCoro/QCoroTask>

#include "core/network/interceptor.h"

namespace hm {

class SecureStorageService;

// First link of the chain. Request side: the bearer token (only towards the backend's own host) and the
// context headers, in a fixed order. Error side: session guards that never change the outcome: a rejected
// token ends the session (unless it was a sign-in, the session was just confirmed, a sign-out is running,
// or a newer token of the same user is stored), an unverified e-mail raises its prompt, a 503 without an
// error code starts maintenance mode, and other server errors go to the automatic support tickets.
class AuthInterceptor : public Interceptor {
public:
    explicit AuthInterceptor(SecureStorageService& secureStorage);

    void onRequest(RequestOptions& options) override;
    QCoro::Task<ErrorOutcome> onError(TransportError error) override;

    // Replaces every character outside printable ASCII (per UTF-16 unit) with "-".
    static QString headerSafe(const QString& text);
    static bool sameUser(const std::optional<QString>& cachedUserId,
                         const std::optional<QString>& storedUserId);
    static bool storedTokenSupersedes(const QString& rejectedToken,
                                      const std::optional<QString>& storedToken);
    static bool isTransientDeployError(const std::optional<Json>& body);

    // Runs after a 401 without holding up the error; returns when the stored token has been checked.
    QCoro::Task<void> resolveRejectedToken(QString authorization);

private:
    void guardError(const TransportError& error);

    SecureStorageService& secureStorage_;
};

}  // namespace hm
