#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

struct ConversationCompany {
    QString id;
    QString name;
    std::optional<QString> logo;

    static ConversationCompany fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ConversationCompany&) const = default;
};

// A person in a conversation: participant, other user, sender or reader. The id may arrive as text or
// as a number and is always kept as text.
struct ConversationUser {
    QString id;
    QString name;
    std::optional<QString> avatar;
    std::optional<QString> email;
    std::optional<ConversationCompany> company;

    static ConversationUser fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ConversationUser&) const = default;
};

// The piece a conversation is about. Its picture key is camel-case both ways.
struct ConversationPiece {
    QString id;
    QString title;
    std::optional<QString> imageUrl;

    static ConversationPiece fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ConversationPiece&) const = default;
};

struct ConversationProjectClient {
    QString id;
    std::optional<QString> name;
    std::optional<QString> displayName;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> avatarUrl;

    static ConversationProjectClient fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ConversationProjectClient&) const = default;
};

// The job of a job chat.
struct ConversationProject {
    QString id;
    QString title;
    std::optional<QString> code;
    std::optional<QString> description;
    std::optional<QString> stage;
    std::optional<QString> stageLabel;
    std::optional<QString> status;
    std::optional<QString> priority;
    std::optional<QString> priorityLabel;
    std::optional<QString> deadline;  // kept as the backend's text
    bool isOverdue = false;
    std::optional<QString> deadlineStatus;
    std::optional<QString> clientId;
    std::optional<ConversationProjectClient> client;

    static ConversationProject fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ConversationProject&) const = default;
};

}  // namespace hm
