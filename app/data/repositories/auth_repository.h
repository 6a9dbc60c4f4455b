#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "core/time/date_time.h"
#include "data/datasources/auth_datasource.h"
#include "data/json/json_fwd.h"
#include "data/models/auth_session.h"
#include "data/models/user_settings.h"

namespace hm {

class SecureStorageService;

// The account gateway and the only holder of the session's credentials on disk ("auth_token", "user_id"
// and the two keys of a support login-as). Every store write is awaited before the token cache of the
// backend client is updated, so the cache never runs ahead of the store.
class AuthRepository {
public:
    AuthRepository(std::shared_ptr<AuthDataSource> dataSource, SecureStorageService& store);

    // A successful sign-in ends any login-as and stores the new token with the user's id.
    QCoro::Task<AuthResponse> login(QString email, QString password) const;
    QCoro::Task<SocialAuthResult> socialLogin(QString idToken, QString name, QString nonce) const;
    // Clears the stored session whether or not the server took the sign-out.
    QCoro::Task<void> logout() const;
    QCoro::Task<void> clearStoredSession() const;
    // False once the platform's credential store refused the session: it then lives in memory for this run
    // only, and the next start asks for a sign-in again.
    bool sessionRemembered() const;
    // True when a non-empty token is stored; primes the backend client's token cache either way.
    QCoro::Task<bool> isAuthenticated() const;
    QCoro::Task<std::optional<QString>> getToken() const;
    // Stores a token handed over without a user (outside sign-in, login-as); forgets the stored user id.
    QCoro::Task<void> saveToken(QString token) const;
    QCoro::Task<void> saveImpersonationSession(QString adminToken, QString userName) const;
    QCoro::Task<std::optional<ImpersonationSession>> readImpersonationSession() const;
    QCoro::Task<void> clearImpersonationSession() const;

    QCoro::Task<AuthUserStatus> getCurrentUser() const;
    QCoro::Task<UserSettings> getSettings() const;
    QCoro::Task<Json> updateSettingsRaw(Json settings) const;
    QCoro::Task<AuthUser> updateUserType(UserType userType) const;
    QCoro::Task<AuthUser> skipUserType() const;
    QCoro::Task<AuthUser> updateProfile(std::optional<QString> avatar, QString email, QString name,
                                        std::optional<QString> phone) const;
    QCoro::Task<void> forgotPassword(QString email) const;
    QCoro::Task<void> resetPassword(QString email, QString password, QString passwordConfirmation,
                                    QString token) const;
    QCoro::Task<void> changePassword(QString currentPassword, QString newPassword,
                                     QString newPasswordConfirmation) const;
    // When the account will be deleted; an answer without a valid "deletion_scheduled_at" fails.
    QCoro::Task<DateTime> requestAccountDeletion() const;
    QCoro::Task<void> cancelAccountDeletion() const;

private:
    // A store that refuses the token (a cancelled prompt) keeps the session in memory only.
    QCoro::Task<void> storeToken(QString token, std::optional<QString> userId) const;
    QCoro::Task<void> writeSession(QString token, std::optional<QString> userId) const;

    std::shared_ptr<AuthDataSource> dataSource_;
    SecureStorageService* store_;
};

const state::Provider<std::shared_ptr<AuthRepository>>& authRepositoryProvider();

}  // namespace hm
