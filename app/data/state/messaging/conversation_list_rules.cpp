#include "data/state/messaging/conversation_list_rules.h"

#include <QHash>
#include <algorithm>

namespace hm::chat {

namespace {

bool isWebsiteChat(const Conversation& conversation) {
    return conversation.source == ConversationSource::widgetChat;
}

// Newest first; conversations without a time keep their order after the dated ones.
QList<Conversation> newestFirstBy(QList<Conversation> conversations,
                                  const std::function<std::optional<qint64>(const Conversation&)>& timeOf) {
    std::stable_sort(conversations.begin(), conversations.end(),
                     [&](const Conversation& a, const Conversation& b) {
                         const std::optional<qint64> ta = timeOf(a);
                         const std::optional<qint64> tb = timeOf(b);
                         if (ta && tb) return *ta > *tb;
                         return ta.has_value() && !tb.has_value();
                     });
    return conversations;
}

std::optional<qint64> liveChatTimeMicros(const Conversation& conversation) {
    if (conversation.latestMessage && conversation.latestMessage->createdAt)
        return conversation.latestMessage->createdAt->microsecondsSinceEpoch();
    return std::nullopt;
}

}  // namespace

const Message* latestMessageOf(const Conversation& conversation) {
    if (conversation.latestMessage) return &*conversation.latestMessage;
    if (conversation.lastMessage) return &*conversation.lastMessage;
    return nullptr;
}

std::optional<qint64> activityTimeMicros(const Conversation& conversation) {
    if (conversation.latestMessage && conversation.latestMessage->createdAt)
        return conversation.latestMessage->createdAt->microsecondsSinceEpoch();
    if (conversation.lastMessage && conversation.lastMessage->createdAt)
        return conversation.lastMessage->createdAt->microsecondsSinceEpoch();
    if (conversation.lastMessageAt) return conversation.lastMessageAt->microsecondsSinceEpoch();
    if (conversation.updatedAt) return conversation.updatedAt->microsecondsSinceEpoch();
    return std::nullopt;
}

QList<Conversation> teamConversations(const QList<Conversation>& internal) {
    QList<Conversation> team;
    for (const Conversation& conversation : internal) {
        if (conversation.type == ConversationType::internal || conversation.type == ConversationType::group) {
            team << conversation;
        } else if (conversation.type == ConversationType::project) {
            const Message* latest = latestMessageOf(conversation);
            if (latest && latest->isInternal) team << conversation;
        }
    }
    return team;
}

QList<Conversation> uniqueById(const QList<Conversation>& conversations) {
    QList<Conversation> unique;
    QHash<QString, qsizetype> position;
    for (const Conversation& conversation : conversations) {
        const auto found = position.constFind(conversation.id);
        if (found != position.constEnd()) {
            unique[*found] = conversation;
        } else {
            position.insert(conversation.id, unique.size());
            unique << conversation;
        }
    }
    return unique;
}

QList<Conversation> liveChatConversations(const QList<Conversation>& internal,
                                          const QList<Conversation>& external) {
    QList<Conversation> chats;
    for (const Conversation& conversation : internal + external) {
        if (isWebsiteChat(conversation)) chats << conversation;
    }
    return newestFirstBy(uniqueById(chats), liveChatTimeMicros);
}

QList<Conversation> allConversations(const QList<Conversation>& internal, const QList<Conversation>& liveChat,
                                     const QList<Conversation>& external) {
    return newestFirstBy(uniqueById(internal + liveChat + external), activityTimeMicros);
}

QList<Conversation> withoutWebsiteChats(const QList<Conversation>& conversations) {
    QList<Conversation> kept;
    for (const Conversation& conversation : conversations) {
        if (!isWebsiteChat(conversation)) kept << conversation;
    }
    return kept;
}

QList<Conversation> zeroUnread(const QList<Conversation>& conversations) {
    QList<Conversation> zeroed = conversations;
    for (Conversation& conversation : zeroed) {
        if (conversation.unreadCount > 0) conversation.unreadCount = 0;
    }
    return zeroed;
}

QList<Conversation> zeroUnreadWhere(const QList<Conversation>& conversations,
                                    const std::optional<QString>& conversationId,
                                    const std::optional<QString>& projectId) {
    QList<Conversation> zeroed = conversations;
    for (Conversation& conversation : zeroed) {
        if (conversation.unreadCount <= 0) continue;
        const bool matches = conversationId ? conversation.id == *conversationId
                                            : (projectId && conversation.projectId == *projectId);
        if (matches) conversation.unreadCount = 0;
    }
    return zeroed;
}

qint64 unreadSum(const QList<Conversation>& conversations) {
    qint64 sum = 0;
    for (const Conversation& conversation : conversations) sum += conversation.unreadCount;
    return sum;
}

}  // namespace hm::chat
