#include "data/models/message.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

RepliedMessage RepliedMessage::fromJson(const Json& json) {
    const JsonReader r(json);
    RepliedMessage m;
    m.id = r.text("id");
    m.content = r.text("content");
    m.type = r.textOr("type", m.type);
    m.senderUserId = r.optId("sender_user_id");
    m.senderUser = r.optRecord<ConversationUser>("sender_user");
    m.senderClientId = r.optText("sender_client_id");
    m.senderClient = r.optRecord<ConversationUser>("sender_client");
    return m;
}

Json RepliedMessage::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("content", content)
        .put("type", type)
        .put("sender_user_id", senderUserId)
        .put("sender_user", senderUser)
        .put("sender_client_id", senderClientId)
        .put("sender_client", senderClient)
        .take();
}

Message Message::fromJson(const Json& json) {
    const JsonReader r(json);
    Message m;
    m.id = r.text("id");
    m.conversationId = r.text("conversation_id");
    m.repliedToId = r.optText("replied_to_id");
    m.repliedTo = r.optRecord<RepliedMessage>("replied_to");
    m.senderUserId = r.optId("sender_user_id");
    m.senderUser = r.optRecord<ConversationUser>("sender_user");
    m.senderClientId = r.optText("sender_client_id");
    m.senderClient = r.optRecord<ConversationUser>("sender_client");
    m.senderId = r.optText("sender_id");
    m.senderCompanyId = r.optText("sender_company_id");
    m.sender = r.optRecord<ConversationCompany>("sender");
    m.content = r.text("content");
    m.senderLanguage = r.optText("sender_language");
    m.type = r.enumOr("type", MessageType::text);
    m.mediaUrl = r.optText("media_url");
    m.mediaThumbnailUrl = r.optText("media_thumbnail_url");
    m.mediaDuration = r.optTruncInt("media_duration");
    m.fileName = r.optText("file_name");
    m.fileSize = r.optTruncInt("file_size");
    m.mentionedUserIds = r.optTruncIntList("mentioned_user_ids");
    m.isInternal = r.flag("is_internal", false);
    m.isRead = r.flag("is_read", false);
    m.seenBy = r.listOf<ConversationUser>("seen_by");
    m.isMine = r.flag("is_mine", false);
    m.createdAt = r.optDate("created_at");
    return m;
}

Json Message::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("conversation_id", conversationId)
        .put("replied_to_id", repliedToId)
        .put("replied_to", repliedTo)
        .put("sender_user_id", senderUserId)
        .put("sender_user", senderUser)
        .put("sender_client_id", senderClientId)
        .put("sender_client", senderClient)
        .put("sender_id", senderId)
        .put("sender_company_id", senderCompanyId)
        .put("sender", sender)
        .put("content", content)
        .put("sender_language", senderLanguage)
        .put("type", type)
        .put("media_url", mediaUrl)
        .put("media_thumbnail_url", mediaThumbnailUrl)
        .put("media_duration", mediaDuration)
        .put("file_name", fileName)
        .put("file_size", fileSize)
        .put("mentioned_user_ids", mentionedUserIds)
        .put("is_internal", isInternal)
        .put("is_read", isRead)
        .put("seen_by", seenBy)
        .put("is_mine", isMine)
        .put("created_at", createdAt)
        .take();
}

}  // namespace hm
