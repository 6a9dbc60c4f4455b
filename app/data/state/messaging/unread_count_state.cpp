#include "data/state/messaging/unread_count_state.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/async/poller.h"
#include "core/state/ref.h"
#include "data/datasources/message_datasource.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {
namespace {

// The count, or nothing (with the debug line) when the read failed.
QCoro::Task<std::optional<qint64>> readUnreadCount(std::shared_ptr<MessageDataSource> source) {
    std::exception_ptr failure;
    try {
        auto call = source->getUnreadCount();
        co_return co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(QStringLiteral("UnreadCount: Error fetching count: "), failure);
    co_return std::nullopt;
}

QCoro::Task<Poller::Answer> pollUnreadCount(std::shared_ptr<MessageDataSource> source,
                                            std::function<void(qint64)> publish) {
    const std::optional<qint64> count = co_await readUnreadCount(std::move(source));
    co_return Poller::Answer{count.has_value(), [publish, value = count.value_or(0)] { publish(value); }};
}

}  // namespace

QCoro::Task<qint64> UnreadCount::build(state::Ref& ref) {
    const signin::AuthState auth = ref.watch(authProvider);
    life_.begin(ref);
    source_.reset();
    poller_.reset();
    if (!auth.user || !auth.user->company) co_return 0;
    const AuthCompany& company = *auth.user->company;
    if (company.userPermissions && !company.hasPermission(QStringLiteral("messages.view"))) co_return 0;
    source_ = ref.watch(messageDataSourceProvider());

    const std::weak_ptr<UnreadCount> weak = weak_from_this();
    const quint64 mark = life_.mark();
    const std::shared_ptr<MessageDataSource> source = source_;
    const auto publish = [weak, mark](qint64 count) {
        if (const auto self = weak.lock()) self->publishPolled(mark, count);
    };
    // This build reads the first count itself; the poll takes over one interval later.
    auto poller = std::make_shared<Poller>(
        [source, publish] { return pollUnreadCount(source, publish); },
        Poller::Options{QStringLiteral("UnreadCount"), std::chrono::milliseconds(kPollIntervalMs),
                        std::chrono::milliseconds(kMaxPollDelayMs), false});
    // The holder lives only while a view watches it: that is the poll's one watcher.
    poller->addWatcher();
    poller_ = poller;
    ref.onDispose([weakPoller = std::weak_ptr<Poller>(poller)] {
        if (const auto stopped = weakPoller.lock()) stopped->removeWatcher();
    });

    const quint64 stamp = poller->issue();
    const qint64 count = co_await fetchCount(source);
    poller->accept(stamp);
    co_return count;
}

QCoro::Task<> UnreadCount::refresh() {
    const auto self = shared_from_this();
    const quint64 mark = life_.mark();
    setLoading();
    const std::shared_ptr<MessageDataSource> source = source_;
    const std::shared_ptr<Poller> poller = poller_;
    const quint64 stamp = poller ? poller->issue() : 0;
    qint64 count = 0;
    if (source) count = co_await fetchCount(source);
    // A poll asked after this refresh and answered first has the newer count.
    if (poller && !poller->accept(stamp)) co_return;
    if (attached() && life_.isCurrent(mark)) setData(count);
}

void UnreadCount::decrementBy(qint64 count) {
    if (count <= 0 || !attached()) return;
    const qint64* current = state().valueOrNull();
    setData(std::max<qint64>(0, (current ? *current : 0) - count));
}

void UnreadCount::publishPolled(quint64 mark, qint64 count) {
    // setData tells the watchers only when the count changed.
    if (attached() && life_.isCurrent(mark)) setData(count);
}

QCoro::Task<qint64> UnreadCount::fetchCount(std::shared_ptr<MessageDataSource> source) {
    const std::optional<qint64> count = co_await readUnreadCount(std::move(source));
    co_return count.value_or(0);
}

const state::AsyncNotifierProvider<UnreadCount> unreadCountProvider(state::ProviderOptions{
    QStringLiteral("unreadCountProvider"), true});

}  // namespace hm
