#include "presentation/features/notification_settings/company_notification_rules.h"

#include <algorithm>
#include <set>

#include "data/json/json.h"

namespace hm {

namespace {

const Json* objectAt(const Json& parent, const char* key) {
    if (!parent.is_object()) return nullptr;
    const auto found = parent.find(key);
    return found != parent.end() && found->is_object() ? &*found : nullptr;
}

int wholeNumber(const Json& value) {
    const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>())
                                           : QString::fromStdString(value.dump());
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : 0;
}

std::optional<QList<int>> dayList(const Json* config, const char* key) {
    if (!config) return std::nullopt;
    const auto found = config->find(key);
    if (found == config->end() || !found->is_array()) return std::nullopt;
    QList<int> days;
    for (const Json& entry : *found) days.append(wholeNumber(entry));
    return days;
}

bool enabledOf(const Json* config) {
    if (!config) return true;
    const auto found = config->find("enabled");
    return !(found != config->end() && found->is_boolean() && !found->get<bool>());
}

Json toJson(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(text.toStdString());
    return list;
}

Json toJson(const QList<int>& numbers) {
    Json list = Json::array();
    for (const int number : numbers) list.push_back(number);
    return list;
}

}  // namespace

CompanyNotificationRules::CompanyNotificationRules(Json document)
    : document_(document.is_object() ? std::move(document) : Json::object()) {}

const Json& CompanyNotificationRules::document() const {
    return document_;
}

NotificationRowRule CompanyNotificationRules::row(const std::optional<QString>& type) const {
    const Json* config = nullptr;
    if (type) {
        if (const Json* section = objectAt(document_, "activity_notifications"))
            config = objectAt(*section, type->toUtf8().constData());
    } else {
        config = objectAt(document_, "deadline_reminders");
    }
    NotificationRowRule rule;
    rule.enabled = enabledOf(config);
    const auto channels = config ? config->find("channels") : document_.end();
    if (config && channels != config->end() && channels->is_array()) {
        for (const Json& channel : *channels)
            rule.channels.append(channel.is_string() ? QString::fromStdString(channel.get<std::string>())
                                                     : QString::fromStdString(channel.dump()));
    } else {
        rule.channels = {QStringLiteral("push"), QStringLiteral("in_app")};
    }
    return rule;
}

QList<int> CompanyNotificationRules::daysBeforeDeadline() const {
    return dayList(objectAt(document_, "deadline_reminders"), "days_before").value_or(QList<int>{7, 3, 1, 0});
}

bool CompanyNotificationRules::clientActivityReminders() const {
    const auto found = document_.find("client_activity_reminders");
    return !(found != document_.end() && found->is_boolean() && !found->get<bool>());
}

ClientSchedule CompanyNotificationRules::clientSchedule(const QString& key) const {
    const Json* config = objectAt(document_, key.toUtf8().constData());
    return {enabledOf(config), dayList(config, "days").value_or(QList<int>{})};
}

Json CompanyNotificationRules::channelChange(const std::optional<QString>& type, const QString& channel,
                                             bool checked) const {
    const NotificationRowRule current = row(type);
    QStringList channels = current.channels;
    channels.removeDuplicates();
    if (checked && !channels.contains(channel)) channels.append(channel);
    if (!checked) channels.removeAll(channel);
    Json rule = {{"enabled", current.enabled}, {"channels", toJson(channels)}};
    if (type) return {{"activity_notifications", {{type->toStdString(), rule}}}};
    rule["days_before"] = toJson(daysBeforeDeadline());
    return {{"deadline_reminders", rule}};
}

Json CompanyNotificationRules::deadlineDayToggle(int day) const {
    std::set<int> days;
    for (const int current : daysBeforeDeadline()) days.insert(current);
    if (days.count(day))
        days.erase(day);
    else
        days.insert(day);
    const QList<int> largestFirst(days.rbegin(), days.rend());
    const NotificationRowRule current = row(std::nullopt);
    return {{"deadline_reminders",
             {{"enabled", current.enabled},
              {"channels", toJson(current.channels)},
              {"days_before", toJson(largestFirst)}}}};
}

Json CompanyNotificationRules::clientActivityRemindersChange(bool on) {
    return {{"client_activity_reminders", on}};
}

Json CompanyNotificationRules::scheduleChange(const QString& key, bool enabled, QList<int> days) {
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return {{key.toStdString(), {{"enabled", enabled}, {"days", toJson(days)}}}};
}

void CompanyNotificationRules::apply(const Json& partial) {
    for (auto it = partial.begin(); it != partial.end(); ++it) {
        if (it.key() == "activity_notifications") {
            Json section = document_.contains("activity_notifications") &&
                                   document_.at("activity_notifications").is_object()
                               ? document_.at("activity_notifications")
                               : Json::object();
            for (auto type = it->begin(); type != it->end(); ++type) section[type.key()] = *type;
            document_["activity_notifications"] = section;
        } else {
            document_[it.key()] = *it;
        }
    }
}

}  // namespace hm
