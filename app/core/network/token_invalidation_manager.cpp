#include "core/network/token_invalidation_manager.h"

#include "core/time/clock.h"

namespace hm {
namespace {

struct Cache {
    std::optional<QString> token;
    std::optional<QString> userId;
    std::optional<QDateTime> authenticatedAt;
    bool loggingOut = false;
    std::function<void()> onTokenInvalidated;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

const std::optional<QString>& TokenInvalidationManager::cachedToken() {
    return cache().token;
}

const std::optional<QString>& TokenInvalidationManager::cachedUserId() {
    return cache().userId;
}

const std::optional<QDateTime>& TokenInvalidationManager::authenticatedAt() {
    return cache().authenticatedAt;
}

bool TokenInvalidationManager::isLoggingOut() {
    return cache().loggingOut;
}

void TokenInvalidationManager::setToken(const std::optional<QString>& token,
                                        const std::optional<QString>& userId) {
    cache().token = token;
    cache().userId = token ? userId : std::nullopt;
}

void TokenInvalidationManager::clearToken() {
    cache().token.reset();
    cache().userId.reset();
}

void TokenInvalidationManager::markAuthenticated() {
    cache().authenticatedAt = Clock::instance().now();
}

bool TokenInvalidationManager::isInGracePeriod() {
    const auto& at = cache().authenticatedAt;
    return at && at->msecsTo(Clock::instance().now()) < kGracePeriodMs;
}

void TokenInvalidationManager::markLoggingOut() {
    cache().loggingOut = true;
}

void TokenInvalidationManager::setLoggingOut(bool loggingOut) {
    cache().loggingOut = loggingOut;
}

void TokenInvalidationManager::notifyInvalidation() {
    if (cache().loggingOut || isInGracePeriod()) return;
    clearToken();
    if (cache().onTokenInvalidated) cache().onTokenInvalidated();
}

void TokenInvalidationManager::setOnTokenInvalidated(std::function<void()> callback) {
    cache().onTokenInvalidated = std::move(callback);
}

void TokenInvalidationManager::resetForTesting() {
    cache() = Cache{};
}

}  // namespace hm
