#include "presentation/features/calendar/state/calendar_data_state.h"

#include <QCoro/QCoroSignal>
#include <QTimer>
#include "core/config/api_constants.h"
#include "core/network/http_response.h"
#include "core/state/ref.h"
#include "core/state/settled_value.h"
#include "core/time/calendar_day.h"
#include "core/time/date_time.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/calendar_repository.h"
#include "data/repositories/direct_request.h"
#include "presentation/shared/state/calendar_settings_state.h"

namespace hm {
namespace {

std::optional<QStringList> calendarIdFilter(const QStringList& ids) {
    if (ids.isEmpty()) return std::nullopt;
    return ids;
}

// The value of a holder this build watches once it has settled. The wait ends with the build: a build that
// is superseded, or whose container goes away, gets nothing and must not touch anything.
template <class P>
QCoro::Task<std::optional<typename P::Value>> settledForBuild(state::Ref& ref, P provider) {
    typename P::Value value = ref.watch(provider);
    if (!value.isLoading()) co_return value;
    auto waiter = std::make_shared<QTimer>();
    waiter->setSingleShot(true);
    auto latest = std::make_shared<std::optional<typename P::Value>>();
    const std::weak_ptr<QTimer> weak = waiter;
    ref.listen(provider, [weak, latest](const typename P::Value& next) {
        if (next.isLoading()) return;
        *latest = next;
        if (const auto timer = weak.lock()) timer->start(0);
    });
    ref.onDispose([weak] {
        if (const auto timer = weak.lock()) timer->start(0);
    });
    co_await qCoro(waiter.get(), &QTimer::timeout);
    if (!ref.isActive()) co_return std::nullopt;
    co_return *latest;
}

}  // namespace

QCoro::Task<std::optional<bool>> calendarHidesCancelled(state::Ref& ref) {
    auto settling = settledForBuild(ref, calendarSettingsProvider(QString()));
    const std::optional<state::AsyncValue<CalendarSettings>> settings = co_await std::move(settling);
    if (!settings) co_return std::nullopt;
    co_return settings->hasValue() && !settings->hasError() && settings->value().hideCancelledActivities;
}

CalendarMap readCalendarMap(const Json& body, bool hideCancelled) {
    if (!body.is_object()) JsonReader::throwType("body", "object", &body);
    CalendarMap calendar;
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object()) return calendar;
    const Json* days = &*data;
    const auto nested = data->find("calendar");
    if (nested != data->end() && !nested->is_null()) days = &*nested;
    if (!days->is_object()) return calendar;
    for (const auto& [key, day] : days->items()) {
        if (!day.is_object()) JsonReader::throwType(key, "object", &day);
        QList<ScheduledActivity> list;
        const auto activities = day.find("activities");
        if (activities != day.end() && !activities->is_null()) {
            if (!activities->is_array()) JsonReader::throwType("activities", "an array", &*activities);
            list.reserve(qsizetype(activities->size()));
            for (const Json& element : *activities) {
                if (!element.is_object()) JsonReader::throwType("activities", "object", &element);
                ScheduledActivity activity = ScheduledActivity::fromJson(element);
                if (hideCancelled && activity.status == ScheduledActivityStatus::cancelled) continue;
                list.append(std::move(activity));
            }
        }
        calendar.insert_or_assign(QString::fromStdString(key), std::move(list));
    }
    return calendar;
}

CalendarMap paintCarriedOverDays(const CalendarMap& calendar, const QDate& first, const QDate& last) {
    CalendarMap painted = calendar;  // the cached answer stays as it is; copies go into this one
    for (const auto& [key, activities] : calendar) {
        for (const ScheduledActivity& activity : activities) {
            if (!activity.rolledFromDate || !activity.scheduledDate) continue;
            const QDate target = calendar_day::civilDate(*activity.scheduledDate);
            QDate current = calendar_day::civilDate(*activity.rolledFromDate);
            if (current < first) current = first;
            while (current < target && current <= last) {
                const QString dayKey = calendar_day::key(current);
                auto slot = painted.find(dayKey);
                if (slot == painted.end()) {
                    painted.insert_or_assign(dayKey, QList<ScheduledActivity>());
                    slot = painted.find(dayKey);
                }
                ScheduledActivity copy = activity;
                copy.scheduledDate = DateTime::local(current.year(), current.month(), current.day());
                copy.isCarriedOverDay = true;
                slot->second.append(std::move(copy));
                current = calendar_day::addDays(current, 1);
            }
        }
    }
    return painted;
}

