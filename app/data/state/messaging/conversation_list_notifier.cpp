#include "data/state/messaging/conversation_list_notifier.h"

#include "core/log/debug_console.h"
#include "core/state/ref.h"
#include "core/state/settled_value.h"
#include "data/datasources/message_datasource.h"
#include "data/state/crm/holder_life.h"
#include "data/state/messaging/conversation_list_rules.h"
#include "data/state/messaging/conversations_state.h"

namespace hm {

namespace {

QCoro::Task<QList<Conversation>> liveChatHalf(std::shared_ptr<MessageDataSource> source,
                                              ConversationType type) {
    std::exception_ptr failure;
    try {
        auto call = source->getConversations(type);
        co_return co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(
        QStringLiteral("LiveChatConversations: fetch(") + enumJsonText(type) + QStringLiteral(") error: "),
        failure);
    co_return QList<Conversation>();
}

}  // namespace

void ConversationListNotifier::markConversationRead(const QString& id) {
    const QList<Conversation>* list = state().valueOrNull();
    if (state().isLoading() || !list || list->isEmpty()) return;
    setData(rowsAreJobs() ? chat::zeroUnreadWhere(*list, std::nullopt, id)
                          : chat::zeroUnreadWhere(*list, id, std::nullopt));
}

void ConversationListNotifier::markAllAsRead() {
    const QList<Conversation>* list = state().valueOrNull();
    if (state().isLoading() || !list || list->isEmpty()) return;
    setData(chat::zeroUnread(*list));
}

QCoro::Task<QList<Conversation>> ClientConversations::build(state::Ref& ref) {
    const MessagingAccess access = watchMessagingAccess(ref);
    if (access == MessagingAccess::signedOut) failSignedOut();
    if (access == MessagingAccess::noCompany) co_return QList<Conversation>();
    const auto source = ref.watch(messageDataSourceProvider());
    auto call = source->getConversations(ConversationType::internal, false, QStringLiteral("client"));
    co_return co_await std::move(call);
}

QCoro::Task<QList<Conversation>> TeamConversations::build(state::Ref& ref) {
    state::AsyncValue<QList<Conversation>> internal = ref.watch(internalConversationsProvider);
    if (internal.isLoading())
        internal = co_await state::settledValue(ref.container(), internalConversationsProvider);
    if (internal.hasError()) std::rethrow_exception(internal.error());
    co_return chat::teamConversations(internal.value());
}

QCoro::Task<QList<Conversation>> ExternalConversations::build(state::Ref& ref) {
    const MessagingAccess access = watchMessagingAccess(ref);
    if (access == MessagingAccess::signedOut) failSignedOut();
    if (access == MessagingAccess::noCompany) co_return QList<Conversation>();
    const auto source = ref.watch(messageDataSourceProvider());
    auto call = source->getConversations(ConversationType::external);
    co_return chat::withoutWebsiteChats(co_await std::move(call));
}

QCoro::Task<QList<Conversation>> LiveChatConversations::build(state::Ref& ref) {
    if (watchMessagingAccess(ref) != MessagingAccess::member) co_return QList<Conversation>();
    const auto source = ref.watch(messageDataSourceProvider());
    auto internalCall = liveChatHalf(source, ConversationType::internal);
    auto externalCall = liveChatHalf(source, ConversationType::external);
    const QList<Conversation> internal = co_await std::move(internalCall);
    const QList<Conversation> external = co_await std::move(externalCall);
    co_return chat::liveChatConversations(internal, external);
}

const state::AsyncNotifierProvider<ClientConversations> clientConversationsProvider(state::ProviderOptions{
    QStringLiteral("clientConversationsProvider"), true});
const state::AsyncNotifierProvider<TeamConversations> teamConversationsProvider(state::ProviderOptions{
    QStringLiteral("teamConversationsProvider"), true});
const state::AsyncNotifierProvider<ExternalConversations> externalConversationsProvider(
    state::ProviderOptions{QStringLiteral("externalConversationsProvider"), true});
const state::AsyncNotifierProvider<LiveChatConversations> liveChatConversationsProvider(
    state::ProviderOptions{QStringLiteral("liveChatConversationsProvider"), true});

}  // namespace hm
