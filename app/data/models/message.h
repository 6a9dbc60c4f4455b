#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/models/conversation_user.h"

namespace hm {

enum class MessageType { text, image, audio, file, system };

template <>
struct EnumTraits<MessageType> {
    static constexpr std::string_view typeName = "MessageType";
    static constexpr std::array entries{
        EnumEntry<MessageType>{MessageType::text, "text", "text"},
        EnumEntry<MessageType>{MessageType::image, "image", "image"},
        EnumEntry<MessageType>{MessageType::audio, "audio", "audio"},
        EnumEntry<MessageType>{MessageType::file, "file", "file"},
        EnumEntry<MessageType>{MessageType::system, "system", "system"},
    };
};

// Local state of the user's own outgoing messages; every message read from the backend is `sent`.
enum class MessageSendStatus { sending, sent, failed };

template <>
struct EnumTraits<MessageSendStatus> {
    static constexpr std::string_view typeName = "MessageSendStatus";
    static constexpr std::array entries{
        EnumEntry<MessageSendStatus>{MessageSendStatus::sending, "sending", ""},
        EnumEntry<MessageSendStatus>{MessageSendStatus::sent, "sent", ""},
        EnumEntry<MessageSendStatus>{MessageSendStatus::failed, "failed", ""},
    };
};

// The short copy of a quoted message. Its type is kept as plain text.
struct RepliedMessage {
    QString id;
    QString content;
    QString type = QStringLiteral("text");
    std::optional<QString> senderUserId;
    std::optional<ConversationUser> senderUser;
    std::optional<QString> senderClientId;
    std::optional<ConversationUser> senderClient;

    static RepliedMessage fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const RepliedMessage&) const = default;
};

struct Message {
    QString id;
    QString conversationId;
    std::optional<QString> repliedToId;
    std::optional<RepliedMessage> repliedTo;
    std::optional<QString> senderUserId;
    std::optional<ConversationUser> senderUser;
    std::optional<QString> senderClientId;
    std::optional<ConversationUser> senderClient;
    std::optional<QString> senderId;
    std::optional<QString> senderCompanyId;
    std::optional<ConversationCompany> sender;
    QString content;
    std::optional<QString> senderLanguage;
    MessageType type = MessageType::text;
    std::optional<QString> mediaUrl;
    std::optional<QString> mediaThumbnailUrl;
    std::optional<qint64> mediaDuration;  // seconds of an audio message
    std::optional<QString> fileName;
    std::optional<qint64> fileSize;
    std::optional<std::vector<qint64>> mentionedUserIds;  // absent differs from empty
    bool isInternal = false;                              // posted on a job chat's team channel
    bool isRead = false;
    std::vector<ConversationUser> seenBy;
    bool isMine = false;
    std::optional<DateTime> createdAt;
    // Never travel in JSON; they still take part in equality, so a sending copy differs from the sent one.
    MessageSendStatus sendStatus = MessageSendStatus::sent;
    std::optional<QString> localMediaPath;

    static Message fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Message&) const = default;
};

}  // namespace hm
