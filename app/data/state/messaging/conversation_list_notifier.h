#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "data/models/conversation.h"
#include "data/state/messaging/messaging_access.h"

namespace hm {

namespace state {
class Ref;
}
class MessageDataSource;

// A conversation list of the inbox whose unread counts a view can zero on screen at once, before it tells
// the backend (which it does itself). Zeroing does nothing while the list loads or after it failed.
class ConversationListNotifier : public state::AsyncNotifier<QList<Conversation>> {
public:
    // By conversation id for the team and the subs and vendors lists, by job id for the client and the
    // live-chat lists, whose rows are jobs.
    void markConversationRead(const QString& id);
    void markAllAsRead();

protected:
    virtual bool rowsAreJobs() const = 0;
};

// The jobs' client chats (tab "Clients").
class ClientConversations : public ConversationListNotifier {
public:
    QCoro::Task<QList<Conversation>> build(state::Ref& ref) override;

protected:
    bool rowsAreJobs() const override { return true; }
};

// Team and group conversations and the job chats whose newest message is on the team channel (tab "Team").
class TeamConversations : public ConversationListNotifier {
public:
    QCoro::Task<QList<Conversation>> build(state::Ref& ref) override;

protected:
    bool rowsAreJobs() const override { return false; }
};

// Conversations with other companies, without website chats (tab "Subs & vendors").
class ExternalConversations : public ConversationListNotifier {
public:
    QCoro::Task<QList<Conversation>> build(state::Ref& ref) override;

protected:
    bool rowsAreJobs() const override { return false; }
};

// Website visitors' chats from both lists (tab "Live Chat"); never fails: a list that does not load counts
// as empty.
class LiveChatConversations : public ConversationListNotifier {
public:
    QCoro::Task<QList<Conversation>> build(state::Ref& ref) override;

protected:
    bool rowsAreJobs() const override { return true; }
};

extern const state::AsyncNotifierProvider<ClientConversations> clientConversationsProvider;
extern const state::AsyncNotifierProvider<TeamConversations> teamConversationsProvider;
extern const state::AsyncNotifierProvider<ExternalConversations> externalConversationsProvider;
extern const state::AsyncNotifierProvider<LiveChatConversations> liveChatConversationsProvider;

}  // namespace hm
