#include "data/state/messaging/typing_status_state.h"

#include <chrono>

#include "core/async/poller.h"
#include "core/log/debug_console.h"
#include "core/state/ref.h"
#include "core/time/clock.h"

namespace hm {

namespace {

QCoro::Task<Poller::Answer> pollTypingStatus(std::shared_ptr<MessageDataSource> source, QString key,
                                             bool projectChat,
                                             std::function<void(const TypingState&)> publish) {
    TypingState typing;
    try {
        auto call = projectChat ? source->getProjectTypingStatus(key) : source->getTypingStatus(key);
        typing = co_await std::move(call);
    } catch (...) {
        co_return Poller::Answer{false, {}};
    }
    co_return Poller::Answer{true, [publish, typing] { publish(typing); }};
}

QCoro::Task<void> sendTypingQuietly(std::shared_ptr<MessageDataSource> source, QString key,
                                    bool projectChat) {
    try {
        auto call = projectChat ? source->sendProjectTypingStatus(key) : source->sendTypingStatus(key);
        co_await std::move(call);
    } catch (...) {
        // The signal is a courtesy; the next keystrokes send another.
    }
}

std::shared_ptr<TypingSignal> typingSignalFor(state::Ref& ref, const QString& key, bool projectChat) {
    const auto source = ref.watch(messageDataSourceProvider());
    if (!projectChat) debugPrint(QStringLiteral("SendTypingStatus: Initialized for ") + key);
    auto signal = std::make_shared<TypingSignal>([source, key, projectChat] {
        if (!projectChat) debugPrint(QStringLiteral("SendTypingStatus: Sending typing status"));
        sendTypingQuietly(source, key, projectChat);
    });
    ref.onDispose([weak = std::weak_ptr<TypingSignal>(signal)] {
        if (const auto stopped = weak.lock()) stopped->cancel();
    });
    return signal;
}

}  // namespace

TypingState TypingStatus::build(state::Ref& ref) {
    life_.begin(ref);
    const auto source = ref.watch(messageDataSourceProvider());
    const std::weak_ptr<TypingStatus> weak = weak_from_this();
    const quint64 mark = life_.mark();
    const auto publish = [weak, mark](const TypingState& next) {
        if (const auto self = weak.lock()) self->publishPolled(mark, next);
    };
    auto poller = std::make_shared<Poller>(
        [source, key = key_, projectChat = projectChat_, publish] {
            return pollTypingStatus(source, key, projectChat, publish);
        },
        Poller::Options{QStringLiteral("TypingStatus"), std::chrono::milliseconds(kPollIntervalMs),
                        std::chrono::milliseconds(60'000), false});
    poller->addWatcher();
    poller_ = poller;
    ref.onDispose([weakPoller = std::weak_ptr<Poller>(poller)] {
        if (const auto stopped = weakPoller.lock()) stopped->removeWatcher();
    });
    return TypingState{};
}

void TypingStatus::publishPolled(quint64 mark, const TypingState& next) {
    if (!attached() || !life_.isCurrent(mark)) return;
    const TypingState& current = state();
    const bool changed = projectChat_
                             ? (current.isTyping != next.isTyping || current.userName != next.userName)
                             : current.isTyping != next.isTyping;
    if (changed) setState(next);
}

TypingSignal::TypingSignal(std::function<void()> send, QObject* parent)
    : QObject(parent), send_(std::move(send)) {
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, &TypingSignal::fire);
}

void TypingSignal::onTextChanged() {
    if (lastSentAtMs_) {
        const qint64 wholeSeconds = (Clock::instance().elapsedMs() - *lastSentAtMs_) / 1000;
        if (wholeSeconds <= 1) return;
    }
    debounce_.start();
}

void TypingSignal::fire() {
    debounce_.stop();
    lastSentAtMs_ = Clock::instance().elapsedMs();
    if (send_) send_();
}

const state::NotifierProviderFamily<TypingStatus, QString> typingStatusProvider(
    [](const QString& key) { return std::make_shared<TypingStatus>(key, false); },
    state::ProviderOptions{QStringLiteral("typingStatusProvider"), true});
const state::NotifierProviderFamily<TypingStatus, QString> projectTypingStatusProvider(
    [](const QString& key) { return std::make_shared<TypingStatus>(key, true); },
    state::ProviderOptions{QStringLiteral("projectTypingStatusProvider"), true});

const state::ProviderFamily<std::shared_ptr<TypingSignal>, QString> sendTypingStatusProvider(
    [](state::Ref& ref, const QString& key) { return typingSignalFor(ref, key, false); },
    state::ProviderOptions{QStringLiteral("sendTypingStatusProvider"), true});
const state::ProviderFamily<std::shared_ptr<TypingSignal>, QString> sendProjectTypingStatusProvider(
    [](state::Ref& ref, const QString& key) { return typingSignalFor(ref, key, true); },
    state::ProviderOptions{QStringLiteral("sendProjectTypingStatusProvider"), true});

}  // namespace hm
