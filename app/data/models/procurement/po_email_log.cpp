#include "data/models/procurement/po_email_log.h"

#include "core/time/clock.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"

namespace hm {

POEmailLog POEmailLog::fromJson(const Json& json) {
    const JsonReader r(json);
    POEmailLog log;
    log.id = r.id("id");
    log.recipientEmail = r.text("recipient_email");
    log.ccEmails = r.optTextForms("cc_emails");
    log.subject = r.optText("subject");
    log.status = r.textOr("status", log.status);
    log.errorMessage = r.optText("error_message");
    log.bodyHtml = r.optText("body_html");
    log.metadata = r.optObject("metadata");
    log.sentAt = r.optDate("sent_at");
    const auto created = r.optDate("created_at");
    log.createdAt = created ? *created : DateTime::fromQDateTime(Clock::instance().now().toLocalTime());
    return log;
}

std::optional<QString> POEmailLog::sentByName() const {
    if (!metadata) return std::nullopt;
    const auto it = metadata->get().find("sent_by");
    if (it == metadata->get().end() || !it->is_string()) return std::nullopt;
    return JsonReader::toQString(it->get<std::string>());
}

}  // namespace hm
