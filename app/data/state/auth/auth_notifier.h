#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/user_type.h"
#include "data/state/auth/sign_in_state.h"

namespace hm {

class AuthRepository;
struct Company;
struct UserSettings;

// Holds who is signed in for the whole run: the start-up check of the stored token, sign-in and sign-out,
// the end of a session whose token the backend rejects, and "view as". Every new state is also handed to
// the session sink, which the app points at the router's session and the signed-in company id.
class AuthNotifier : public state::Notifier<signin::AuthState> {
public:
    using SessionSink = std::function<void(const signin::AuthState&)>;

    // Without a repository the shared one of authRepositoryProvider is used.
    explicit AuthNotifier(std::shared_ptr<AuthRepository> repository = nullptr);
    ~AuthNotifier() override;

    signin::AuthState build(state::Ref& ref) override;

    QCoro::Task<void> checkAuthStatus();
    QCoro::Task<void> logout();
    QCoro::Task<void> refreshUserSilently();
    // Puts a company the user has just saved into the session's user.
    void updateCompanyFromModel(const Company& company);
    QCoro::Task<bool> startImpersonation(QString token, QString userName);
    QCoro::Task<void> stopImpersonation();

    // Account actions.
    QCoro::Task<bool> login(QString email, QString password);
    // Fails with the failure after publishing it.
    QCoro::Task<void> completeOAuthLogin(QString token);
    // None on success, else the failure's text for the user.
    QCoro::Task<std::optional<QString>> forgotPassword(QString email);
    QCoro::Task<void> resetPassword(QString email, QString password, QString passwordConfirmation,
                                    QString token);
    QCoro::Task<bool> updateProfile(QString email, QString name, std::optional<QString> phone,
                                    std::optional<QString> avatar = std::nullopt);
    // Both answer true on success; a failure settles in the error state (with field errors when the backend
    // names them).
    QCoro::Task<bool> updateUserType(UserType userType);
    QCoro::Task<bool> skipUserType();
    void markSettingsConfirmed();
    void clearError();

    // Where every published state goes besides the listeners (the app's navigation session).
    static void setSessionSink(SessionSink sink);
    // The waits between start-up attempts are this unit times 1, 2, 4 and 8; tests shorten it.
    static void setRetryUnit(std::chrono::milliseconds unit);

    // The user's settings loaded during sign-in or start-up, taken once by the user-settings holder.
    static std::optional<UserSettings> takePrefetchedUserSettings();

private:
    QCoro::Task<void> initializeAuth(int generation);
    // None skips the choice.
    QCoro::Task<bool> saveUserType(std::optional<UserType> userType);
    QCoro::Task<void> syncUserSettings(std::optional<UserSettings> settings);
    void startNewSession();
    void handleTokenInvalidation();
    void publish(signin::AuthState next);
    void publishLoading(bool clearErrors = false, bool clearLogoutReason = false);
    void publishFailure(const std::exception_ptr& failure);
    std::shared_ptr<AuthRepository> repository();

    std::shared_ptr<AuthRepository> repository_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int generation_ = 0;
    bool stoppingImpersonation_ = false;
    bool bootstrapping_ = false;
};

// Whether a failed start-up attempt is worth another try: time-outs, transport failures and 5xx answers.
bool isTransientAuthError(const std::exception_ptr& failure);

extern const state::NotifierProvider<AuthNotifier> authProvider;

}  // namespace hm
