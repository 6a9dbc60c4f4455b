#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "data/models/conversation.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// What the chat views do to conversations beyond their messages: read marks (the badges drop at once, then
// the backend is told and the counts reloaded), archiving and the group of a list's unread ones. `owner` is
// the view that asked: once it is gone, an answer changes nothing (the container may be gone with it).
class ConversationActions {
public:
    // A conversation was opened: lowers the total by its unread count as the team, client or external
    // list knows it (the first that has it), tells the backend, refreshes the total and reloads the lists.
    // Failures are only logged: the next refresh corrects the count.
    static QCoro::Task<void> markOpened(state::ProviderContainer& container, QString conversationId,
                                        QPointer<QObject> owner);
    // One of a job's chats was opened: the same for the job's conversations in the client and live-chat
    // lists, with the job's read mark of that channel.
    static QCoro::Task<void> markJobChatOpened(state::ProviderContainer& container, QString projectId,
                                               bool teamChat, QPointer<QObject> owner);
    // "Mark all as read" of an inbox tab (0 all, 1 clients, 2 team, 3 live chat, 4 subs and vendors):
    // zeroes the tab's lists on screen, lowers the total, tells the backend for every unread conversation
    // side by side and reloads. Answers how many of those requests failed.
    static QCoro::Task<int> markAllRead(state::ProviderContainer& container, int tab,
                                        QList<Conversation> conversations, QPointer<QObject> owner);
    // Archives or brings back a conversation and reloads the lists that show it.
    static QCoro::Task<void> archive(state::ProviderContainer& container, QString conversationId,
                                     QPointer<QObject> owner);
    static QCoro::Task<void> unarchive(state::ProviderContainer& container, QString conversationId,
                                       QPointer<QObject> owner);
    // Opens a team conversation with one colleague by its first message and reloads the lists.
    static QCoro::Task<Conversation> startTeamConversation(state::ProviderContainer& container,
                                                           QString userId, QString message,
                                                           QPointer<QObject> owner);
    // The lists of the inbox asked again (the retry of a failed list, pull to refresh).
    static void reloadLists(state::ProviderContainer& container);
};

}  // namespace hm
