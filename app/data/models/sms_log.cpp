#include "data/models/sms_log.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

SmsLog SmsLog::fromJson(const Json& json) {
    const JsonReader r(json);
    SmsLog s;
    s.id = r.text("id");
    s.recipientPhone = r.text("recipient_phone");
    s.type = r.text("type");
    s.status = r.text("status");
    s.errorMessage = r.optText("error_message");
    s.sentAt = r.optDate("sent_at");
    s.createdAt = r.date("created_at");
    r.expectRequired("company_id", JsonReader::Kind::text);
    r.expectRequired("message", JsonReader::Kind::text);
    r.expect("project_id", JsonReader::Kind::text);
    r.expect("client_id", JsonReader::Kind::text);
    r.expect("message_id", JsonReader::Kind::text);
    r.expect("metadata", JsonReader::Kind::object);
    return s;
}

QString SmsLog::typeLabel() const {
    static const std::map<QString, QString> kLabels{
        {"stage_notification", "Stage Update"},
        {"quote", "Quote"},
        {"follow_up", "Follow-up"},
        {"invoice", "Invoice"},
        {"payment_reminder", "Payment Reminder"},
        {"payment_received", "Payment Received"},
        {"contract", "Contract"},
        {"contract_reminder", "Contract Reminder"},
        {"appointment_reminder", "Appointment"},
        {"review_request", "Review Request"},
        {"deadline_reminder", "Deadline"},
        {"test", "Test"},
    };
    const auto it = kLabels.find(type);
    return it != kLabels.end() ? it->second : QStringLiteral("SMS");
}

SmsTemplate SmsTemplate::fromJson(const Json& json) {
    const JsonReader r(json);
    SmsTemplate t;
    t.id = r.text("id");
    t.name = r.text("name");
    t.slug = r.text("slug");
    t.body = r.text("body");
    t.triggerEvent = r.text("trigger_event");
    t.isActive = r.flag("is_active", true);
    t.isSystem = r.flag("is_system", false);
    t.sortOrder = r.wholeIntOr("sort_order", 0);
    t.createdAt = r.optDate("created_at");
    r.expect("company_id", JsonReader::Kind::text);
    r.expect("available_variables", JsonReader::Kind::object);
    r.expect("updated_at", JsonReader::Kind::isoDate);
    return t;
}

Json SmsTemplate::toJson() const {
    return JsonWriter()
        .put("name", name)
        .put("body", body)
        .put("trigger_event", triggerEvent)
        .put("is_active", isActive)
        .put("sort_order", sortOrder)
        .take();
}

}  // namespace hm
