#include "data/repositories/auth_repository.h"

#include "core/network/token_invalidation_manager.h"
#include "core/services/secure_storage_service.h"
#include "core/state/ref.h"
#include "core/storage/store_error.h"
#include "data/json/json.h"
#include "data/json/json_read_error.h"

namespace hm {
namespace {

const QString kAuthToken = QStringLiteral("auth_token");
const QString kUserId = QStringLiteral("user_id");
const QString kAdminToken = QStringLiteral("impersonation_admin_token");
const QString kImpersonatedName = QStringLiteral("impersonation_user_name");

}  // namespace

AuthRepository::AuthRepository(std::shared_ptr<AuthDataSource> dataSource, SecureStorageService& store)
    : dataSource_(std::move(dataSource)), store_(&store) {}

QCoro::Task<void> AuthRepository::storeToken(QString token, std::optional<QString> userId) const {
    if (userId && userId->isEmpty()) userId.reset();
    bool refused = false;
    try {
        co_await writeSession(token, userId);
    } catch (const StoreError&) {
        refused = true;
    }
    if (refused) {
        // The sign-in itself succeeded: the session goes on from the memory copy (every write lands there
        // first), and the caller tells the user that it will not be remembered (sessionRemembered()).
        store_->keepInMemoryOnly();
        co_await writeSession(token, userId);
    }
    TokenInvalidationManager::setToken(token, userId);
}

QCoro::Task<void> AuthRepository::writeSession(QString token, std::optional<QString> userId) const {
    co_await store_->write(kAuthToken, token);
    if (userId)
        co_await store_->write(kUserId, *userId);
    else
        co_await store_->remove(kUserId);
}

QCoro::Task<AuthResponse> AuthRepository::login(QString email, QString password) const {
    AuthResponse response = co_await dataSource_->login(std::move(email), std::move(password));
    co_await clearImpersonationSession();
    co_await storeToken(response.token, response.user.id);
    co_return response;
}

QCoro::Task<SocialAuthResult> AuthRepository::socialLogin(QString idToken, QString name,
                                                          QString nonce) const {
    SocialAuthResult result =
        co_await dataSource_->socialLogin(std::move(idToken), std::move(name), std::move(nonce));
    co_await clearImpersonationSession();
    co_await storeToken(result.authResponse.token, result.authResponse.user.id);
    co_return result;
}

QCoro::Task<void> AuthRepository::logout() const {
    std::exception_ptr failure;
    try {
        co_await dataSource_->logout();
    } catch (...) {
        failure = std::current_exception();
    }
    co_await clearStoredSession();
    if (failure) std::rethrow_exception(failure);
}

QCoro::Task<void> AuthRepository::clearStoredSession() const {
    co_await store_->remove(kAuthToken);
    co_await store_->remove(kUserId);
    co_await clearImpersonationSession();
    TokenInvalidationManager::clearToken();
}

bool AuthRepository::sessionRemembered() const {
    return !store_->memoryFallbackOnly();
}

QCoro::Task<bool> AuthRepository::isAuthenticated() const {
    std::optional<QString> token = co_await store_->read(kAuthToken);
    const std::optional<QString> userId = co_await store_->read(kUserId);
    // An empty stored token is no session: the requests must not carry it as a bearer token.
    if (token && token->isEmpty()) token.reset();
    TokenInvalidationManager::setToken(token, userId);
    co_return token.has_value();
}

QCoro::Task<std::optional<QString>> AuthRepository::getToken() const {
    std::optional<QString> token = co_await store_->read(kAuthToken);
    co_return token;
}

QCoro::Task<void> AuthRepository::saveToken(QString token) const {
    co_await storeToken(std::move(token), std::nullopt);
}

QCoro::Task<void> AuthRepository::saveImpersonationSession(QString adminToken, QString userName) const {
    co_await store_->write(kAdminToken, adminToken);
    co_await store_->write(kImpersonatedName, userName);
}

QCoro::Task<std::optional<ImpersonationSession>> AuthRepository::readImpersonationSession() const {
    const std::optional<QString> adminToken = co_await store_->read(kAdminToken);
    const std::optional<QString> userName = co_await store_->read(kImpersonatedName);
    if (!adminToken || adminToken->isEmpty()) co_return std::nullopt;
    co_return ImpersonationSession{*adminToken, userName.value_or(QString())};
}

QCoro::Task<void> AuthRepository::clearImpersonationSession() const {
    co_await store_->remove(kAdminToken);
    co_await store_->remove(kImpersonatedName);
}

QCoro::Task<AuthUserStatus> AuthRepository::getCurrentUser() const {
    AuthUserStatus status = co_await dataSource_->getCurrentUser();
    co_return status;
}

QCoro::Task<UserSettings> AuthRepository::getSettings() const {
    const Json settings = co_await dataSource_->getSettings();
    co_return UserSettings::fromJson(settings);
}

QCoro::Task<Json> AuthRepository::updateSettingsRaw(Json settings) const {
    Json answer = co_await dataSource_->updateSettings(std::move(settings));
    co_return answer;
}

QCoro::Task<AuthUser> AuthRepository::updateUserType(UserType userType) const {
    AuthUser user = co_await dataSource_->updateUserType(userType);
    co_return user;
}

QCoro::Task<AuthUser> AuthRepository::skipUserType() const {
    AuthUser user = co_await dataSource_->skipUserType();
    co_return user;
}

QCoro::Task<AuthUser> AuthRepository::updateProfile(std::optional<QString> avatar, QString email,
                                                    QString name, std::optional<QString> phone) const {
    AuthUser user = co_await dataSource_->updateProfile(std::move(avatar), std::move(email), std::move(name),
                                                        std::move(phone));
    co_return user;
}

QCoro::Task<void> AuthRepository::forgotPassword(QString email) const {
    co_await dataSource_->forgotPassword(std::move(email));
}

QCoro::Task<void> AuthRepository::resetPassword(QString email, QString password, QString passwordConfirmation,
                                                QString token) const {
    co_await dataSource_->resetPassword(std::move(email), std::move(password),
                                        std::move(passwordConfirmation), std::move(token));
}

QCoro::Task<void> AuthRepository::changePassword(QString currentPassword, QString newPassword,
                                                 QString newPasswordConfirmation) const {
    co_await dataSource_->changePassword(std::move(currentPassword), std::move(newPassword),
                                         std::move(newPasswordConfirmation));
}

QCoro::Task<DateTime> AuthRepository::requestAccountDeletion() const {
    const Json data = co_await dataSource_->requestAccountDeletion();
    const Json* scheduled = ResponseEnvelope::find(data, "deletion_scheduled_at");
    std::optional<DateTime> when;
    if (scheduled && scheduled->is_string()) when = DateTime::parseIso8601(scheduled->get<std::string>());
    if (!when) ResponseEnvelope::typeFailure("deletion_scheduled_at", "expected a date-time text");
    co_return *when;
}

QCoro::Task<void> AuthRepository::cancelAccountDeletion() const {
    co_await dataSource_->cancelAccountDeletion();
}

const state::Provider<std::shared_ptr<AuthRepository>>& authRepositoryProvider() {
    static const state::Provider<std::shared_ptr<AuthRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<AuthRepository>(ref.watch(authDataSourceProvider()),
                                                    SecureStorageService::instance());
        },
        {QStringLiteral("authRepositoryProvider")});
    return provider;
}

}  // namespace hm
