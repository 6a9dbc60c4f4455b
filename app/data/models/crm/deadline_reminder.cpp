#include "data/models/crm/deadline_reminder.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ReminderRemindable ReminderRemindable::fromJson(const Json& json) {
    const JsonReader r(json);
    ReminderRemindable m;
    m.id = r.text("id");
    m.type = r.text("type");
    m.title = r.optText("title");
    m.number = r.optText("number");
    m.clientName = r.optText("client_name");
    m.stage = r.optText("stage");
    m.status = r.optText("status");
    m.deadline = r.optDate("deadline");
    m.validUntil = r.optDate("valid_until");
    m.total = r.optReal("total");
    return m;
}

Json ReminderRemindable::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("type", type)
        .put("title", title)
        .put("number", number)
        .put("client_name", clientName)
        .put("stage", stage)
        .put("status", status)
        .put("deadline", deadline)
        .put("valid_until", validUntil)
        .put("total", total)
        .take();
}

DeadlineReminder DeadlineReminder::fromJson(const Json& json) {
    const JsonReader r(json);
    DeadlineReminder d;
    d.id = r.text("id");
    d.companyId = r.text("company_id");
    d.remindableType = r.text("remindable_type");
    d.remindableId = r.text("remindable_id");
    d.type = r.enumValue<ReminderType>("type");
    d.typeLabel = r.optText("type_label");
    d.remindDate = r.date("remind_date");
    d.remindTime = r.optText("remind_time");
    d.status = r.enumOr("status", ReminderStatus::pending);
    d.title = r.text("title");
    d.message = r.text("message");
    d.channels = r.optTextList("channels").value_or(defaultChannels());
    d.userId = r.optTruncInt("user_id");
    d.sentAt = r.optDate("sent_at");
    d.errorMessage = r.optText("error_message");
    d.isRecurring = r.flag("is_recurring", false);
    d.recurrenceRule = r.optText("recurrence_rule");
    d.recurrenceEndDate = r.optDate("recurrence_end_date");
    d.metadata = r.optObject("metadata");
    d.createdAt = r.optDate("created_at");
    d.updatedAt = r.optDate("updated_at");
    d.remindable = r.optRecord<ReminderRemindable>("remindable");
    return d;
}

Json DeadlineReminder::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("remindable_type", remindableType)
        .put("remindable_id", remindableId)
        .put("type", type)
        .put("type_label", typeLabel)
        .put("remind_date", remindDate)
        .put("remind_time", remindTime)
        .put("status", status)
        .put("title", title)
        .put("message", message)
        .put("channels", channels)
        .put("user_id", userId)
        .put("sent_at", sentAt)
        .put("error_message", errorMessage)
        .put("is_recurring", isRecurring)
        .put("recurrence_rule", recurrenceRule)
        .put("recurrence_end_date", recurrenceEndDate)
        .put("metadata", metadata)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("remindable", remindable)
        .take();
}

QStringList DeadlineReminder::defaultChannels() {
    return {QStringLiteral("push"), QStringLiteral("in_app")};
}

}  // namespace hm
