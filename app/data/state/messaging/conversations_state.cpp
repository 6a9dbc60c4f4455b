#include "data/state/messaging/conversations_state.h"

#include "core/log/debug_console.h"
#include "core/state/ref.h"
#include "core/state/settled_value.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/message_datasource.h"
#include "data/state/crm/holder_life.h"
#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/conversation_list_rules.h"
#include "data/state/messaging/pending_message_store.h"

namespace hm {

namespace {

// The loaded list of another holder; its failure is this holder's failure.
template <class P>
QCoro::Task<QList<Conversation>> awaitConversationList(state::Ref& ref, const P& provider) {
    state::AsyncValue<QList<Conversation>> list = ref.watch(provider);
    if (list.isLoading()) list = co_await state::settledValue(ref.container(), provider);
    if (list.hasError()) std::rethrow_exception(list.error());
    co_return list.value();
}

template <class P>
QCoro::Task<qint64> unreadOfList(state::Ref& ref, const P& provider, QString failurePrefix) {
    std::exception_ptr failure;
    try {
        auto list = awaitConversationList(ref, provider);
        co_return chat::unreadSum(co_await std::move(list));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failurePrefix.isEmpty()) logFailure(failurePrefix, failure);
    co_return 0;
}

QCoro::Task<QList<Conversation>> companyConversations(state::Ref& ref, std::optional<ConversationType> type,
                                                      bool archived) {
    const MessagingAccess access = watchMessagingAccess(ref);
    if (access == MessagingAccess::signedOut) failSignedOut();
    if (access == MessagingAccess::noCompany) co_return QList<Conversation>();
    const auto source = ref.watch(messageDataSourceProvider());
    auto call = source->getConversations(type, archived);
    co_return co_await std::move(call);
}

}  // namespace

const state::FutureProvider<QList<Conversation>> internalConversationsProvider(
    [](state::Ref& ref) { return companyConversations(ref, ConversationType::internal, false); },
    state::ProviderOptions{QStringLiteral("internalConversationsProvider"), true});

const state::FutureProvider<QList<Conversation>> archivedConversationsProvider(
    [](state::Ref& ref) { return companyConversations(ref, std::nullopt, true); },
    state::ProviderOptions{QStringLiteral("archivedConversationsProvider"), true});

const state::FutureProvider<QList<Conversation>> allConversationsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<Conversation>> {
        if (watchMessagingAccess(ref) == MessagingAccess::signedOut) failSignedOut();
        auto internalCall = awaitConversationList(ref, internalConversationsProvider);
        auto liveCall = awaitConversationList(ref, liveChatConversationsProvider);
        auto externalCall = awaitConversationList(ref, externalConversationsProvider);
        const QList<Conversation> internal = co_await std::move(internalCall);
        const QList<Conversation> live = co_await std::move(liveCall);
        const QList<Conversation> external = co_await std::move(externalCall);
        co_return chat::allConversations(internal, live, external);
    },
    state::ProviderOptions{QStringLiteral("allConversationsProvider"), true});

const state::FutureProviderFamily<std::optional<Conversation>, QString> conversationDetailProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<std::optional<Conversation>> {
        const MessagingAccess access = watchMessagingAccess(ref);
        if (access == MessagingAccess::signedOut) failSignedOut();
        const auto source = ref.watch(messageDataSourceProvider());
        auto call = source->getConversations();
        const QList<Conversation> conversations = co_await std::move(call);
        for (const Conversation& conversation : conversations) {
            if (conversation.id == id) co_return conversation;
        }
        co_return std::nullopt;
    },
    state::ProviderOptions{QStringLiteral("conversationDetailProvider"), true});

const state::FutureProvider<qint64> allUnreadCountProvider(
    [](state::Ref& ref) { return unreadOfList(ref, allConversationsProvider, QString()); },
    state::ProviderOptions{QStringLiteral("allUnreadCountProvider"), true});
const state::FutureProvider<qint64> clientUnreadCountProvider(
    [](state::Ref& ref) { return unreadOfList(ref, clientConversationsProvider, QString()); },
    state::ProviderOptions{QStringLiteral("clientUnreadCountProvider"), true});
const state::FutureProvider<qint64> teamUnreadCountProvider(
    [](state::Ref& ref) { return unreadOfList(ref, teamConversationsProvider, QString()); },
    state::ProviderOptions{QStringLiteral("teamUnreadCountProvider"), true});
const state::FutureProvider<qint64> externalUnreadCountProvider(
    [](state::Ref& ref) {
        return unreadOfList(ref, externalConversationsProvider,
                            QStringLiteral("ExternalUnreadCount: Error fetching count: "));
    },
    state::ProviderOptions{QStringLiteral("externalUnreadCountProvider"), true});
const state::FutureProvider<qint64> liveChatUnreadCountProvider(
    [](state::Ref& ref) { return unreadOfList(ref, liveChatConversationsProvider, QString()); },
    state::ProviderOptions{QStringLiteral("liveChatUnreadCountProvider"), true});

const state::FutureProvider<qint64> internalUnreadCountProvider(
    [](state::Ref& ref) -> QCoro::Task<qint64> {
        if (watchMessagingAccess(ref) != MessagingAccess::member) co_return 0;
        const auto source = ref.watch(messageDataSourceProvider());
        std::exception_ptr failure;
        try {
            auto call = source->getUnreadCount(ConversationType::internal);
            co_return co_await std::move(call);
        } catch (...) {
            failure = std::current_exception();
        }
        logFailure(QStringLiteral("InternalUnreadCount: Error fetching count: "), failure);
        co_return 0;
    },
    state::ProviderOptions{QStringLiteral("internalUnreadCountProvider"), true});

const UserScopedRegistration internalConversationsRegistration(internalConversationsProvider);
const UserScopedRegistration externalConversationsRegistration(externalConversationsProvider);
// The unsent messages of every chat belong to the user who wrote them: they go with the session.
const UserScopedRegistration pendingMessagesRegistration(QStringLiteral("conversationsProvider"),
                                                         [](state::ProviderContainer&) {
                                                             PendingMessageStore::clear();
                                                         });

}  // namespace hm
