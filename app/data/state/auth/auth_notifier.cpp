#include "data/state/auth/auth_notifier.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

#include "core/async/time_limit.h"
#include "core/auth/auth_session.h"
#include "core/errors/app_exception_kinds.h"
#include "core/errors/timeout_exception.h"
#include "core/log/debug_console.h"
#include "core/network/token_invalidation_manager.h"
#include "core/utils/facility_scope_cache.h"
#include "core/utils/project_facility_preference_cache.h"
#include "core/utils/user_scoped_state.h"
#include "data/json/json.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/auth/session_company.h"

namespace hm {
namespace {

using signin::AuthStateChange;

AuthNotifier::SessionSink& sessionSink() {
    static AuthNotifier::SessionSink sink;
    return sink;
}

std::chrono::milliseconds& retryUnit() {
    static std::chrono::milliseconds unit(1000);
    return unit;
}

std::optional<UserSettings>& prefetchedSettings() {
    static std::optional<UserSettings> settings;
    return settings;
}

signin::AuthState signedOut(const signin::AuthState& current) {
    AuthStateChange change;
    change.status = AuthStatus::unauthenticated;
    change.needsUserType = false;
    change.needsName = false;
    change.needsSettingsConfirmation = false;
    return current.copyWith(change);
}

// The signed-in state the backend's user answer gives; what "view as" adds differs between the callers.
AuthStateChange signedInChange(const AuthUserStatus& status, bool impersonating) {
    AuthStateChange change;
    change.status = AuthStatus::authenticated;
    change.user = status.user;
    change.needsUserType = status.needsUserType;
    change.needsName = status.needsName;
    change.needsSettingsConfirmation = status.needsSettingsConfirmation;
    change.isImpersonating = impersonating;
    return change;
}

QString failureText(const std::exception_ptr& failure) {
    return friendlyErrorMessage(failure);
}

// The backend's validation errors as field name → first message; fields without messages are left out.
std::optional<QMap<QString, QString>> fieldErrorsOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppException& e) {
        if (!e.errors()) return std::nullopt;
        if (!e.errors()->is_object()) return QMap<QString, QString>{};
        QMap<QString, QString> fields;
        for (auto it = e.errors()->begin(); it != e.errors()->end(); ++it) {
            if (!it.value().is_array() || it.value().empty()) continue;
            const Json& first = it.value().front();
            const QString text = first.is_string() ? QString::fromStdString(first.get<std::string>())
                                                   : QString::fromStdString(first.dump());
            fields.insert(QString::fromStdString(it.key()), text);
        }
        return fields;
    } catch (...) {
        return std::nullopt;
    }
}

bool isUnauthorized(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const UnauthorizedException&) {
        return true;
    } catch (const AppException& e) {
        return e.statusCode() == 401;
    } catch (...) {
        return false;
    }
}

}  // namespace

bool isTransientAuthError(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TimeoutException&) {
        return true;
    } catch (const UnauthorizedException&) {
        return false;
    } catch (const AppException& e) {
        return !e.statusCode() || *e.statusCode() >= 500;
    } catch (...) {
        return false;
    }
}

AuthNotifier::AuthNotifier(std::shared_ptr<AuthRepository> repository) : repository_(std::move(repository)) {}

AuthNotifier::~AuthNotifier() {
    *alive_ = false;
}

void AuthNotifier::setSessionSink(SessionSink sink) {
    sessionSink() = std::move(sink);
}

void AuthNotifier::setRetryUnit(std::chrono::milliseconds unit) {
    retryUnit() = unit;
}

std::optional<UserSettings> AuthNotifier::takePrefetchedUserSettings() {
    std::optional<UserSettings> settings = std::move(prefetchedSettings());
    prefetchedSettings().reset();
    return settings;
}

std::shared_ptr<AuthRepository> AuthNotifier::repository() {
    if (repository_) return repository_;
    return ref().read(authRepositoryProvider());
}

