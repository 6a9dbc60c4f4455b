#include "presentation/features/calendar/state/activity_holders.h"

#include "core/state/ref.h"
#include "core/time/calendar_day.h"
#include "data/json/json.h"
#include "data/repositories/calendar_repository.h"
#include "presentation/features/calendar/state/calendar_data_state.h"

namespace hm {

const state::FutureProviderFamily<WeekScheduleData, std::pair<QDate, QDate>> weekScheduleProvider(
    [](state::Ref& ref, const std::pair<QDate, QDate>& range) -> QCoro::Task<WeekScheduleData> {
        const auto repository = ref.watch(calendarRepositoryProvider());
        auto hiding = calendarHidesCancelled(ref);
        const std::optional<bool> hide = co_await std::move(hiding);
        if (!hide) co_return WeekScheduleData();  // superseded: this result is dropped
        auto board = repository->getSchedule(calendar_day::key(range.first), calendar_day::key(range.second));
        const Json answer = co_await std::move(board);
        WeekScheduleData data = WeekScheduleData::fromJson(answer);
        co_return *hide ? data.withoutCancelled() : data;
    },
    state::ProviderOptions{QStringLiteral("weekScheduleProvider"), false});

const state::FutureProviderFamily<QList<ActivityInternalNote>, QString> activityInternalNotesProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<QList<ActivityInternalNote>> {
        auto notesLoad = ref.watch(calendarRepositoryProvider())->listInternalNotes(id);
        const auto notes = co_await std::move(notesLoad);
        co_return QList<ActivityInternalNote>(notes.begin(), notes.end());
    },
    state::ProviderOptions{QStringLiteral("activityInternalNotesProvider"), false});

const state::FutureProviderFamily<QList<ProjectActivityPhotoGroup>, QString> projectActivityPhotosProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<ProjectActivityPhotoGroup>> {
        auto photosLoad = ref.watch(calendarRepositoryProvider())->getProjectActivityPhotos(projectId);
        const auto groups = co_await std::move(photosLoad);
        co_return QList<ProjectActivityPhotoGroup>(groups.begin(), groups.end());
    },
    state::ProviderOptions{QStringLiteral("projectActivityPhotosProvider"), true});

}  // namespace hm
