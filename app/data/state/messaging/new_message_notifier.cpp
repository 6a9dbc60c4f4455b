#include "data/state/messaging/new_message_notifier.h"

#include <chrono>

#include "core/async/poller.h"
#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/message_datasource.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/conversation_list_rules.h"
#include "data/state/messaging/conversations_state.h"

namespace hm {

namespace {

std::function<void()>& websiteChatChime() {
    static std::function<void()> chime;
    return chime;
}

QCoro::Task<QList<Conversation>> watchedConversations(std::shared_ptr<MessageDataSource> source,
                                                      ConversationType type) {
    try {
        auto call = source->getConversations(type);
        co_return co_await std::move(call);
    } catch (...) {
        co_return QList<Conversation>();
    }
}

QCoro::Task<Poller::Answer> pollNewMessages(
    std::shared_ptr<MessageDataSource> source, std::function<bool()> signedIn,
    std::function<void(const QList<Conversation>&, const QList<Conversation>&)> check) {
    if (!signedIn()) co_return Poller::Answer{true, {}};
    auto internalCall = watchedConversations(source, ConversationType::internal);
    auto externalCall = watchedConversations(source, ConversationType::external);
    const QList<Conversation> internal = co_await std::move(internalCall);
    const QList<Conversation> external = co_await std::move(externalCall);
    co_return Poller::Answer{true, [check, internal, external] { check(internal, external); }};
}

}  // namespace

void NewMessageNotifier::setChime(std::function<void()> chime) {
    websiteChatChime() = std::move(chime);
}

NewMessageState NewMessageNotifier::build(state::Ref& ref) {
    life_.begin(ref);
    const auto source = ref.watch(messageDataSourceProvider());
    const std::weak_ptr<NewMessageNotifier> weak = weak_from_this();
    const quint64 mark = life_.mark();
    const auto signedIn = [weak] {
        const auto self = weak.lock();
        if (!self || !self->attached()) return false;
        const signin::AuthState auth = self->ref().read(authProvider);
        return auth.status == AuthStatus::authenticated && auth.user.has_value();
    };
    const auto check = [weak, mark](const QList<Conversation>& internal,
                                    const QList<Conversation>& external) {
        const auto self = weak.lock();
        if (self && self->attached() && self->life_.isCurrent(mark))
            self->checkConversations(internal, external);
    };
    // Every answer applies: each look compares against what the previous one recorded.
    auto poller = std::make_shared<Poller>(
        [source, signedIn, check] { return pollNewMessages(source, signedIn, check); },
        Poller::Options{QStringLiteral("NewMessageNotifier"), std::chrono::milliseconds(kPollIntervalMs),
                        std::chrono::milliseconds(120'000), true});
    poller->addWatcher();
    poller_ = poller;
    ref.onDispose([weakPoller = std::weak_ptr<Poller>(poller)] {
        if (const auto stopped = weakPoller.lock()) stopped->removeWatcher();
    });
    return NewMessageState{};
}

void NewMessageNotifier::checkConversations(const QList<Conversation>& internal,
                                            const QList<Conversation>& external) {
    const QList<Conversation> conversations = chat::uniqueById(internal + external);
    bool changed = conversations.size() != lastConversationCount_;
    lastConversationCount_ = conversations.size();
    for (const Conversation& conversation : conversations) {
        const Message* latest = chat::latestMessageOf(conversation);
        if (!latest) continue;
        const auto seen = lastMessageIds_.constFind(conversation.id);
        if (seen != lastMessageIds_.constEnd() && *seen != latest->id) {
            changed = true;
            if (!latest->isMine && activeConversationId != conversation.id) {
                IncomingMessage incoming;
                incoming.message = *latest;
                incoming.senderName = conversation.otherUser      ? conversation.otherUser->name
                                      : conversation.otherCompany ? conversation.otherCompany->name
                                                                  : QStringLiteral("Unknown");
                incoming.senderAvatarUrl = conversation.otherUser && conversation.otherUser->avatar
                                               ? conversation.otherUser->avatar
                                           : conversation.otherCompany ? conversation.otherCompany->logo
                                                                       : std::nullopt;
                incoming.conversationId = conversation.id;
                incoming.source = conversation.source.value_or(ConversationSource::app);
                announce(incoming);
            }
        }
        lastMessageIds_.insert(conversation.id, latest->id);
    }
    if (changed && attached()) {
        ref().invalidate(internalConversationsProvider);
        ref().invalidate(externalConversationsProvider);
        ref().invalidate(liveChatConversationsProvider);
    }
}

void NewMessageNotifier::announce(const IncomingMessage& incoming) {
    // A visitor on the website waits for an answer: their message chimes even over another banner.
    if (incoming.source == ConversationSource::widgetChat && websiteChatChime()) websiteChatChime()();
    if (state().showBanner) return;
    setState(NewMessageState{incoming, true});
}

void NewMessageNotifier::dismissNotification() {
    setState(NewMessageState{});
}

const state::NotifierProvider<NewMessageNotifier> newMessageProvider(state::ProviderOptions{
    QStringLiteral("newMessageProvider"), false});

const UserScopedRegistration newMessageRegistration(newMessageProvider);

}  // namespace hm
