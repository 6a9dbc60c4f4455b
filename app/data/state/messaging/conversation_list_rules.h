#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "data/models/conversation.h"

namespace hm::chat {

// The conversation's newest message: "latest_message", else "last_message".
const Message* latestMessageOf(const Conversation& conversation);

// When the conversation last saw activity (the order of the "All" tab): the newest message's time, else
// "last_message_at", else "updated_at".
std::optional<qint64> activityTimeMicros(const Conversation& conversation);

// The team tab: team and group conversations, and job chats whose newest message is on the team channel.
QList<Conversation> teamConversations(const QList<Conversation>& internal);

// Website chats of both lists, one per id (a later copy replaces an earlier one in place), newest
// "latest_message" first, chats without one last.
QList<Conversation> liveChatConversations(const QList<Conversation>& internal,
                                          const QList<Conversation>& external);

// The "All" tab: one per id in the order internal, live chat, external; newest activity first.
QList<Conversation> allConversations(const QList<Conversation>& internal, const QList<Conversation>& liveChat,
                                     const QList<Conversation>& external);

// The list with website chats left out (they have their own tab).
QList<Conversation> withoutWebsiteChats(const QList<Conversation>& conversations);

// Unread counts set to 0 on screen before the backend is told: all of them, or those of one conversation
// id or of one job id (an absent id matches nothing).
QList<Conversation> zeroUnread(const QList<Conversation>& conversations);
QList<Conversation> zeroUnreadWhere(const QList<Conversation>& conversations,
                                    const std::optional<QString>& conversationId,
                                    const std::optional<QString>& projectId);

qint64 unreadSum(const QList<Conversation>& conversations);

// One id per conversation, the later copy taking the earlier's place.
QList<Conversation> uniqueById(const QList<Conversation>& conversations);

}  // namespace hm::chat
