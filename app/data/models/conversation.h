#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/conversation_user.h"
#include "data/models/message.h"

namespace hm {

// internal: one-to-one within the team; external: with another company; project: a job's chat;
// group: a named team group.
enum class ConversationType { internal, external, project, group };

template <>
struct EnumTraits<ConversationType> {
    static constexpr std::string_view typeName = "ConversationType";
    static constexpr std::array entries{
        EnumEntry<ConversationType>{ConversationType::internal, "internal", "internal"},
        EnumEntry<ConversationType>{ConversationType::external, "external", "external"},
        EnumEntry<ConversationType>{ConversationType::project, "project", "project"},
        EnumEntry<ConversationType>{ConversationType::group, "group", "group"},
    };
};

// widgetChat: started by a visitor of the company's website.
enum class ConversationSource { widgetChat, portal, app, internal };

template <>
struct EnumTraits<ConversationSource> {
    static constexpr std::string_view typeName = "ConversationSource";
    static constexpr std::array entries{
        EnumEntry<ConversationSource>{ConversationSource::widgetChat, "widgetChat", "widget_chat"},
        EnumEntry<ConversationSource>{ConversationSource::portal, "portal", "portal"},
        EnumEntry<ConversationSource>{ConversationSource::app, "app", "app"},
        EnumEntry<ConversationSource>{ConversationSource::internal, "internal", "internal"},
    };
};

struct Conversation {
    QString id;
    ConversationType type = ConversationType::external;
    std::optional<ConversationSource> source;
    std::optional<JsonValue> visitorMetadata;  // what the website chat box collected, kept whole
    std::optional<QString> name;
    std::optional<QString> avatarUrl;
    std::optional<QString> createdBy;
    std::vector<ConversationUser> participants;
    std::optional<QString> userId;
    std::optional<QString> otherUserId;
    std::optional<ConversationUser> otherUser;
    std::optional<QString> otherUserRole;
    std::optional<QString> companyId;
    std::optional<QString> otherCompanyId;
    std::optional<ConversationCompany> otherCompany;
    std::optional<QString> projectId;
    bool projectDeleted = false;
    std::optional<ConversationProject> project;
    std::optional<QString> pieceId;
    std::optional<Message> lastMessage;
    std::optional<Message> latestMessage;
    qint64 unreadCount = 0;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<DateTime> lastMessageAt;
    std::optional<DateTime> archivedAt;
    std::optional<ConversationPiece> piece;

    static Conversation fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Conversation&) const = default;

    // The conversation's title: a group's name, else the other user or company, else the job's client,
    // else the website visitor, else "Unknown".
    QString otherParticipantName() const;
    // The job client's phone or e-mail when not blank, else the website visitor's.
    std::optional<QString> visitorPhone() const;
    std::optional<QString> visitorEmail() const;
    // A text entry of what the website chat box collected ("page_url", "locale"...); a value of another
    // kind counts as missing.
    std::optional<QString> visitorMetadataText(const char* key) const;
};

}  // namespace hm
