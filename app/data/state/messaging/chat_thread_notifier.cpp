#include "data/state/messaging/chat_thread_notifier.h"

#include <QFile>
#include <chrono>
#include <stdexcept>

#include "core/async/poller.h"
#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/state/ref.h"
#include "core/time/clock.h"
#include "data/datasources/message_datasource.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/chat_thread_rules.h"
#include "data/state/messaging/messaging_access.h"
#include "data/state/messaging/pending_message_store.h"

namespace hm {

namespace {

QString signedInUserId(const signin::AuthState& auth) {
    if (auth.status != AuthStatus::authenticated || !auth.user) return QString();
    return auth.user->id;
}

QCoro::Task<Poller::Answer> pollChatThread(std::weak_ptr<ChatThreadNotifier> weak,
                                           std::function<QCoro::Task<QList<Message>>()> fetch,
                                           std::function<void(const QList<Message>&)> apply) {
    if (weak.expired()) co_return Poller::Answer{true, {}};
    QList<Message> fetched;
    try {
        auto call = fetch();
        fetched = co_await std::move(call);
    } catch (...) {
        co_return Poller::Answer{false, {}};
    }
    co_return Poller::Answer{true, [apply, fetched] { apply(fetched); }};
}

QCoro::Task<QList<Message>> noChatMessages() {
    co_return QList<Message>();
}

}  // namespace

ChatThreadNotifier::~ChatThreadNotifier() = default;

ChatThreadState ChatThreadNotifier::build(state::Ref& ref) {
    const signin::AuthState auth = ref.watch(authProvider);
    life_.begin(ref);
    poller_.reset();
    source_ = ref.watch(messageDataSourceProvider());
    userId_ = signedInUserId(auth);
    if (userId_.isEmpty()) PendingMessageStore::clear();

    ChatThreadState initial;
    initial.messages = userId_.isEmpty() ? QList<Message>() : PendingMessageStore::messages(threadKey());

    const quint64 mark = life_.mark();
    const std::weak_ptr<ChatThreadNotifier> weak = weak_from_this();
    const std::shared_ptr<MessageDataSource> source = source_;
    const QString key = key_;
    const auto fetch = [weak, source, key]() -> QCoro::Task<QList<Message>> {
        const auto self = weak.lock();
        if (!self) return noChatMessages();
        return self->fetch(source, key);
    };
    const auto apply = [weak, mark](const QList<Message>& fetched) {
        if (const auto self = weak.lock()) self->applyPolled(mark, fetched);
    };
    auto poller = std::make_shared<Poller>(
        [weak, fetch, apply] { return pollChatThread(weak, fetch, apply); },
        Poller::Options{QStringLiteral("ChatMessages"), std::chrono::milliseconds(kPollIntervalMs),
                        std::chrono::milliseconds(kMaxPollDelayMs), false});
    poller_ = poller;
    if (!userId_.isEmpty()) poller->addWatcher();
    ref.onDispose([weakPoller = std::weak_ptr<Poller>(poller)] {
        if (const auto stopped = weakPoller.lock()) {
            if (stopped->watchers() > 0) stopped->removeWatcher();
        }
    });

    if (userId_.isEmpty()) {
        if (reportsSignedOut()) initial.loadError = QStringLiteral("Not authenticated");
        return initial;
    }
    // The first load starts after build has returned, so its answer finds the state in place.
    QMetaObject::invokeMethod(
        poller.get(),
        [weak, mark] {
            if (const auto self = weak.lock()) self->load(mark);
        },
        Qt::QueuedConnection);
    return initial;
}

QCoro::Task<void> ChatThreadNotifier::load(quint64 mark) {
    const auto self = shared_from_this();
    if (!attached() || !life_.isCurrent(mark)) co_return;
    const std::shared_ptr<Poller> poller = poller_;
    const quint64 stamp = poller->issue();
    logLoading();
    QList<Message> fetched;
    std::exception_ptr failure;
    try {
        auto call = fetch(source_, key_);
        fetched = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!attached() || !life_.isCurrent(mark)) co_return;
    if (failure) {
        const QString text = friendlyErrorMessage(failure);
        logLoadFailure(text);
        ChatThreadState next = state();
        next.isLoaded = true;
        next.loadError = text;
        setState(std::move(next));
        co_return;
    }
    logLoaded(fetched.size());
    // A send confirmed while this load was under way has the newer list: keep what the state has then.
    if (!poller->accept(stamp)) {
        ChatThreadState next = state();
        next.isLoaded = true;
        next.loadError.reset();
        setState(std::move(next));
        co_return;
    }
    ChatThreadState next = state();
    next.messages = chat::mergeWithPending(next.messages, fetched);
    next.isLoaded = true;
    next.loadError.reset();
    setState(std::move(next));
}

QCoro::Task<void> ChatThreadNotifier::refresh() {
    const auto self = shared_from_this();
    if (!attached()) co_return;
    if (userId_.isEmpty()) {
        failSignedOut();
    }
    ChatThreadState cleared = state();
    cleared.loadError.reset();
    setState(std::move(cleared));
    auto reload = load(life_.mark());
    co_await std::move(reload);
}

void ChatThreadNotifier::applyPolled(quint64 mark, const QList<Message>& fetched) {
    if (!attached() || !life_.isCurrent(mark) || userId_.isEmpty()) return;
    const QList<Message> merged = chat::mergeWithPending(state().messages, fetched);
    if (!chat::threadChanged(state().messages, merged)) return;
    ChatThreadState next = state();
    next.messages = merged;
    setState(std::move(next));
}

Message ChatThreadNotifier::temporaryMessage(QString content, MessageType type) const {
    Message message;
    message.id = chat::newTemporaryMessageId(Clock::instance().now().toMSecsSinceEpoch());
    message.conversationId = temporaryConversationId();
    message.senderUserId = userId_;
    message.content = std::move(content);
    message.type = type;
    message.isMine = true;
    message.createdAt = DateTime::fromQDateTime(Clock::instance().now().toLocalTime());
    message.sendStatus = MessageSendStatus::sending;
    return message;
}

QString ChatThreadNotifier::threadKey() const {
    return userId_ + QLatin1Char('|') + kind() + QLatin1Char('|') + key_;
}

void ChatThreadNotifier::publishMessages(QList<Message> messages) {
    PendingMessageStore::keep(threadKey(), messages);
    ChatThreadState next = state();
    next.messages = std::move(messages);
    setState(std::move(next));
}

QCoro::Task<void> ChatThreadNotifier::sendMessage(QString content,
                                                  std::optional<std::vector<qint64>> mentionedUserIds,
                                                  std::optional<RepliedMessage> repliedTo,
                                                  std::optional<QString> repliedToId) {
    if (userId_.isEmpty() || !attached()) {
        failSignedOutSending();
    }
    Message temporary = temporaryMessage(content, MessageType::text);
    temporary.repliedTo = std::move(repliedTo);
    temporary.repliedToId = repliedToId;
    if (mentionedUserIds && mentionedUserIds->empty()) mentionedUserIds.reset();
    const auto self = shared_from_this();
    const std::shared_ptr<MessageDataSource> source = source_;
    std::function<QCoro::Task<Message>()> request = [self, source, key = key_, content, mentionedUserIds,
                                                     repliedToId] {
        return self->postText(source, key, content, mentionedUserIds, repliedToId);
    };
    auto call = send(temporary, std::move(request));
    co_await std::move(call);
}

QCoro::Task<void> ChatThreadNotifier::sendImageMessage(QString filePath) {
    if (userId_.isEmpty() || !attached()) {
        failSignedOutSending();
    }
    Message temporary = temporaryMessage(QString(), MessageType::image);
    temporary.localMediaPath = filePath;
    const auto self = shared_from_this();
    const std::shared_ptr<MessageDataSource> source = source_;
    std::function<QCoro::Task<Message>()> request = [self, source, key = key_, filePath] {
        return self->postMedia(source, key, filePath, QStringLiteral("image"), std::nullopt, std::nullopt);
    };
    auto call = send(temporary, std::move(request));
    co_await std::move(call);
}

QCoro::Task<void> ChatThreadNotifier::sendAudioMessage(QString filePath, int seconds) {
    if (userId_.isEmpty() || !attached()) {
        failSignedOutSending();
    }
    Message temporary = temporaryMessage(QString(), MessageType::audio);
    temporary.localMediaPath = filePath;
    temporary.mediaDuration = seconds;
    const auto self = shared_from_this();
    const std::shared_ptr<MessageDataSource> source = source_;
    std::function<QCoro::Task<Message>()> request = [self, source, key = key_, filePath, seconds] {
        return self->postMedia(source, key, filePath, QStringLiteral("audio"), std::nullopt, seconds);
    };
    auto call = send(temporary, std::move(request));
    co_await std::move(call);
}

QCoro::Task<void> ChatThreadNotifier::retryMessage(QString messageId) {
    const auto self = shared_from_this();
    if (!attached()) co_return;
    const QList<Message>& current = state().messages;
    const auto found = std::find_if(current.begin(), current.end(),
                                    [&](const Message& message) { return message.id == messageId; });
    if (found == current.end()) throw std::runtime_error("Message not found");
    const Message failed = *found;
    if (failed.sendStatus != MessageSendStatus::failed) co_return;

    const std::shared_ptr<MessageDataSource> source = source_;
    if (failed.type == MessageType::text) {
        publishMessages(chat::withSendStatus(state().messages, messageId, MessageSendStatus::sending));
        std::function<QCoro::Task<Message>()> request = [self, source, key = key_, content = failed.content] {
            return self->postText(source, key, content, std::nullopt, std::nullopt);
        };
        auto call = send(failed, std::move(request));
        co_await std::move(call);
        co_return;
    }
    if (!failed.localMediaPath) {
        QList<Message> remaining = state().messages;
        remaining.removeIf([&](const Message& message) { return message.id == messageId; });
        publishMessages(std::move(remaining));
        co_return;
    }
    publishMessages(chat::withSendStatus(state().messages, messageId, MessageSendStatus::sending));
    const QString type = enumJsonText(failed.type);
    const std::optional<QString> content = textOrNone(failed.content);
    const std::optional<int> seconds =
        failed.mediaDuration ? std::optional<int>(int(*failed.mediaDuration)) : std::nullopt;
    std::function<QCoro::Task<Message>()> request = [self, source, key = key_, path = *failed.localMediaPath,
                                                     type, content, seconds] {
        return self->postMedia(source, key, path, type, content, seconds);
    };
    auto call = send(failed, std::move(request));
    co_await std::move(call);
}

QCoro::Task<void> ChatThreadNotifier::send(Message temporary, std::function<QCoro::Task<Message>()> request) {
    const auto self = shared_from_this();
    const QString thread = threadKey();
    const quint64 mark = life_.mark();
    const bool retry = std::any_of(state().messages.begin(), state().messages.end(),
                                   [&](const Message& message) { return message.id == temporary.id; });
    if (!retry) {
        QList<Message> next = state().messages;
        next << temporary;
        publishMessages(std::move(next));
    }
    std::optional<Message> stored;
    try {
        auto call = request();
        stored = co_await std::move(call);
    } catch (...) {
        debugPrint(QStringLiteral("ChatMessages: send failed for ") + temporary.id);
    }
    const bool current = attached() && life_.isCurrent(mark);
    if (stored) {
        // The voice note was only a copy for sending; the backend has it now.
        if (temporary.type == MessageType::audio && temporary.localMediaPath)
            QFile::remove(*temporary.localMediaPath);
        PendingMessageStore::update(thread, [&](QList<Message> pending) {
            return chat::confirmPending(pending, temporary.id, *stored);
        });
        if (current) confirm(temporary.id, *stored);
    } else {
        PendingMessageStore::update(thread, [&](QList<Message> pending) {
            return chat::withSendStatus(pending, temporary.id, MessageSendStatus::failed);
        });
        if (current) markFailed(temporary.id);
    }
}

void ChatThreadNotifier::confirm(const QString& temporaryId, const Message& stored) {
    // Polls asked before this answer do not know the message yet and would hide it until the next one.
    if (poller_) poller_->accept(poller_->issue());
    publishMessages(chat::confirmPending(state().messages, temporaryId, stored));
}

void ChatThreadNotifier::markFailed(const QString& temporaryId) {
    publishMessages(chat::withSendStatus(state().messages, temporaryId, MessageSendStatus::failed));
}

}  // namespace hm