signin::AuthState AuthNotifier::build(state::Ref&) {
    std::weak_ptr<bool> alive = alive_;
    TokenInvalidationManager::setOnTokenInvalidated([this, alive] {
        if (alive.lock()) handleTokenInvalidation();
    });
    const int generation = ++generation_;
    // Started after this build has returned its state, which every step of the check reads.
    QTimer::singleShot(0, [this, alive, generation] {
        if (alive.lock()) initializeAuth(generation);
    });
    signin::AuthState loading;
    loading.status = AuthStatus::loading;
    if (sessionSink()) sessionSink()(loading);
    return loading;
}

void AuthNotifier::publish(signin::AuthState next) {
    next.sessionNotRemembered =
        next.status == AuthStatus::authenticated && !repository()->sessionRemembered();
    const std::optional<QString> companyId =
        next.user && next.user->company ? std::optional(next.user->company->id) : std::nullopt;
    setState(next);
    if (sessionSink()) sessionSink()(next);
    // Holders keyed on the company reload when it changes, including to none at sign-out. Set every time:
    // a new session may have reset the id even when the company stayed the same.
    try {
        ref().notifier(currentCompanyIdProvider)->setCompanyId(companyId);
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("Auth: company id not published: ") + QString::fromUtf8(e.what()));
    }
}

void AuthNotifier::publishLoading(bool clearErrors, bool clearLogoutReason) {
    AuthStateChange loading;
    loading.status = AuthStatus::loading;
    loading.clearErrors = clearErrors;
    loading.clearLogoutReason = clearLogoutReason;
    publish(state().copyWith(loading));
}

void AuthNotifier::publishFailure(const std::exception_ptr& failure) {
    AuthStateChange change;
    change.status = AuthStatus::error;
    change.errorMessage = failureText(failure);
    change.fieldErrors = fieldErrorsOf(failure);
    if (change.fieldErrors) debugPrint(QStringLiteral("Login validation error: ") + *change.errorMessage);
    publish(state().copyWith(change));
}

QCoro::Task<void> AuthNotifier::initializeAuth(int generation) {
    std::weak_ptr<bool> alive = alive_;
    bootstrapping_ = true;
    const std::shared_ptr<bool> done(nullptr, [this, alive](bool*) {
        if (alive.lock()) bootstrapping_ = false;
    });
    const std::shared_ptr<AuthRepository> repo = repository();
    for (int attempt = 0;; ++attempt) {
        try {
            std::function<QCoro::Task<bool>()> readToken = [repo] { return repo->isAuthenticated(); };
            const bool hasToken = co_await awaitWithLimit(std::move(readToken), std::chrono::seconds(4));
            if (!alive.lock() || generation != generation_) co_return;
            if (!hasToken) {
                publish(signedOut(state()));
                co_return;
            }
            std::function<QCoro::Task<AuthUserStatus>()> loadUser = [repo] { return repo->getCurrentUser(); };
            AuthUserStatus status = co_await awaitWithLimit(std::move(loadUser), std::chrono::seconds(15));
            if (!status.settings) {
                std::function<QCoro::Task<UserSettings>()> loadSettings = [repo] {
                    return repo->getSettings();
                };
                UserSettings settings =
                    co_await awaitWithLimit(std::move(loadSettings), std::chrono::seconds(15));
                status.settings = std::move(settings);
            }
            if (!alive.lock() || generation != generation_) co_return;
            TokenInvalidationManager::markAuthenticated();
            prefetchedSettings() = status.settings;
            const std::optional<ImpersonationSession> viewAs = co_await repo->readImpersonationSession();
            if (!alive.lock() || generation != generation_) co_return;
            AuthStateChange change = signedInChange(status, viewAs.has_value());
            if (viewAs) {
                const QString name = viewAs->userName.isEmpty() ? status.user.name : viewAs->userName;
                change.impersonatedUserName = name;
                change.originalToken = viewAs->adminToken;
                debugPrint(QStringLiteral("Restored impersonation session for ") + name);
            }
            publish(state().copyWith(change));
            co_return;
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            if (!alive.lock() || generation != generation_) co_return;
            if (attempt >= 4 || !isTransientAuthError(failure)) {
                if (state().status != AuthStatus::unauthenticated) publish(signedOut(state()));
                co_return;
            }
            debugPrint(QStringLiteral("Auth bootstrap failed (attempt %1) - keeping the session and retrying")
                           .arg(attempt + 1));
        }
        co_await QCoro::sleepFor(retryUnit() * (1 << attempt));
        if (!alive.lock() || generation != generation_) co_return;
    }
}

