#include "data/state/time_clock/time_entry_holders.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/time_entry_datasource.h"
#include "data/state/time_clock/time_entry_status_state.h"

namespace hm {

const state::FutureProvider<QList<TimeEntry>> pendingTimeEntryReviewsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<TimeEntry>> {
        const std::shared_ptr<TimeEntryDatasource> source = ref.watch(timeEntryDatasourceProvider());
        co_return co_await source->getPendingReviews();
    },
    state::ProviderOptions{QStringLiteral("pendingTimeEntryReviewsProvider"), true});

const state::FutureProviderFamily<QList<TimeEntrySummaryItem>, TimeEntrySummaryKey> timeEntrySummaryProvider(
    [](state::Ref& ref, const TimeEntrySummaryKey& key) -> QCoro::Task<QList<TimeEntrySummaryItem>> {
        const std::shared_ptr<TimeEntryDatasource> source = ref.watch(timeEntryDatasourceProvider());
        co_return co_await source->getSummary(key.from, key.to);
    },
    state::ProviderOptions{QStringLiteral("timeEntrySummaryProvider"), true});

const state::FutureProviderFamily<WholeList<TimeEntry>, TimeEntryListKey> timeEntryListProvider(
    [](state::Ref& ref, const TimeEntryListKey& key) -> QCoro::Task<WholeList<TimeEntry>> {
        const std::shared_ptr<TimeEntryDatasource> source = ref.watch(timeEntryDatasourceProvider());
        co_return co_await source->getTimeEntries(key.from, key.to, key.userId);
    },
    state::ProviderOptions{QStringLiteral("timeEntryListProvider"), true});

const state::FutureProvider<QMap<QString, TeamMemberClockStatus>> teamClockStatusProvider(
    [](state::Ref& ref) -> QCoro::Task<QMap<QString, TeamMemberClockStatus>> {
        const std::shared_ptr<TimeEntryDatasource> source = ref.watch(timeEntryDatasourceProvider());
        const QList<TeamMemberClockStatus> rows = co_await source->getTeamStatus();
        QMap<QString, TeamMemberClockStatus> byUser;
        for (const TeamMemberClockStatus& row : rows) byUser.insert(row.userId, row);
        co_return byUser;
    },
    state::ProviderOptions{QStringLiteral("teamClockStatusProvider"), true});

void invalidateTimeClockAfterPunch(state::ProviderContainer& container, bool summaries) {
    container.invalidate(timeEntryStatusProvider);
    for (const auto& member : timeEntryListProvider.liveMembers()) container.invalidate(member);
    if (!summaries) return;
    for (const auto& member : timeEntrySummaryProvider.liveMembers()) container.invalidate(member);
}

namespace {
const UserScopedRegistration timeEntryListRegistration(timeEntryListProvider);
const UserScopedRegistration timeEntrySummaryRegistration(timeEntrySummaryProvider);
const UserScopedRegistration pendingTimeEntryReviewsRegistration(pendingTimeEntryReviewsProvider);
}  // namespace

}  // namespace hm
