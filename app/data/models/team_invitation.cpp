#include "data/models/team_invitation.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

UserCompany UserCompany::fromJson(const Json& json) {
    const JsonReader r(json);
    UserCompany c;
    c.id = r.id("id");
    c.name = r.text("name");
    c.tradeName = r.optText("trade_name");
    c.logo = r.optText("logo");
    c.role = r.text("role");
    c.isCurrent = r.flag("is_current", false);
    return c;
}

Json UserCompany::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("trade_name", tradeName)
        .put("logo", logo)
        .put("role", role)
        .put("is_current", isCurrent)
        .take();
}

TeamInvitation TeamInvitation::fromJson(const Json& json) {
    const JsonReader r(json);
    TeamInvitation i;
    i.id = r.id("id");
    i.companyId = r.id("company_id");
    i.email = r.text("email");
    i.role = r.text("role");
    i.expiresAt = r.date("expires_at");
    i.createdAt = r.optDate("created_at");
    i.invitedBy = r.optText("invited_by");
    return i;
}

Json TeamInvitation::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("email", email)
        .put("role", role)
        .put("expires_at", expiresAt)
        .put("created_at", createdAt)
        .put("invited_by", invitedBy)
        .take();
}

Json InvitationResult::toJson() const {
    return JsonWriter()
        .put("type", type)
        .put("message", message)
        .put("member", member)
        .put("invitation", invitation)
        .take();
}

}  // namespace hm
