#include "data/state/messaging/conversation_actions.h"

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "data/datasources/message_datasource.h"
#include "data/state/crm/holder_life.h"
#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/conversations_state.h"
#include "data/state/messaging/unread_count_state.h"

namespace hm {

namespace {

template <class P>
std::optional<qint64> unreadInList(state::ProviderContainer& container, const P& provider,
                                   const QString& id) {
    const auto value = container.read(provider);
    const QList<Conversation>* list = value.valueOrNull();
    if (!list) return std::nullopt;
    for (const Conversation& conversation : *list) {
        if (conversation.id == id) return conversation.unreadCount;
    }
    return std::nullopt;
}

QCoro::Task<bool> markOneRead(std::shared_ptr<MessageDataSource> source, QString id) {
    std::exception_ptr failure;
    try {
        auto call = source->markConversationAsRead(id);
        co_await std::move(call);
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(QStringLiteral("❌ Failed to mark ") + id + QStringLiteral(" as read: "), failure);
    co_return false;
}

QCoro::Task<void> refreshTotal(state::ProviderContainer& container) {
    try {
        auto call = container.notifier(unreadCountProvider)->refresh();
        co_await std::move(call);
    } catch (...) {
        // The next poll of the total corrects it.
    }
}

// The client and live-chat lists fetch for themselves: without them an archived job chat would stay in
// its tab until the next visit.
void reloadAfterArchive(state::ProviderContainer& container) {
    container.invalidate(internalConversationsProvider);
    container.invalidate(externalConversationsProvider);
    container.invalidate(archivedConversationsProvider);
    container.invalidate(clientConversationsProvider);
    container.invalidate(liveChatConversationsProvider);
}

}  // namespace

QCoro::Task<void> ConversationActions::markOpened(state::ProviderContainer& container, QString conversationId,
                                                  QPointer<QObject> owner) {
    std::exception_ptr failure;
    try {
        std::optional<qint64> unread = unreadInList(container, teamConversationsProvider, conversationId);
        if (!unread) unread = unreadInList(container, clientConversationsProvider, conversationId);
        if (!unread) unread = unreadInList(container, externalConversationsProvider, conversationId);
        if (unread && *unread > 0) container.notifier(unreadCountProvider)->decrementBy(*unread);
        const auto source = container.read(messageDataSourceProvider());
        auto call = source->markConversationAsRead(conversationId);
        co_await std::move(call);
        if (!owner) co_return;
        co_await refreshTotal(container);
        if (!owner) co_return;
        container.invalidate(teamConversationsProvider);
        container.invalidate(clientConversationsProvider);
        container.invalidate(externalConversationsProvider);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) logFailure(QStringLiteral("❌ Failed to mark conversation as read: "), failure);
}

QCoro::Task<void> ConversationActions::markJobChatOpened(state::ProviderContainer& container,
                                                         QString projectId, bool teamChat,
                                                         QPointer<QObject> owner) {
    std::exception_ptr failure;
    try {
        qint64 unread = 0;
        const auto clients = container.read(clientConversationsProvider);
        if (const QList<Conversation>* list = clients.valueOrNull()) {
            for (const Conversation& conversation : *list) {
                if (conversation.projectId == projectId) unread += conversation.unreadCount;
            }
        }
        if (!teamChat && unread > 0) container.notifier(unreadCountProvider)->decrementBy(unread);
        if (!teamChat) {
            container.notifier(clientConversationsProvider)->markConversationRead(projectId);
            container.notifier(liveChatConversationsProvider)->markConversationRead(projectId);
        }
        const auto source = container.read(messageDataSourceProvider());
        auto call = source->markProjectAsRead(projectId, teamChat);
        co_await std::move(call);
        if (!owner) co_return;
        co_await refreshTotal(container);
        if (!owner) co_return;
        container.invalidate(teamConversationsProvider);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) logFailure(QStringLiteral("❌ Failed to mark job chat as read: "), failure);
}

QCoro::Task<int> ConversationActions::markAllRead(state::ProviderContainer& container, int tab,
                                                  QList<Conversation> conversations,
                                                  QPointer<QObject> owner) {
    QList<Conversation> unread;
    qint64 total = 0;
    for (const Conversation& conversation : conversations) {
        if (conversation.unreadCount <= 0) continue;
        unread << conversation;
        total += conversation.unreadCount;
    }
    if (unread.isEmpty()) co_return 0;
    if (tab == 0 || tab == 1) container.notifier(clientConversationsProvider)->markAllAsRead();
    if (tab == 0 || tab == 2) container.notifier(teamConversationsProvider)->markAllAsRead();
    if (tab == 0 || tab == 3) container.notifier(liveChatConversationsProvider)->markAllAsRead();
    if (tab == 0 || tab >= 4) container.notifier(externalConversationsProvider)->markAllAsRead();
    container.notifier(unreadCountProvider)->decrementBy(total);

    const auto source = container.read(messageDataSourceProvider());
    std::vector<QCoro::Task<bool>> calls;
    for (const Conversation& conversation : unread) calls.push_back(markOneRead(source, conversation.id));
    int failures = 0;
    for (QCoro::Task<bool>& call : calls) {
        if (!co_await std::move(call)) ++failures;
    }
    if (!owner) co_return failures;
    container.invalidate(internalConversationsProvider);
    container.invalidate(externalConversationsProvider);
    container.invalidate(liveChatConversationsProvider);
    if (owner) co_await refreshTotal(container);
    co_return failures;
}

QCoro::Task<void> ConversationActions::archive(state::ProviderContainer& container, QString conversationId,
                                               QPointer<QObject> owner) {
    const auto source = container.read(messageDataSourceProvider());
    auto call = source->archiveConversation(conversationId);
    co_await std::move(call);
    if (owner) reloadAfterArchive(container);
}

QCoro::Task<void> ConversationActions::unarchive(state::ProviderContainer& container, QString conversationId,
                                                 QPointer<QObject> owner) {
    const auto source = container.read(messageDataSourceProvider());
    auto call = source->unarchiveConversation(conversationId);
    co_await std::move(call);
    if (owner) reloadAfterArchive(container);
}

QCoro::Task<Conversation> ConversationActions::startTeamConversation(state::ProviderContainer& container,
                                                                     QString userId, QString message,
                                                                     QPointer<QObject> owner) {
    const auto source = container.read(messageDataSourceProvider());
    auto call = source->startConversation(std::move(message), std::move(userId), ConversationType::internal);
    Conversation started = co_await std::move(call);
    if (owner) reloadLists(container);
    co_return started;
}

void ConversationActions::reloadLists(state::ProviderContainer& container) {
    container.invalidate(internalConversationsProvider);
    container.invalidate(externalConversationsProvider);
}

}  // namespace hm
