#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_fwd.h"
#include "data/models/auth_session.h"
#include "data/models/user_type.h"

namespace hm {

// The account endpoints under "/auth/": sign-in, the current user, the user's settings, profile,
// passwords and account deletion. Sign-in failures are worded for the sign-in screen (mapTransportError).
class AuthDataSource : public BaseDataSource {
public:
    explicit AuthDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    std::shared_ptr<AppException> mapTransportError(const TransportError& error) const override;

    // Both sign-ins fail when the answer carries no token or an empty one: a session cannot start
    // without it.
    QCoro::Task<AuthResponse> login(QString email, QString password) const;
    QCoro::Task<SocialAuthResult> socialLogin(QString idToken, QString name, QString nonce) const;
    // Never fails: a failed sign-out on the server must not keep the local session alive.
    QCoro::Task<void> logout() const;
    QCoro::Task<AuthUserStatus> getCurrentUser() const;
    QCoro::Task<Json> getSettings() const;
    // `settings` travels as it stands: a partial update carries only the keys to change.
    QCoro::Task<Json> updateSettings(Json settings) const;
    QCoro::Task<AuthUser> updateUserType(UserType userType) const;
    QCoro::Task<AuthUser> skipUserType() const;
    QCoro::Task<AuthUser> updateProfile(std::optional<QString> avatar, QString email, QString name,
                                        std::optional<QString> phone) const;
    QCoro::Task<void> forgotPassword(QString email) const;
    QCoro::Task<void> resetPassword(QString email, QString password, QString passwordConfirmation,
                                    QString token) const;
    QCoro::Task<void> changePassword(QString currentPassword, QString newPassword,
                                     QString newPasswordConfirmation) const;
    QCoro::Task<Json> requestAccountDeletion() const;
    QCoro::Task<void> cancelAccountDeletion() const;

    // The success envelope's "data" object, else the body itself (which must be an object).
    static Json unwrap(const Json& body);

    static constexpr const char* kMissingTokenMessage = "Sign-in failed: the server sent no session token.";
};

const state::Provider<std::shared_ptr<AuthDataSource>>& authDataSourceProvider();

}  // namespace hm
