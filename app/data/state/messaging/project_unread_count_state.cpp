#include "data/state/messaging/project_unread_count_state.h"

#include <chrono>
#include <optional>

#include "core/async/poller.h"
#include "core/state/ref.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {

namespace {

QCoro::Task<std::optional<ProjectUnreadCounts>> readProjectUnread(std::shared_ptr<MessageDataSource> source,
                                                                  QString projectId) {
    std::exception_ptr failure;
    try {
        auto call = source->getProjectUnreadCount(std::move(projectId));
        co_return co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(QStringLiteral("ProjectUnreadCount: Error fetching count: "), failure);
    co_return std::nullopt;
}

QCoro::Task<Poller::Answer> pollProjectUnread(std::shared_ptr<MessageDataSource> source, QString projectId,
                                              std::function<void(const ProjectUnreadCounts&)> publish) {
    const std::optional<ProjectUnreadCounts> counts =
        co_await readProjectUnread(std::move(source), projectId);
    co_return Poller::Answer{counts.has_value(),
                             [publish, value = counts.value_or(ProjectUnreadCounts{})] { publish(value); }};
}

}  // namespace

QCoro::Task<ProjectUnreadCounts> ProjectUnreadCount::build(state::Ref& ref) {
    const signin::AuthState auth = ref.watch(authProvider);
    life_.begin(ref);
    poller_.reset();
    if (auth.status != AuthStatus::authenticated || !auth.user) co_return ProjectUnreadCounts{};
    const auto source = ref.watch(messageDataSourceProvider());
    const std::weak_ptr<ProjectUnreadCount> weak = weak_from_this();
    const quint64 mark = life_.mark();
    const auto publish = [weak, mark](const ProjectUnreadCounts& counts) {
        if (const auto self = weak.lock()) self->publishPolled(mark, counts);
    };
    auto poller = std::make_shared<Poller>(
        [source, projectId = projectId_, publish] { return pollProjectUnread(source, projectId, publish); },
        Poller::Options{QStringLiteral("ProjectUnreadCount"), std::chrono::milliseconds(kPollIntervalMs),
                        std::chrono::milliseconds(kMaxPollDelayMs), false});
    poller->addWatcher();
    poller_ = poller;
    ref.onDispose([weakPoller = std::weak_ptr<Poller>(poller)] {
        if (const auto stopped = weakPoller.lock()) stopped->removeWatcher();
    });
    const quint64 stamp = poller->issue();
    const std::optional<ProjectUnreadCounts> counts = co_await readProjectUnread(source, projectId_);
    poller->accept(stamp);
    co_return counts.value_or(ProjectUnreadCounts{});
}

void ProjectUnreadCount::publishPolled(quint64 mark, const ProjectUnreadCounts& counts) {
    if (!attached() || !life_.isCurrent(mark)) return;
    const ProjectUnreadCounts* current = state().valueOrNull();
    // The total alone is not worth a repaint of the chat tabs.
    if (current && current->client == counts.client && current->team == counts.team) return;
    setData(counts);
}

const state::AsyncNotifierProviderFamily<ProjectUnreadCount, QString> projectUnreadCountProvider(
    state::ProviderOptions{QStringLiteral("projectUnreadCountProvider"), true});

}  // namespace hm