QCoro::Task<void> AuthNotifier::checkAuthStatus() {
    std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<AuthRepository> repo = repository();
    publishLoading();
    try {
        const bool hasToken = co_await repo->isAuthenticated();
        if (!hasToken) {
            if (alive.lock()) publish(signedOut(state()));
            co_return;
        }
        const AuthUserStatus status = co_await repo->getCurrentUser();
        const std::optional<ImpersonationSession> viewAs = co_await repo->readImpersonationSession();
        if (!alive.lock()) co_return;
        AuthStateChange change = signedInChange(status, viewAs.has_value());
        if (viewAs) {
            if (!viewAs->userName.isEmpty()) change.impersonatedUserName = viewAs->userName;
            if (!viewAs->adminToken.isEmpty()) change.originalToken = viewAs->adminToken;
        }
        publish(state().copyWith(change));
    } catch (...) {
        if (alive.lock()) publish(signedOut(state()));
    }
}

void AuthNotifier::handleTokenInvalidation() {
    // The start-up check decides on its own answers: a rejected stored token ends it without deleting the
    // token or blaming another device.
    if (bootstrapping_) return;
    if (state().isImpersonating && state().originalToken) {
        if (!stoppingImpersonation_) stopImpersonation();
        return;
    }
    if (state().status == AuthStatus::unauthenticated) return;
    debugPrint(QStringLiteral("Token invalidated - logging out user (was: %1)").arg(int(state().status)));
    if (state().user) AuthSession::instance().storeSignedOutEmail(state().user->email);
    repository()->clearStoredSession();
    signin::AuthState next;
    next.status = AuthStatus::unauthenticated;
    next.needsSettingsConfirmation = state().needsSettingsConfirmation;
    next.logoutReason = signin::LogoutReason::sessionReplaced;
    publish(next);
}

QCoro::Task<void> AuthNotifier::logout() {
    std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<AuthRepository> repo = repository();
    if (state().user) AuthSession::instance().storeSignedOutEmail(state().user->email);
    TokenInvalidationManager::markLoggingOut();
    try {
        co_await repo->logout();
    } catch (...) {
        // The repository deletes the local credentials even when the server's sign-out fails.
    }
    try {
        co_await FacilityScopeCache::setActiveFacility(std::nullopt);
        co_await ProjectFacilityPreferenceCache::clear();
    } catch (...) {
    }
    TokenInvalidationManager::setLoggingOut(false);
    if (!alive.lock()) co_return;
    signin::AuthState fresh;
    fresh.status = AuthStatus::unauthenticated;
    publish(fresh);
    invalidateAllUserProvidersFromRef(ref());
}

void AuthNotifier::startNewSession() {
    TokenInvalidationManager::markAuthenticated();
    invalidateAllUserProvidersFromRef(ref());
}

QCoro::Task<void> AuthNotifier::syncUserSettings(std::optional<UserSettings> settings) {
    try {
        if (!settings) {
            UserSettings loaded = co_await repository()->getSettings();
            settings = std::move(loaded);
        }
        prefetchedSettings() = settings;
    } catch (...) {
        // Settings are a convenience at sign-in; the settings holder loads them itself when missing.
    }
}

QCoro::Task<void> AuthNotifier::refreshUserSilently() {
    if (state().status != AuthStatus::authenticated) co_return;
    std::weak_ptr<bool> alive = alive_;
    try {
        const AuthUserStatus status = co_await repository()->getCurrentUser();
        if (!alive.lock() || state().status != AuthStatus::authenticated) co_return;
        const signin::AuthState& now = state();
        if (now.user == status.user && now.needsUserType == status.needsUserType &&
            now.needsName == status.needsName &&
            now.needsSettingsConfirmation == status.needsSettingsConfirmation)
            co_return;
        AuthStateChange change;
        change.user = status.user;
        change.needsUserType = status.needsUserType;
        change.needsName = status.needsName;
        change.needsSettingsConfirmation = status.needsSettingsConfirmation;
        publish(now.copyWith(change));
    } catch (...) {
    }
}

