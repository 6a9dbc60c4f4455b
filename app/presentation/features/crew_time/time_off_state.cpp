#include "presentation/features/crew_time/time_off_state.h"

#include "core/state/ref.h"
#include "core/time/date_time.h"
#include "core/utils/date_format_context.h"
#include "data/datasources/time_api.h"
#include "data/json/json.h"

namespace hm {

const state::FutureProvider<TimeOffData> timeOffProvider(
    [](state::Ref& ref) -> QCoro::Task<TimeOffData> {
        const std::shared_ptr<TimeApi> api = ref.watch(timeApiProvider());
        TimeOffData data{JsonValue(Json::object()), {}};
        const QList<Json> rows = co_await api->timeOff();
        for (const Json& row : rows) data.rows.append(JsonValue(row));
        data.balance = JsonValue(co_await api->balance());
        co_return data;
    },
    state::ProviderOptions{QStringLiteral("timeOffProvider"), true});

namespace time_off_text {
namespace {

QString timeOffDayText(const Json* value, const QString& localeTag) {
    if (!value || !value->is_string()) return {};
    const QString raw = QString::fromStdString(value->get<std::string>());
    const std::optional<DateTime> parsed = DateTime::parseIso8601(raw);
    if (!parsed) return raw;
    return date_text::withSkeleton(
        QDateTime(QDate(parsed->year(), parsed->month(), parsed->day()), QTime(0, 0)), localeTag,
        QStringLiteral("MMMd"));
}

}  // namespace

QString hours(const Json* value) {
    const double number = value && value->is_number() ? value->get<double>() : 0.0;
    if (number == double(qint64(number))) return QString::number(qint64(number));
    return QString::number(number, 'f', 1);
}

QString range(const Json* start, const Json* end, const QString& localeTag) {
    const QString first = timeOffDayText(start, localeTag);
    const QString last = timeOffDayText(end, localeTag);
    return first == last ? first : first + QStringLiteral(" – ") + last;
}

}  // namespace time_off_text

}  // namespace hm
