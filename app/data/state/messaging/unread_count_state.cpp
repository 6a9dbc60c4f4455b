#include "data/state/messaging/unread_count_state.h"

#include <QTimer>

#include "core/state/ref.h"
#include "data/datasources/message_datasource.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {

QCoro::Task<qint64> UnreadCount::build(state::Ref& ref) {
    const signin::AuthState auth = ref.watch(authProvider);
    life_.begin(ref);
    source_.reset();
    if (!auth.user || !auth.user->company) co_return 0;
    const AuthCompany& company = *auth.user->company;
    if (company.userPermissions && !company.hasPermission(QStringLiteral("messages.view"))) co_return 0;
    source_ = ref.watch(messageDataSourceProvider());

    auto timer = std::make_shared<QTimer>();
    timer->setInterval(kPollIntervalMs);
    const std::weak_ptr<UnreadCount> weak = weak_from_this();
    const quint64 mark = life_.mark();
    QObject::connect(timer.get(), &QTimer::timeout, [weak, mark] {
        if (const auto self = weak.lock()) self->poll(mark);
    });
    timer->start();
    ref.onDispose([timer] { timer->stop(); });

    const std::shared_ptr<MessageDataSource> source = source_;
    co_return co_await fetchCount(source);
}

QCoro::Task<> UnreadCount::refresh() {
    const auto self = shared_from_this();
    const quint64 mark = life_.mark();
    setLoading();
    const std::shared_ptr<MessageDataSource> source = source_;
    qint64 count = 0;
    if (source) count = co_await fetchCount(source);
    if (attached() && life_.isCurrent(mark)) setData(count);
}

QCoro::Task<> UnreadCount::poll(quint64 mark) {
    const auto self = shared_from_this();
    if (!life_.isCurrent(mark) || !source_) co_return;
    const std::shared_ptr<MessageDataSource> source = source_;
    const qint64 count = co_await fetchCount(source);
    // setData tells the watchers only when the count changed.
    if (attached() && life_.isCurrent(mark)) setData(count);
}

QCoro::Task<qint64> UnreadCount::fetchCount(std::shared_ptr<MessageDataSource> source) {
    std::exception_ptr failure;
    try {
        auto call = source->getUnreadCount();
        co_return co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(QStringLiteral("UnreadCount: Error fetching count: "), failure);
    co_return 0;
}

const state::AsyncNotifierProvider<UnreadCount> unreadCountProvider(state::ProviderOptions{
    QStringLiteral("unreadCountProvider"), true});

}  // namespace hm
