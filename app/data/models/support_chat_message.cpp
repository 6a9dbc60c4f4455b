#include "data/models/support_chat_message.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

SupportChatMessage SupportChatMessage::fromJson(const Json& json) {
    const JsonReader r(json);
    SupportChatMessage m;
    m.id = r.id("id");
    m.sessionId = r.id("session_id");
    m.role = r.enumValue<SupportChatMessageRole>("role");
    m.content = r.optText("content");
    m.attachments = r.objectList("attachments");
    m.toolCall = r.optAny("tool_call");
    m.createdTicketId = r.optId("created_ticket_id");
    m.createdTicketNumber = r.optText("created_ticket_number");
    m.isAiGenerated = r.flag("is_ai_generated", false);
    m.wasOffTopic = r.flag("was_off_topic", false);
    m.wasBlockedPattern = r.flag("was_blocked_pattern", false);
    m.isStreaming = r.flag("is_streaming", false);
    m.createdAt = r.optDate("created_at");
    return m;
}

Json SupportChatMessage::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("session_id", sessionId)
        .put("role", role)
        .put("content", content)
        .put("attachments", attachments)
        .put("tool_call", toolCall)
        .put("created_ticket_id", createdTicketId)
        .put("created_ticket_number", createdTicketNumber)
        .put("is_ai_generated", isAiGenerated)
        .put("was_off_topic", wasOffTopic)
        .put("was_blocked_pattern", wasBlockedPattern)
        .put("is_streaming", isStreaming)
        .put("created_at", createdAt)
        .take();
}

SupportChatSessionBundle SupportChatSessionBundle::fromData(const Json& data) {
    const JsonReader r(data);
    SupportChatSessionBundle bundle;
    if (const Json* session = r.find("session"); session && session->is_object())
        bundle.session = r.record<SupportChatSession>("session");
    bundle.messages = r.listOf<SupportChatMessage>("messages");
    return bundle;
}

}  // namespace hm
