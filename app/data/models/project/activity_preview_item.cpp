#include "data/models/project/activity_preview_item.h"

#include <algorithm>

#include "data/json/json.h"
#include "data/json/json_read_error.h"
#include "data/json/json_reader.h"

namespace hm {

namespace {

QDateTime readScheduledDate(const QString& text, const std::optional<QString>& time) {
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (day.isValid()) at = QDateTime(day, QTime(0, 0));
    }
    if (!at.isValid())
        throw JsonReadError(JsonReadError::Kind::type, "scheduled_date", "expected an ISO date");
    at = at.toLocalTime();
    if (time) {
        const QTime clock = QTime::fromString(*time, QStringLiteral("H:mm"));
        if (clock.isValid()) at = QDateTime(at.date(), clock);
    }
    return at;
}

QString activityClockText(const QDateTime& at) {
    return at.time().toString(QStringLiteral("HH:mm"));
}

}  // namespace

ActivityPreviewItem ActivityPreviewItem::fromJson(const Json& json) {
    const JsonReader r(json);
    ActivityPreviewItem item;
    item.time = r.optText("time");
    item.scheduledDate = readScheduledDate(r.text("scheduled_date"), item.time);
    item.source = r.textOr("source", item.source);
    item.title = r.textOr("title", {});
    item.activityType = r.textOr("activity_type", item.activityType);
    item.daysFromNow = r.truncIntOr("days_from_now", 1);
    item.assignedTo = r.optId("assigned_to");
    item.participantIds = r.textFormList("participant_ids");
    item.assignTo = r.optText("assign_to");
    item.initialStatus = r.textOr("initial_status", item.initialStatus);
    item.bumpEnabled = r.flag("bump_enabled", false);
    item.bumpCheckTime = r.textOr("bump_check_time", item.bumpCheckTime);
    item.bumpDays = r.truncIntOr("bump_days", 1);
    return item;
}

bool ActivityPreviewItem::hasTime() const {
    return time.has_value() || scheduledDate.time().hour() != 0 || scheduledDate.time().minute() != 0;
}

Json ActivityPreviewItem::toOverrideJson() const {
    Json json = Json::object();
    json["title"] = title.toStdString();
    json["days_from_now"] = daysFromNow;
    json["activity_type"] = activityType.toStdString();
    const QDate day = scheduledDate.date();
    json["scheduled_date"] = QStringLiteral("%1-%2-%3")
                                 .arg(day.year())
                                 .arg(day.month(), 2, 10, QLatin1Char('0'))
                                 .arg(day.day(), 2, 10, QLatin1Char('0'))
                                 .toStdString();
    json["initial_status"] = initialStatus.toStdString();
    json["bump_enabled"] = bumpEnabled;
    json["bump_check_time"] = bumpCheckTime.toStdString();
    json["bump_days"] = bumpDays;
    if (hasTime()) json["time"] = activityClockText(scheduledDate).toStdString();
    if (!participantIds.isEmpty()) {
        json["assigned_to"] = (assignedTo ? *assignedTo : participantIds.front()).toStdString();
        Json ids = Json::array();
        for (const QString& id : participantIds) ids.push_back(id.toStdString());
        json["participant_ids"] = ids;
    } else if (assignedTo) {
        json["assigned_to"] = assignedTo->toStdString();
    }
    return json;
}

Json ActivityPreviewItem::toConfigJson(const QDate& today) const {
    Json json = Json::object();
    json["activity_type"] = activityType.toStdString();
    json["title"] = title.toStdString();
    json["days_from_now"] = std::max<qint64>(0, today.daysTo(scheduledDate.date()));
    if (hasTime()) json["time"] = activityClockText(scheduledDate).toStdString();
    json["initial_status"] = initialStatus.toStdString();
    json["bump_enabled"] = bumpEnabled;
    json["bump_check_time"] = bumpCheckTime.toStdString();
    json["bump_days"] = bumpDays;
    if (!participantIds.isEmpty()) {
        json["assign_to"] = "specific_members";
        Json ids = Json::array();
        for (const QString& id : participantIds) ids.push_back(id.toStdString());
        json["member_ids"] = ids;
    } else {
        json["assign_to"] = (assignTo ? *assignTo : QStringLiteral("project_owner")).toStdString();
    }
    return json;
}

}  // namespace hm