void AuthNotifier::updateCompanyFromModel(const Company& company) {
    if (!state().user) return;
    const bool hadCompany = state().user->company.has_value();
    AuthUser user = *state().user;
    user.company = sessionCompanyAfterSave(company, user.company);
    AuthStateChange change;
    change.user = user;
    publish(state().copyWith(change));
    if (!hadCompany) refreshUserSilently();
}

QCoro::Task<bool> AuthNotifier::startImpersonation(QString token, QString userName) {
    std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<AuthRepository> repo = repository();
    std::optional<QString> previous;
    try {
        previous = co_await repo->getToken();
    } catch (...) {
        co_return false;
    }
    if (!previous || previous->isEmpty()) co_return false;
    try {
        co_await repo->saveToken(token);
        const AuthUserStatus status = co_await repo->getCurrentUser();
        const QString name = userName.isEmpty() ? status.user.name : userName;
        co_await repo->saveImpersonationSession(*previous, name);
        if (!alive.lock()) co_return false;
        TokenInvalidationManager::markAuthenticated();
        AuthStateChange change;
        change.status = AuthStatus::authenticated;
        change.user = status.user;
        change.isImpersonating = true;
        change.impersonatedUserName = name;
        change.originalToken = *previous;
        debugPrint(QStringLiteral("Impersonating user: ") + name);
        publish(state().copyWith(change));
        invalidateAllUserProvidersFromRef(ref());
        co_return true;
    } catch (...) {
    }
    // The other user's token is already stored: put the administrator's own session back, so a failed
    // "view as" never leaves them signed in as nobody, or as someone they could not load.
    try {
        co_await repo->saveToken(*previous);
        co_await repo->clearImpersonationSession();
    } catch (...) {
        debugPrint(QStringLiteral("Auth: the administrator's session could not be restored"));
    }
    co_return false;
}

