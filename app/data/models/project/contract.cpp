#include "data/models/project/contract.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

Contract Contract::fromJson(const Json& json) {
    const JsonReader r(json);
    Contract c;
    c.id = r.text("id");
    r.expectRequired("company_id", JsonReader::Kind::text);
    c.projectId = r.text("project_id");
    c.clientId = r.text("client_id");
    r.expect("contract_template_id", JsonReader::Kind::text);
    c.number = r.optText("number");
    c.title = r.text("title");
    c.bodyHtml = r.text("body_html");
    c.status = r.textOr("status", QStringLiteral("draft"));
    c.sentAt = r.optDate("sent_at");
    c.viewedAt = r.optDate("viewed_at");
    c.signedAt = r.optDate("signed_at");
    c.expiresAt = r.optDate("expires_at");
    c.signedByName = r.optText("signed_by_name");
    c.signedByEmail = r.optText("signed_by_email");
    r.expect("has_pdf", JsonReader::Kind::flag);
    c.hasSignedPdf = r.flag("has_signed_pdf", false);
    r.expect("can_be_signed", JsonReader::Kind::flag);
    c.project = r.optObject("project");
    c.client = r.optObject("client");
    r.expect("template", JsonReader::Kind::object);
    c.createdAt = r.optDate("created_at");
    r.expect("updated_at", JsonReader::Kind::isoDate);
    return c;
}

}  // namespace hm
