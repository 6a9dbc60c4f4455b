#include "data/models/conversation_user.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ConversationCompany ConversationCompany::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("name"), r.optText("logo")};
}

Json ConversationCompany::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("logo", logo).take();
}

ConversationUser ConversationUser::fromJson(const Json& json) {
    const JsonReader r(json);
    ConversationUser u;
    // The backend always sends an id; a participant without one is refused rather than kept anonymous.
    u.id = r.requiredId("id");
    u.name = r.text("name");
    u.avatar = r.optText("avatar");
    u.email = r.optText("email");
    u.company = r.optRecord<ConversationCompany>("company");
    return u;
}

Json ConversationUser::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("avatar", avatar)
        .put("email", email)
        .put("company", company)
        .take();
}

ConversationPiece ConversationPiece::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("title"), r.optText("imageUrl")};
}

Json ConversationPiece::toJson() const {
    return JsonWriter().put("id", id).put("title", title).put("imageUrl", imageUrl).take();
}

ConversationProjectClient ConversationProjectClient::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),       r.optText("name"),  r.optText("display_name"),
            r.optText("email"), r.optText("phone"), r.optText("avatar_url")};
}

Json ConversationProjectClient::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("display_name", displayName)
        .put("email", email)
        .put("phone", phone)
        .put("avatar_url", avatarUrl)
        .take();
}

ConversationProject ConversationProject::fromJson(const Json& json) {
    const JsonReader r(json);
    ConversationProject p;
    p.id = r.text("id");
    p.title = r.text("title");
    p.code = r.optText("code");
    p.description = r.optText("description");
    p.stage = r.optText("stage");
    p.stageLabel = r.optText("stage_label");
    p.status = r.optText("status");
    p.priority = r.optText("priority");
    p.priorityLabel = r.optText("priority_label");
    p.deadline = r.optText("deadline");
    p.isOverdue = r.flag("is_overdue", false);
    p.deadlineStatus = r.optText("deadline_status");
    p.clientId = r.optText("client_id");
    p.client = r.optRecord<ConversationProjectClient>("client");
    return p;
}

Json ConversationProject::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("title", title)
        .put("code", code)
        .put("description", description)
        .put("stage", stage)
        .put("stage_label", stageLabel)
        .put("status", status)
        .put("priority", priority)
        .put("priority_label", priorityLabel)
        .put("deadline", deadline)
        .put("is_overdue", isOverdue)
        .put("deadline_status", deadlineStatus)
        .put("client_id", clientId)
        .put("client", client)
        .take();
}

}  // namespace hm