QCoro::Task<void> AuthNotifier::stopImpersonation() {
    if (!state().originalToken || stoppingImpersonation_) co_return;
    std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<AuthRepository> repo = repository();
    const QString adminToken = *state().originalToken;
    stoppingImpersonation_ = true;
    std::exception_ptr failure;
    try {
        co_await repo->saveToken(adminToken);
        co_await repo->clearImpersonationSession();
        const AuthUserStatus status = co_await repo->getCurrentUser();
        if (alive.lock()) {
            TokenInvalidationManager::markAuthenticated();
            AuthStateChange change;
            change.status = AuthStatus::authenticated;
            change.user = status.user;
            change.clearImpersonation = true;
            publish(state().copyWith(change));
            invalidateAllUserProvidersFromRef(ref());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && isUnauthorized(failure)) {
        // The administrator's own token is no longer valid either: end the session everywhere.
        try {
            co_await repo->logout();
        } catch (...) {
        }
        if (alive.lock()) {
            signin::AuthState next;
            next.status = AuthStatus::unauthenticated;
            next.logoutReason = signin::LogoutReason::sessionReplaced;
            publish(next);
        }
    } else if (failure && alive.lock()) {
        AuthStateChange change;
        change.clearImpersonation = true;
        publish(state().copyWith(change));
    }
    if (alive.lock()) stoppingImpersonation_ = false;
}

QCoro::Task<bool> AuthNotifier::login(QString email, QString password) {
    std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<AuthRepository> repo = repository();
    publishLoading(true, true);
    try {
        const AuthResponse response = co_await repo->login(email, password);
        if (!alive.lock()) co_return false;
        startNewSession();
        co_await syncUserSettings(std::nullopt);
        if (!alive.lock()) co_return false;
        AuthStateChange change;
        change.status = AuthStatus::authenticated;
        change.user = response.user;
        change.needsUserType = false;
        publish(state().copyWith(change));
        co_return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (alive.lock()) publishFailure(failure);
        co_return false;
    }
}

QCoro::Task<void> AuthNotifier::completeOAuthLogin(QString token) {
    std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<AuthRepository> repo = repository();
    publishLoading(true);
    try {
        co_await repo->saveToken(token);
        const AuthUserStatus status = co_await repo->getCurrentUser();
        if (!alive.lock()) co_return;
        startNewSession();
        if (!status.needsUserType && !status.needsName) co_await syncUserSettings(status.settings);
        if (!alive.lock()) co_return;
        AuthStateChange change;
        change.status = AuthStatus::authenticated;
        change.user = status.user;
        change.needsUserType = status.needsUserType;
        change.needsName = status.needsName;
        change.needsSettingsConfirmation = status.needsSettingsConfirmation;
        publish(state().copyWith(change));
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (alive.lock()) {
            AuthStateChange change;
            change.status = AuthStatus::error;
            change.errorMessage = failureText(failure);
            publish(state().copyWith(change));
        }
        std::rethrow_exception(failure);
    }
}

QCoro::Task<std::optional<QString>> AuthNotifier::forgotPassword(QString email) {
    try {
        co_await repository()->forgotPassword(email);
        co_return std::nullopt;
    } catch (...) {
        co_return friendlyErrorMessage(std::current_exception());
    }
}

QCoro::Task<void> AuthNotifier::resetPassword(QString email, QString password, QString passwordConfirmation,
                                              QString token) {
    co_await repository()->resetPassword(email, password, passwordConfirmation, token);
}

QCoro::Task<bool> AuthNotifier::updateProfile(QString email, QString name, std::optional<QString> phone,
                                              std::optional<QString> avatar) {
    std::weak_ptr<bool> alive = alive_;
    publishLoading();
    try {
        const AuthUser user = co_await repository()->updateProfile(avatar, email, name, phone);
        if (!alive.lock()) co_return false;
        AuthStateChange change;
        change.status = AuthStatus::authenticated;
        change.user = user;
        change.needsName = false;
        signin::AuthState next = state().copyWith(change);
        next.errorMessage.reset();
        publish(next);
        co_return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (alive.lock()) {
            AuthStateChange change;
            change.status = AuthStatus::authenticated;
            change.errorMessage = failureText(failure);
            publish(state().copyWith(change));
        }
        co_return false;
    }
}

QCoro::Task<bool> AuthNotifier::updateUserType(UserType userType) {
    const std::optional<UserType> chosen = userType;
    co_return co_await saveUserType(chosen);
}

QCoro::Task<bool> AuthNotifier::skipUserType() {
    const std::optional<UserType> none;
    co_return co_await saveUserType(none);
}

QCoro::Task<bool> AuthNotifier::saveUserType(std::optional<UserType> userType) {
    std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<AuthRepository> repo = repository();
    publishLoading(true);
    try {
        AuthUser user;
        if (userType) {
            user = co_await repo->updateUserType(*userType);
        } else {
            user = co_await repo->skipUserType();
        }
        if (!alive.lock()) co_return false;
        AuthStateChange change;
        change.status = AuthStatus::authenticated;
        change.user = user;
        change.needsUserType = false;
        // Skipping also skips the settings confirmation that follows the type.
        if (!userType) change.needsSettingsConfirmation = false;
        publish(state().copyWith(change));
        co_return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (alive.lock()) publishFailure(failure);
        co_return false;
    }
}

void AuthNotifier::markSettingsConfirmed() {
    AuthStateChange change;
    change.needsSettingsConfirmation = false;
    publish(state().copyWith(change));
}

void AuthNotifier::clearError() {
    AuthStateChange change;
    change.clearErrors = true;
    publish(state().copyWith(change));
}

const state::NotifierProvider<AuthNotifier> authProvider(state::ProviderOptions{
    QStringLiteral("authProvider"), false});

}  // namespace hm
