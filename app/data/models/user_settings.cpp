#include "data/models/user_settings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

// The entry of `group` when it is an object, else nullptr.
const Json* groupEntry(const std::optional<JsonValue>& prefs, const QString& group) {
    if (!prefs || !prefs->isObject()) return nullptr;
    const auto it = prefs->get().find(group.toStdString());
    return it != prefs->get().end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

UserSettings UserSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    UserSettings s;
    s.locale = r.textOr("locale", s.locale);
    s.timezone = r.textOr("timezone", s.timezone);
    s.currency = r.textOr("currency", s.currency);
    s.measurementUnit = r.textOr("measurement_unit", s.measurementUnit);
    s.notificationsEnabled = r.flag("notifications_enabled", true);
    s.emailNotifications = r.flag("email_notifications", true);
    s.pushNotifications = r.flag("push_notifications", true);
    s.notifyNewMessages = r.flag("notify_new_messages", true);
    s.notifyFavorites = r.flag("notify_favorites", true);
    s.notificationPrefs = r.optObject("notification_prefs");
    s.theme = r.textOr("theme", s.theme);
    s.needsSettingsConfirmation = r.flag("needs_settings_confirmation", false);
    s.autoSaveEnabled = r.flag("auto_save_enabled", true);
    s.defaultRounding = r.textOr("default_rounding", s.defaultRounding);
    s.defaultCounterDepth = r.realOrDefault("default_counter_depth", kDefaultCounterDepth);
    s.timeClockEnabled = r.flag("time_clock_enabled", false);
    s.lastSeenChangelogVersion = r.optText("last_seen_changelog_version");
    s.whatsNewEnabled = r.flag("whats_new_enabled", true);
    s.timeFormat = r.textOr("time_format", s.timeFormat);
    s.priceEntryMode = r.textOr("price_entry_mode", s.priceEntryMode);
    s.detailLayout = r.textOr("detail_layout", s.detailLayout);
    s.customTheme = r.optObject("custom_theme");
    return s;
}

Json UserSettings::toJson() const {
    return JsonWriter()
        .put("locale", locale)
        .put("timezone", timezone)
        .put("currency", currency)
        .put("measurement_unit", measurementUnit)
        .put("notifications_enabled", notificationsEnabled)
        .put("email_notifications", emailNotifications)
        .put("push_notifications", pushNotifications)
        .put("notify_new_messages", notifyNewMessages)
        .put("notify_favorites", notifyFavorites)
        .put("theme", theme)
        .put("needs_settings_confirmation", needsSettingsConfirmation)
        .put("auto_save_enabled", autoSaveEnabled)
        .put("default_rounding", defaultRounding)
        .put("default_counter_depth", defaultCounterDepth)
        .put("time_clock_enabled", timeClockEnabled)
        .put("last_seen_changelog_version", lastSeenChangelogVersion)
        .put("whats_new_enabled", whatsNewEnabled)
        .put("time_format", timeFormat)
        .put("price_entry_mode", priceEntryMode)
        .put("detail_layout", detailLayout)
        .put("custom_theme", customTheme)
        .take();
}

bool UserSettings::notificationGroupEnabled(const QString& group, const QString& channel) const {
    if (const Json* entry = groupEntry(notificationPrefs, group)) {
        const auto it = entry->find(channel.toStdString());
        if (it != entry->end() && it->is_boolean()) return it->get<bool>();
    }
    const bool emailOffByDefault =
        group == QStringLiteral("time_clock") || group == QStringLiteral("marketplace_favorites");
    return !(emailOffByDefault && channel == QStringLiteral("email"));
}

bool UserSettings::notificationGroupInherited(const QString& group) const {
    const Json* entry = groupEntry(notificationPrefs, group);
    if (!entry) return true;
    const auto it = entry->find("inherited");
    return it != entry->end() && it->is_boolean() && it->get<bool>();
}

}  // namespace hm
