#include "presentation/features/today/today_feed.h"

#include <QTimer>

#include "core/config/features.h"
#include "core/state/provider_container.h"
#include "core/time/clock.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/dashboard/dashboard_summary_state.h"
#include "data/state/messaging/unread_count_state.h"
#include "data/state/scheduling/calendar_activities_state.h"
#include "data/state/scheduling/today_job_tasks_state.h"
#include "data/state/time_clock/time_entry_status_state.h"
#include "presentation/shared/state/user_settings_state.h"

namespace hm {
namespace {

// `object[key]` in its text form; missing or null shows as nothing.
QString textAt(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    return JsonReader::textForm(*found);
}

bool onTheClock(const TimeEntryStatus& status) {
    // A break is part of the shift: the user clocks out from it, not in.
    return status.isCheckedIn || status.isOnBreak;
}

}  // namespace

TodayFeed::TodayFeed(state::ProviderContainer* container, std::function<void()> changed, QObject* parent)
    : QObject(parent), container_(container), changed_(std::move(changed)), coalesce_(new QTimer(this)) {
    coalesce_->setSingleShot(true);
    coalesce_->setInterval(0);
    connect(coalesce_, &QTimer::timeout, this, [this] {
        if (changed_) changed_();
    });
}

TodayFeed::~TodayFeed() = default;

template <class P>
void TodayFeed::watch(const QString& key, const P& provider) {
    needed_.append(key);
    if (watches_.count(key)) return;
    watches_.emplace(key, container_->listen(provider, [this](const auto&) { coalesce_->start(); }));
}

TodayData TodayFeed::read() {
    needed_.clear();
    TodayData data;
    const QDate today = Clock::instance().now().date();
    data.today = today;
    if (!container_) return data;

    watch(QStringLiteral("auth"), authProvider);
    const signin::AuthState auth = container_->read(authProvider);
    data.hasCompany = auth.user && auth.user->company.has_value();

    watch(QStringLiteral("settings"), userSettingsProvider);
    const state::AsyncValue<UserSettings> settings = container_->read(userSettingsProvider);
    data.timeClockEnabled = settings.hasValue() && settings.value().timeClockEnabled;

    watch(QStringLiteral("unread"), unreadCountProvider);
    const state::AsyncValue<qint64> unread = container_->read(unreadCountProvider);
    data.unreadMessages = unread.hasValue() ? static_cast<int>(unread.value()) : 0;

    if (data.hasCompany) {
        watch(QStringLiteral("dashboard"), dashboardSummaryProvider);
        const state::AsyncValue<DashboardSummary> summary = container_->read(dashboardSummaryProvider);
        if (summary.hasValue()) {
            const DashboardSummary& figures = summary.value();
            data.overdueInvoices = static_cast<int>(figures.invoiceStats.overdueCount);
            data.pendingWarnings = static_cast<int>(figures.pendingWarningsCount);
            data.uninvoicedCount = static_cast<int>(figures.uninvoicedJobs.count);
            for (const JsonValue& job : figures.uninvoicedJobs.jobs)
                data.uninvoicedJobs.append({textAt(job.get(), "id"), textAt(job.get(), "name")});
            data.openQuotes = static_cast<int>(figures.openQuotes.count);
        }

        if (data.timeClockEnabled) {
            watch(QStringLiteral("clock"), timeEntryStatusProvider);
            const state::AsyncValue<TimeEntryStatus> status = container_->read(timeEntryStatusProvider);
            data.onTheClock = status.hasValue() && onTheClock(status.value());
        }

        const auto range = calendarActivitiesProvider(CalendarDayRange{today, today});
        watch(QStringLiteral("calendar ") + today.toString(Qt::ISODate), range);
        const state::AsyncValue<QList<CalendarDay>> days = container_->read(range);
        data.activitiesLoading = days.isLoading();
        if (days.hasValue()) {
            for (const CalendarDay& day : days.value()) {
                for (const ScheduledActivity& activity : day.activities) data.activities.append(activity);
            }
        }

        if (Features::schedule()) {
            watch(QStringLiteral("jobTasks"), todayJobTasksProvider);
            const state::AsyncValue<QList<Json>> tasks = container_->read(todayJobTasksProvider);
            if (tasks.hasValue()) {
                for (const Json& task : tasks.value()) {
                    data.jobTasks.append(
                        {textAt(task, "name"), textAt(task, "project_name"), textAt(task, "project_id")});
                }
            }
        }
    }

    // Holders this page no longer shows (a company switch, the clock turned off, yesterday's range) go.
    std::erase_if(watches_, [this](const auto& entry) { return !needed_.contains(entry.first); });
    return data;
}

void TodayFeed::refresh() {
    if (!container_) return;
    container_->invalidate(dashboardSummaryProvider);
    for (const auto& member : calendarActivitiesProvider.liveMembers()) container_->invalidate(member);
    container_->invalidate(todayJobTasksProvider);
}

}  // namespace hm
