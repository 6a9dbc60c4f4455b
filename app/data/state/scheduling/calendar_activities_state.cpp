#include "data/state/scheduling/calendar_activities_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/calendar_repository.h"

namespace hm {

QList<CalendarDay> parseCalendarDays(const Json& body) {
    const Json* data = body.is_object() && body.contains("data") ? &body["data"] : nullptr;
    if (!data || !data->is_object()) JsonReader::throwType("data", "object", data);
    QList<CalendarDay> days;
    const auto calendar = data->find("calendar");
    if (calendar == data->end() || !calendar->is_object()) return days;
    for (const auto& [key, day] : calendar->items()) {
        if (!day.is_object()) JsonReader::throwType(key, "object", &day);
        days.append(CalendarDay::fromJson(day));
    }
    return days;
}

const state::FutureProviderFamily<QList<CalendarDay>, CalendarDayRange> calendarActivitiesProvider(
    [](state::Ref& ref, const CalendarDayRange& range) -> QCoro::Task<QList<CalendarDay>> {
        const std::shared_ptr<CalendarRepository> repository = ref.watch(calendarRepositoryProvider());
        const QString start = range.startDate.toString(Qt::ISODate);
        const QString end = range.endDate.toString(Qt::ISODate);
        const Json body = co_await repository->getCalendar(start, end, std::nullopt, std::nullopt);
        co_return parseCalendarDays(body);
    },
    state::ProviderOptions{QStringLiteral("calendarActivitiesProvider"), false});

namespace {
const UserScopedRegistration calendarActivitiesRegistration(calendarActivitiesProvider);
}

}  // namespace hm
