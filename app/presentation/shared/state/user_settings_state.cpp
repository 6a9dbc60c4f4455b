#include "presentation/shared/state/user_settings_state.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "core/state/error_text.h"
#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "core/utils/locale_detector.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/auth_repository.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/shared/state/auth_status_state.h"

namespace hm {

namespace {

std::optional<UserSettingsSource>& installedSource() {
    static std::optional<UserSettingsSource> source;
    return source;
}

}  // namespace

std::optional<UserSettings>& UserSettingsNotifier::prefetchedSettings() {
    static std::optional<UserSettings> slot;
    return slot;
}

void UserSettingsNotifier::setSource(std::optional<UserSettingsSource> source) {
    installedSource() = std::move(source);
}

UserSettings UserSettingsNotifier::signedOutDefaults() {
    UserSettings defaults;
    defaults.timezone = LocaleDetector::detectTimezoneIdentifier();
    return defaults;
}

UserSettingsSource UserSettingsNotifier::source() {
    if (installedSource()) return *installedSource();
    std::shared_ptr<AuthRepository> repository = ref().read(authRepositoryProvider());
    return UserSettingsSource{
        [repository]() { return repository->getSettings(); },
        [repository](Json partial) { return repository->updateSettingsRaw(std::move(partial)); }};
}

QCoro::Task<UserSettings> UserSettingsNotifier::build(state::Ref& ref) {
    const AuthStatus status = ref.watch(authStatusProvider);
    const UserSettings* held = state().valueOrNull();
    if (status == AuthStatus::authenticated) {
        if (std::optional<UserSettings>& slot = prefetchedSettings()) {
            UserSettings settings = *slot;
            slot.reset();
            loaded_ = true;
            CurrencyInputFormatter::applyPriceEntryMode(settings.priceEntryMode);
            co_return settings;
        }
        if (loaded_ && held) co_return UserSettings(*held);
        UserSettingsSource from = source();
        UserSettings settings = co_await from.fetch();
        loaded_ = true;
        CurrencyInputFormatter::applyPriceEntryMode(settings.priceEntryMode);
        co_return settings;
    }
    loaded_ = false;
    // A password or profile save passes the session through loading while the same user stays signed in:
    // keep showing their currency, units and locale instead of flashing the signed-out defaults. The loaded
    // flag is cleared, so the return to signed-in fetches the settings again.
    if (status == AuthStatus::loading && held) co_return UserSettings(*held);
    co_return signedOutDefaults();
}

QCoro::Task<> UserSettingsNotifier::refresh() {
    loaded_ = false;
    setLoading();
    UserSettingsSource from = source();
    std::optional<UserSettings> fresh;
    std::exception_ptr failure;
    try {
        fresh = co_await from.fetch();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!attached()) co_return;
    if (fresh) {
        setData(*fresh);
    } else {
        setError(failure);
    }
}

QCoro::Task<bool> UserSettingsNotifier::updateSetting(Json partial) {
    // After a failed load the record still shown is an earlier one (the signed-out defaults): never save from it.
    if (!state().valueOrNull() || state().hasError()) co_return false;
    std::shared_ptr<AutoSaveFeedback> feedback = ref().container().notifier(autoSaveFeedbackProvider);
    UserSettingsSource from = source();
    std::exception_ptr failure;
    try {
        const Json answer = co_await from.update(std::move(partial));
        UserSettings settings = UserSettings::fromJson(answer);
        if (!attached()) co_return true;
        setData(std::move(settings));
        feedback->saved();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!attached()) co_return false;
    setError(failure);
    feedback->failed(state::errorMessageOf(failure));
    co_return false;
}

QCoro::Task<bool> UserSettingsNotifier::confirmSettings(QString currency, QString locale,
                                                        QString measurementUnit, QString timezone) {
    UserSettings record;
    record.timezone = timezone;
    record.locale = locale;
    record.currency = currency;
    record.measurementUnit = measurementUnit;
    if (const UserSettings* held = state().valueOrNull()) {
        record.notificationsEnabled = held->notificationsEnabled;
        record.emailNotifications = held->emailNotifications;
        record.pushNotifications = held->pushNotifications;
        record.theme = held->theme;
    }
    Json body = record.toJson();
    body["confirm_settings"] = true;
    UserSettingsSource from = source();
    std::exception_ptr failure;
    try {
        const Json answer = co_await from.update(std::move(body));
        UserSettings settings = UserSettings::fromJson(answer);
        if (attached()) setData(std::move(settings));
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!attached()) co_return false;
    setError(failure);
    co_return false;
}

#define HM_TEXT_SETTER(method, key)                                 \
    QCoro::Task<bool> UserSettingsNotifier::method(QString value) { \
        Json partial = Json::object();                              \
        partial[key] = value.toStdString();                         \
        return updateSetting(std::move(partial));                   \
    }
#define HM_FLAG_SETTER(method, key)                              \
    QCoro::Task<bool> UserSettingsNotifier::method(bool value) { \
        Json partial = Json::object();                           \
        partial[key] = value;                                    \
        return updateSetting(std::move(partial));                \
    }

HM_TEXT_SETTER(updateLocale, "locale")
HM_TEXT_SETTER(updateTimezone, "timezone")
HM_TEXT_SETTER(updateCurrency, "currency")
HM_TEXT_SETTER(updateMeasurementUnit, "measurement_unit")
HM_TEXT_SETTER(updateDefaultRounding, "default_rounding")
HM_TEXT_SETTER(updateTimeFormat, "time_format")
HM_TEXT_SETTER(updateTheme, "theme")
HM_TEXT_SETTER(updateDetailLayout, "detail_layout")
HM_FLAG_SETTER(updateTimeClockEnabled, "time_clock_enabled")
HM_FLAG_SETTER(updateWhatsNewEnabled, "whats_new_enabled")
HM_FLAG_SETTER(updateNotificationsEnabled, "notifications_enabled")
HM_FLAG_SETTER(updateEmailNotifications, "email_notifications")
HM_FLAG_SETTER(updatePushNotifications, "push_notifications")

#undef HM_TEXT_SETTER
#undef HM_FLAG_SETTER

QCoro::Task<bool> UserSettingsNotifier::updateCustomTheme(std::optional<Json> customTheme) {
    Json partial = Json::object();
    partial["custom_theme"] = customTheme ? *customTheme : Json(nullptr);
    return updateSetting(std::move(partial));
}

QCoro::Task<bool> UserSettingsNotifier::updatePriceEntryMode(QString mode) {
    Json partial = Json::object();
    partial["price_entry_mode"] = mode.toStdString();
    const bool accepted = co_await updateSetting(std::move(partial));
    if (accepted) CurrencyInputFormatter::setWholeUnitEntry(mode == QStringLiteral("whole"));
    co_return accepted;
}

QCoro::Task<bool> UserSettingsNotifier::updateNotificationGroup(QString group, QString channel,
                                                                bool enabled) {
    const UserSettings* held = state().valueOrNull();
    if (!held || state().hasError()) co_return false;
    Json channels = Json::object();
    for (const QString& each : {QStringLiteral("push"), QStringLiteral("email")})
        channels[each.toStdString()] =
            each == channel ? enabled : held->notificationGroupEnabled(group, each);
    Json partial = Json::object();
    partial["notification_prefs"][group.toStdString()] = std::move(channels);
    const bool accepted = co_await updateSetting(std::move(partial));
    co_return accepted;
}

const state::AsyncNotifierProvider<UserSettingsNotifier> userSettingsProvider(state::ProviderOptions{
    QStringLiteral("userSettingsProvider"), false});

namespace {
const UserScopedRegistration userSettingsReset(userSettingsProvider);
}

}  // namespace hm
