#include "data/models/project/stage_transition_preview.h"

#include "data/json/json.h"
#include "data/json/json_read_error.h"
#include "data/json/json_reader.h"

namespace hm {

namespace {

std::vector<EmailRecipient> previewRecipients(const JsonReader& r) {
    return r.listOf<EmailRecipient>("recipients");
}

// A decimal as a JSON number or a numeric text; a text that is no number fails the read.
std::optional<double> previewDecimal(const JsonReader& r, std::string_view key) {
    const Json* value = r.find(key);
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) {
        bool ok = false;
        const double parsed = QString::fromStdString(value->get<std::string>()).trimmed().toDouble(&ok);
        if (!ok) throw JsonReadError(JsonReadError::Kind::type, std::string(key), "expected a number");
        return parsed;
    }
    return std::nullopt;
}

}  // namespace

EmailRecipient EmailRecipient::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expect("label", JsonReader::Kind::text);
    return EmailRecipient{r.textOr("email", {}), r.flag("on", true)};
}

EmailNotificationInfo EmailNotificationInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expect("enabled", JsonReader::Kind::flag);
    r.expect("channels", JsonReader::Kind::array);
    return EmailNotificationInfo{r.optText("client_email"), r.optText("client_name"), previewRecipients(r)};
}

SendEmailInfo SendEmailInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expect("enabled", JsonReader::Kind::flag);
    for (const char* key : {"template_name", "template_slug", "recipient"})
        r.expect(key, JsonReader::Kind::text);
    return SendEmailInfo{r.optText("template_id"), r.optText("subject"), r.optText("recipient_email"),
                         previewRecipients(r)};
}

NotifyTeamRecipient NotifyTeamRecipient::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expect("role", JsonReader::Kind::text);
    return NotifyTeamRecipient{r.idOr("member_id", {}), r.textOr("name", {}), r.flag("on", true)};
}

NotifyTeamInfo NotifyTeamInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expect("enabled", JsonReader::Kind::flag);
    r.expect("message", JsonReader::Kind::text);
    (void)r.textList("channels");
    return NotifyTeamInfo{r.listOf<NotifyTeamRecipient>("recipients")};
}

ReviewRequestInfo ReviewRequestInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expect("enabled", JsonReader::Kind::flag);
    return ReviewRequestInfo{r.truncIntOr("delay_hours", 24), previewRecipients(r)};
}

UpdateFieldInfo UpdateFieldInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    UpdateFieldInfo info;
    info.field = r.textOr("field", {});
    info.value = r.optAny("value");
    info.label = r.textOr("label", info.field.isEmpty() ? QStringLiteral("Unknown") : info.field);
    return info;
}

SendContractInfo SendContractInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expect("enabled", JsonReader::Kind::flag);
    r.expect("contract_template_name", JsonReader::Kind::text);
    return SendContractInfo{r.optId("contract_template_id"), r.optText("email_template_slug"),
                            previewRecipients(r)};
}

TaskPreviewInfo TaskPreviewInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    return TaskPreviewInfo{r.textOr("title", QStringLiteral("Untitled task")), r.optText("priority"),
                           r.optText("due_date")};
}

DepositRequestInfo DepositRequestInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    return DepositRequestInfo{r.realOr("amount", 0), r.optText("quote_number"), r.flag("notify_client", true),
                              r.optText("client_email")};
}

QuoteInfo QuoteInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    return QuoteInfo{r.flag("has_quote", false), r.optText("quote_number"), previewDecimal(r, "quote_total"),
                     r.optText("quote_status")};
}

StageTransitionPreview StageTransitionPreview::fromJson(const Json& json) {
    const JsonReader r(json);
    StageTransitionPreview preview;
    preview.emailNotification = r.optRecord<EmailNotificationInfo>("email_notification");
    preview.sendEmail = r.optRecord<SendEmailInfo>("send_email");
    preview.notifyTeam = r.optRecord<NotifyTeamInfo>("notify_team");
    preview.scheduledActivities = r.listOf<ActivityPreviewItem>("scheduled_activities");
    preview.reviewRequest = r.optRecord<ReviewRequestInfo>("review_request");
    preview.updateFields = r.listOf<UpdateFieldInfo>("update_fields");
    preview.sendContract = r.optRecord<SendContractInfo>("send_contract");
    preview.tasks = r.listOf<TaskPreviewInfo>("tasks");
    preview.depositRequest = r.optRecord<DepositRequestInfo>("deposit_request");
    preview.quoteInfo = r.optRecord<QuoteInfo>("quote_info");
    return preview;
}

ProjectTravelInfo ProjectTravelInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectTravelInfo info;
    info.available = r.flag("available", false);
    info.durationMinutes = r.optTruncInt("duration_minutes");
    info.durationText = r.optText("duration_text");
    info.distanceMiles = previewDecimal(r, "distance_miles");
    info.distanceKm = previewDecimal(r, "distance_km");
    info.facilityName = r.optText("facility_name");
    return info;
}

}  // namespace hm
