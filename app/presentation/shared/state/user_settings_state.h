#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "data/json/json_fwd.h"
#include "data/models/user_settings.h"

namespace hm {

// Where the user's settings are read and written: GET and PUT "/auth/settings" of the AuthRepository unless
// another source was installed (tests play the backend through it).
struct UserSettingsSource {
    std::function<QCoro::Task<UserSettings>()> fetch;
    std::function<QCoro::Task<Json>(Json partial)> update;
};

// The signed-in user's personal settings for the whole application. Signed out, the fixed defaults; signed
// in, what the backend holds. Every change is sent at once and the held record becomes the backend's answer;
// nothing is applied before the backend accepted it.
class UserSettingsNotifier : public state::AsyncNotifier<UserSettings> {
public:
    QCoro::Task<UserSettings> build(state::Ref& ref) override;

    // The settings that the sign-in already fetched; the next build takes them instead of asking again.
    static std::optional<UserSettings>& prefetchedSettings();
    static void setSource(std::optional<UserSettingsSource> source);
    // The record held while nobody is signed in.
    static UserSettings signedOutDefaults();

    QCoro::Task<> refresh();
    QCoro::Task<bool> confirmSettings(QString currency, QString locale, QString measurementUnit,
                                      QString timezone);

    QCoro::Task<bool> updateLocale(QString code);
    QCoro::Task<bool> updateTimezone(QString identifier);
    QCoro::Task<bool> updateCurrency(QString code);
    QCoro::Task<bool> updateMeasurementUnit(QString unit);
    QCoro::Task<bool> updateDefaultRounding(QString rounding);
    QCoro::Task<bool> updateTimeFormat(QString format);
    QCoro::Task<bool> updateTheme(QString theme);
    QCoro::Task<bool> updateCustomTheme(std::optional<Json> customTheme);
    QCoro::Task<bool> updatePriceEntryMode(QString mode);
    QCoro::Task<bool> updateDetailLayout(QString layout);
    QCoro::Task<bool> updateTimeClockEnabled(bool enabled);
    QCoro::Task<bool> updateWhatsNewEnabled(bool enabled);
    QCoro::Task<bool> updateNotificationsEnabled(bool enabled);
    QCoro::Task<bool> updateEmailNotifications(bool enabled);
    QCoro::Task<bool> updatePushNotifications(bool enabled);
    QCoro::Task<bool> updateNotificationGroup(QString group, QString channel, bool enabled);

    // Publishes a record loaded elsewhere (kept for callers that already hold one).
    void setLoaded(UserSettings settings) { setData(std::move(settings)); }

private:
    QCoro::Task<bool> updateSetting(Json partial);
    UserSettingsSource source();

    bool loaded_ = false;
};

extern const state::AsyncNotifierProvider<UserSettingsNotifier> userSettingsProvider;

}  // namespace hm
