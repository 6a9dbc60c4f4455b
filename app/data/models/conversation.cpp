#include "data/models/conversation.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

bool isBlank(const std::optional<QString>& text) {
    return !text || text->trimmed().isEmpty();
}

// A text entry of the visitor metadata; other kinds of values count as missing.
std::optional<QString> visitorText(const std::optional<JsonValue>& metadata, const char* key) {
    if (!metadata || !metadata->isObject()) return std::nullopt;
    const auto it = metadata->get().find(key);
    if (it == metadata->get().end() || !it->is_string()) return std::nullopt;
    return JsonReader::toQString(it->get_ref<const std::string&>());
}

std::optional<QString> clientOrVisitor(const std::optional<QString>& clientValue,
                                       const std::optional<JsonValue>& metadata, const char* key) {
    if (!isBlank(clientValue)) return clientValue;
    auto visitor = visitorText(metadata, key);
    if (!isBlank(visitor)) return visitor;
    return std::nullopt;
}

}  // namespace

Conversation Conversation::fromJson(const Json& json) {
    const JsonReader r(json);
    Conversation c;
    c.id = r.text("id");
    c.type = r.enumOr("type", ConversationType::external);
    c.source = r.optEnum<ConversationSource>("source");
    c.visitorMetadata = r.optObject("visitor_metadata");
    c.name = r.optText("name");
    c.avatarUrl = r.optText("avatar_url");
    c.createdBy = r.optId("created_by");
    c.participants = r.listOf<ConversationUser>("participants");
    c.userId = r.optText("user_id");
    c.otherUserId = r.optText("other_user_id");
    c.otherUser = r.optRecord<ConversationUser>("other_user");
    c.otherUserRole = r.optText("other_user_role");
    c.companyId = r.optText("company_id");
    c.otherCompanyId = r.optText("other_company_id");
    c.otherCompany = r.optRecord<ConversationCompany>("other_company");
    c.projectId = r.optText("project_id");
    c.projectDeleted = r.flag("project_deleted", false);
    c.project = r.optRecord<ConversationProject>("project");
    c.pieceId = r.optText("piece_id");
    c.lastMessage = r.optRecord<Message>("last_message");
    c.latestMessage = r.optRecord<Message>("latest_message");
    c.unreadCount = r.truncIntOr("unread_count", 0);
    c.createdAt = r.optDate("created_at");
    c.updatedAt = r.optDate("updated_at");
    c.lastMessageAt = r.optDate("last_message_at");
    c.archivedAt = r.optDate("archived_at");
    c.piece = r.optRecord<ConversationPiece>("piece");
    return c;
}

Json Conversation::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("type", type)
        .put("source", source)
        .put("visitor_metadata", visitorMetadata)
        .put("name", name)
        .put("avatar_url", avatarUrl)
        .put("created_by", createdBy)
        .put("participants", participants)
        .put("user_id", userId)
        .put("other_user_id", otherUserId)
        .put("other_user", otherUser)
        .put("other_user_role", otherUserRole)
        .put("company_id", companyId)
        .put("other_company_id", otherCompanyId)
        .put("other_company", otherCompany)
        .put("project_id", projectId)
        .put("project_deleted", projectDeleted)
        .put("project", project)
        .put("piece_id", pieceId)
        .put("last_message", lastMessage)
        .put("latest_message", latestMessage)
        .put("unread_count", unreadCount)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("last_message_at", lastMessageAt)
        .put("archived_at", archivedAt)
        .put("piece", piece)
        .take();
}

QString Conversation::otherParticipantName() const {
    if (type == ConversationType::group && name) return *name;
    std::optional<QString> clientName;
    if (project && project->client)
        clientName = project->client->displayName ? project->client->displayName : project->client->name;
    const auto visitorName = visitorText(visitorMetadata, "visitor_name");
    if (otherUser) return otherUser->name;
    if (otherCompany) return otherCompany->name;
    if (!isBlank(clientName)) return *clientName;
    if (!isBlank(visitorName)) return *visitorName;
    return QStringLiteral("Unknown");
}

std::optional<QString> Conversation::visitorPhone() const {
    const auto clientPhone = project && project->client ? project->client->phone : std::nullopt;
    return clientOrVisitor(clientPhone, visitorMetadata, "visitor_phone");
}

std::optional<QString> Conversation::visitorEmail() const {
    const auto clientEmail = project && project->client ? project->client->email : std::nullopt;
    return clientOrVisitor(clientEmail, visitorMetadata, "visitor_email");
}

std::optional<QString> Conversation::visitorMetadataText(const char* key) const {
    return visitorText(visitorMetadata, key);
}

}  // namespace hm