const state::FutureProviderFamily<CalendarMap, CalendarDataKey> calendarDataProvider(
    [](state::Ref& ref, const CalendarDataKey& key) -> QCoro::Task<CalendarMap> {
        const std::shared_ptr<CalendarRepository> repository = ref.watch(calendarRepositoryProvider());
        auto hiding = calendarHidesCancelled(ref);
        const std::optional<bool> hide = co_await std::move(hiding);
        if (!hide) co_return CalendarMap();  // superseded: this result is dropped
        auto answer = repository->getCalendar(calendar_day::key(key.start), calendar_day::key(key.end),
                                              calendarIdFilter(key.assignedUserIds),
                                              calendarIdFilter(key.salespersonIds));
        const Json body = co_await std::move(answer);
        co_return readCalendarMap(body, *hide);
    },
    state::ProviderOptions{QStringLiteral("calendarDataProvider"), false});

const state::FutureProviderFamily<CalendarMap, CalendarDataKey> paintedCalendarDataProvider(
    [](state::Ref& ref, const CalendarDataKey& key) -> QCoro::Task<CalendarMap> {
        auto settling = settledForBuild(ref, calendarDataProvider(key));
        const std::optional<state::AsyncValue<CalendarMap>> settled = co_await std::move(settling);
        if (!settled) co_return CalendarMap();  // superseded: this result is dropped
        const state::AsyncValue<CalendarMap>& loaded = *settled;
        if (loaded.hasError()) std::rethrow_exception(loaded.error());
        co_return paintCarriedOverDays(loaded.value(), key.start, key.end);
    },
    state::ProviderOptions{QStringLiteral("paintedCalendarDataProvider"), false});

const state::FutureProvider<QList<ScheduledActivity>> activitiesListProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<ScheduledActivity>> {
        auto call = sendDirect(watchDirectClient(ref), "GET", QStringLiteral("/activities"));
        const HttpResponse response = co_await std::move(call);
        QList<ScheduledActivity> out;
        for (const Json& element : answers::dataRows(response))
            out.append(ScheduledActivity::fromJson(element));
        co_return out;
    },
    state::ProviderOptions{QStringLiteral("activitiesListProvider"), false});

const state::FutureProviderFamily<QList<ScheduledActivity>, QString> projectScheduledActivitiesProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<ScheduledActivity>> {
        CalendarRepository::ActivityQuery query;
        query.projectId = projectId;
        auto listing = ref.watch(calendarRepositoryProvider())->getActivities(query);
        const auto activities = co_await std::move(listing);
        co_return QList<ScheduledActivity>(activities.begin(), activities.end());
    },
    state::ProviderOptions{QStringLiteral("projectScheduledActivitiesProvider"), false});

const state::FutureProviderFamily<ScheduledActivity, QString> activityDetailProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<ScheduledActivity> {
        auto call = sendDirect(watchDirectClient(ref), "GET",
                               QStringLiteral("/activities/") + ApiConstants::segment(id));
        const HttpResponse response = co_await std::move(call);
        co_return ScheduledActivity::fromJson(answers::dataMap(response));
    },
    state::ProviderOptions{QStringLiteral("activityDetailProvider"), false});

const state::FutureProviderFamily<OrderedTextMap<std::vector<ActivityPhoto>>, QString> activityPhotosProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<OrderedTextMap<std::vector<ActivityPhoto>>> {
        auto photos = ref.watch(calendarRepositoryProvider())->getActivityPhotos(id);
        co_return co_await std::move(photos);
    },
    state::ProviderOptions{QStringLiteral("activityPhotosProvider"), false});

const state::FutureProviderFamily<OrderedTextMap<std::vector<ActivityChecklistItem>>, QString>
    activityChecklistProvider(
        [](state::Ref& ref,
           const QString& id) -> QCoro::Task<OrderedTextMap<std::vector<ActivityChecklistItem>>> {
            auto checklist = ref.watch(calendarRepositoryProvider())->getActivityChecklist(id);
            co_return co_await std::move(checklist);
        },
        state::ProviderOptions{QStringLiteral("activityChecklistProvider"), false});

const state::FutureProviderFamily<QList<ScheduledActivity>, ActivitySearchKey> activitySearchProvider(
    [](state::Ref& ref, const ActivitySearchKey& key) -> QCoro::Task<QList<ScheduledActivity>> {
        const auto repository = ref.watch(calendarRepositoryProvider());
        const QString q = key.q.trimmed();
        if (q.size() < 2) co_return QList<ScheduledActivity>();
        CalendarRepository::ActivityQuery query;
        query.q = q;
        if (!key.typeKeys.isEmpty()) query.type = key.typeKeys;
        if (!key.assignedTo.isEmpty()) query.assignedTo = key.assignedTo;
        if (!key.salespersonIds.isEmpty()) query.salespersonIds = key.salespersonIds.split(QLatin1Char(','));
        query.paginate = true;
        query.perPage = 30;
        auto search = repository->getActivities(query);
        const auto activities = co_await std::move(search);
        co_return QList<ScheduledActivity>(activities.begin(), activities.end());
    },
    state::ProviderOptions{QStringLiteral("activitySearchProvider"), true});

namespace {
const UserScopedRegistration calendarDataRegistration(calendarDataProvider);
const UserScopedRegistration activitiesListRegistration(activitiesListProvider);
}  // namespace

}  // namespace hm
