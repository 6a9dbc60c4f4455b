#include "data/models/support_chat_session.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

SupportChatSession SupportChatSession::fromJson(const Json& json) {
    const JsonReader r(json);
    SupportChatSession s;
    s.id = r.id("id");
    s.userId = r.truncInt("user_id");
    s.companyId = r.optId("company_id");
    s.kind = r.textOr("kind", s.kind);
    s.aiEnabled = r.flag("ai_enabled", true);
    s.aiResponseCount = r.truncIntOr("ai_response_count", 0);
    s.assumedByAdmin = r.flag("assumed_by_admin", false);
    s.agentName = r.optText("agent_name");
    s.archivedAt = r.optDate("archived_at");
    s.lastMessageAt = r.optDate("last_message_at");
    s.createdAt = r.optDate("created_at");
    s.updatedAt = r.optDate("updated_at");
    return s;
}

Json SupportChatSession::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("user_id", userId)
        .put("company_id", companyId)
        .put("kind", kind)
        .put("ai_enabled", aiEnabled)
        .put("ai_response_count", aiResponseCount)
        .put("assumed_by_admin", assumedByAdmin)
        .put("agent_name", agentName)
        .put("archived_at", archivedAt)
        .put("last_message_at", lastMessageAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm
