#include "presentation/features/crew_time/timesheet_row.h"

#include "data/json/json.h"

namespace hm {
namespace {

// A number cut toward zero; anything else (missing, null, text) counts as 0.
qint64 timesheetWhole(const Json& object, const char* key) {
    if (!object.is_object()) return 0;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return 0;
    return it->is_number_float() ? qint64(it->get<double>()) : it->get<qint64>();
}

const Json& timesheetMember(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

}  // namespace

qint64 TimesheetRow::userId() const {
    return timesheetWhole(timesheetMember(sheet_.get(), "user"), "id");
}

QString TimesheetRow::name() const {
    const Json& name = timesheetMember(timesheetMember(sheet_.get(), "user"), "name");
    return name.is_string() ? QString::fromStdString(name.get<std::string>()) : QString();
}

QList<JsonValue> TimesheetRow::days() const {
    QList<JsonValue> list;
    const Json& days = timesheetMember(sheet_.get(), "days");
    if (days.is_array())
        for (const Json& day : days)
            if (day.is_object()) list.append(JsonValue(day));
    return list;
}

qint64 TimesheetRow::total(const char* key) const {
    return timesheetWhole(timesheetMember(sheet_.get(), "totals"), key);
}

bool TimesheetRow::isApproved() const {
    return timesheetMember(sheet_.get(), "approved").is_object();
}

QString TimesheetRow::approvedBy() const {
    const Json& by = timesheetMember(timesheetMember(sheet_.get(), "approved"), "by");
    return by.is_string() ? QString::fromStdString(by.get<std::string>()) : QString();
}

qint64 TimesheetRow::openEntries() const {
    return timesheetWhole(sheet_.get(), "open_entries");
}

qint64 TimesheetRow::outsideFence() const {
    return timesheetWhole(sheet_.get(), "outside_fence");
}

qint64 TimesheetRow::pendingReviews() const {
    return timesheetWhole(sheet_.get(), "pending_reviews");
}

QString TimesheetRow::hours(qint64 minutes) {
    return QString::number(double(minutes) / 60.0, 'f', 2);
}

QString TimesheetRow::dayHours(const Json& day) {
    const Json& minutes = timesheetMember(day, "minutes");
    return QString::number(minutes.is_number() ? minutes.get<double>() / 60.0 : 0.0, 'f', 1);
}

}  // namespace hm
