#include "data/models/email_log.h"

#include "data/json/json_reader.h"

namespace hm {

EmailLog EmailLog::fromJson(const Json& json) {
    const JsonReader r(json);
    EmailLog e;
    e.id = r.text("id");
    e.recipientEmail = r.text("recipient_email");
    e.subject = r.optText("subject");
    e.type = r.text("type");
    e.status = r.text("status");
    e.errorMessage = r.optText("error_message");
    e.resendable = r.flag("resendable", false);
    e.metadata = r.optObject("metadata");
    e.sentAt = r.optDate("sent_at");
    e.createdAt = r.date("created_at");
    e.bodyHtml = r.optText("body_html");
    r.expect("project_id", JsonReader::Kind::text);
    r.expect("client_id", JsonReader::Kind::text);
    return e;
}

QString EmailLog::typeLabel() const {
    static const std::map<QString, QString> kLabels{
        {"workflow", "Workflow"},
        {"contract", "Contract"},
        {"quote", "Quote"},
        {"activity_reminder", "Activity Reminder"},
        {"magic_link", "Portal Access"},
        {"stage_notification", "Stage Notification"},
        {"campaign", "Campaign"},
        {"invoice", "Invoice"},
        {"custom", "Custom"},
    };
    const auto it = kLabels.find(type);
    return it != kLabels.end() ? it->second : type;
}

}  // namespace hm
