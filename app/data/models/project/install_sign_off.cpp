#include "data/models/project/install_sign_off.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

InstallSignOff InstallSignOff::fromJson(const Json& json) {
    const JsonReader r(json);
    InstallSignOff s;
    s.id = r.id("id");
    s.companyId = r.id("company_id");
    s.projectId = r.id("project_id");
    s.clientId = r.id("client_id");
    s.scheduledActivityId = r.id("scheduled_activity_id");
    s.installSignOffTemplateId = r.id("install_sign_off_template_id");
    s.number = r.optText("number");
    s.title = r.text("title");
    s.bodyHtml = r.text("body_html");
    s.status = r.textOr("status", QStringLiteral("draft"));
    s.acceptanceType = r.optText("acceptance_type");
    s.rejectionReason = r.optText("rejection_reason");
    s.satisfactionConfirmed = r.flag("satisfaction_confirmed", false);
    s.sentAt = r.optDate("sent_at");
    s.viewedAt = r.optDate("viewed_at");
    s.signedAt = r.optDate("signed_at");
    s.expiresAt = r.optDate("expires_at");
    s.signedByName = r.optText("signed_by_name");
    s.hasPdf = r.flag("has_pdf", false);
    s.hasSignedPdf = r.flag("has_signed_pdf", false);
    s.activityFileId = r.optId("activity_file_id");
    s.isSigned = r.flag("is_signed", false);
    s.isAccepted = r.flag("is_accepted", false);
    s.canBeSigned = r.flag("can_be_signed", false);
    s.signingUrl = r.optText("signing_url");
    s.project = r.optObject("project");
    s.client = r.optObject("client");
    s.scheduledActivity = r.optObject("scheduled_activity");
    s.template_ = r.optObject("template");
    s.createdBy = r.optId("created_by");
    s.createdAt = r.optDate("created_at");
    s.updatedAt = r.optDate("updated_at");
    return s;
}

Json InstallSignOff::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("project_id", projectId)
        .put("client_id", clientId)
        .put("scheduled_activity_id", scheduledActivityId)
        .put("install_sign_off_template_id", installSignOffTemplateId)
        .put("number", number)
        .put("title", title)
        .put("body_html", bodyHtml)
        .put("status", status)
        .put("acceptance_type", acceptanceType)
        .put("rejection_reason", rejectionReason)
        .put("satisfaction_confirmed", satisfactionConfirmed)
        .put("sent_at", sentAt)
        .put("viewed_at", viewedAt)
        .put("signed_at", signedAt)
        .put("expires_at", expiresAt)
        .put("signed_by_name", signedByName)
        .put("has_pdf", hasPdf)
        .put("has_signed_pdf", hasSignedPdf)
        .put("activity_file_id", activityFileId)
        .put("is_signed", isSigned)
        .put("is_accepted", isAccepted)
        .put("can_be_signed", canBeSigned)
        .put("signing_url", signingUrl)
        .put("project", project)
        .put("client", client)
        .put("scheduled_activity", scheduledActivity)
        .put("template", template_)
        .put("created_by", createdBy)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

bool InstallSignOff::isRejected() const {
    if (acceptanceType == QStringLiteral("rejected")) return true;
    return status == QLatin1String("rejected");
}

}  // namespace hm
