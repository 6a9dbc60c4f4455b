#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// One user's personal settings. A default-constructed record stands in until the settings have loaded.
struct UserSettings {
    QString locale = QStringLiteral("en-US");
    QString timezone = QStringLiteral("UTC");
    QString currency = QStringLiteral("USD");
    QString measurementUnit = QStringLiteral("imperial");
    bool notificationsEnabled = true;
    bool emailNotifications = true;
    bool pushNotifications = true;
    bool notifyNewMessages = true;
    bool notifyFavorites = true;
    // Group key -> {"push": bool, "email": bool, "inherited": bool}.
    std::optional<JsonValue> notificationPrefs;
    QString theme = QStringLiteral("system");
    bool needsSettingsConfirmation = false;
    bool autoSaveEnabled = true;
    QString defaultRounding = QStringLiteral("1/8");
    double defaultCounterDepth = kDefaultCounterDepth;
    bool timeClockEnabled = false;
    std::optional<QString> lastSeenChangelogVersion;
    bool whatsNewEnabled = true;
    QString timeFormat = QStringLiteral("24h");
    QString priceEntryMode = QStringLiteral("cents");
    QString detailLayout = QStringLiteral("auto");
    std::optional<JsonValue> customTheme;

    static constexpr double kDefaultCounterDepth = 25.5;

    static UserSettings fromJson(const Json& json);
    // 21 keys; never "notification_prefs", which travels only through the per-group update.
    Json toJson() const;
    bool operator==(const UserSettings&) const = default;

    // Whether the user gets notifications of `group` on `channel` ("push" or "email"); without a choice
    // of their own, e-mail is off for "time_clock" and "marketplace_favorites" and everything else is on.
    bool notificationGroupEnabled(const QString& group, const QString& channel) const;
    // Whether the group still follows the company's default.
    bool notificationGroupInherited(const QString& group) const;
};

}  // namespace hm
