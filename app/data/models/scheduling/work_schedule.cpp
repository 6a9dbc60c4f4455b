#include "data/models/scheduling/work_schedule.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

void putIfPresent(JsonWriter& w, std::string_view key, const std::optional<QString>& value) {
    if (value) w.put(key, *value);
}

}  // namespace

WorkDaySchedule WorkDaySchedule::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.flag("enabled", false), r.optText("start"), r.optText("end"), r.optText("lunch_start"),
            r.optText("lunch_end")};
}

Json WorkDaySchedule::toJson() const {
    JsonWriter w;
    w.put("enabled", enabled);
    putIfPresent(w, "start", start);
    putIfPresent(w, "end", end);
    putIfPresent(w, "lunch_start", lunchStart);
    putIfPresent(w, "lunch_end", lunchEnd);
    return w.take();
}

WorkDaySchedule WorkDaySchedule::copyWith(const Changes& c) const {
    auto pick = [](bool clear, const std::optional<QString>& given, const std::optional<QString>& current) {
        if (clear) return std::optional<QString>();
        return given ? given : current;
    };
    return {c.enabled.value_or(enabled), pick(c.clearStart, c.start, start), pick(c.clearEnd, c.end, end),
            pick(c.clearLunchStart, c.lunchStart, lunchStart), pick(c.clearLunchEnd, c.lunchEnd, lunchEnd)};
}

const std::vector<QString>& WorkSchedule::weekdayNames() {
    static const std::vector<QString> names{QStringLiteral("monday"),    QStringLiteral("tuesday"),
                                            QStringLiteral("wednesday"), QStringLiteral("thursday"),
                                            QStringLiteral("friday"),    QStringLiteral("saturday"),
                                            QStringLiteral("sunday")};
    return names;
}

WorkSchedule WorkSchedule::fromJson(const Json& json) {
    const JsonReader r(json);
    WorkSchedule schedule;
    for (const QString& name : weekdayNames()) {
        const std::string key = name.toStdString();
        const Json* value = r.find(key);
        schedule.days_.emplace_back(
            name, value && value->is_object() ? r.record<WorkDaySchedule>(key) : WorkDaySchedule{});
    }
    return schedule;
}

Json WorkSchedule::toJson() const {
    JsonWriter w;
    for (const auto& [name, day] : days_) w.put(name.toStdString(), day);
    return w.take();
}

WorkSchedule WorkSchedule::defaultSchedule() {
    WorkSchedule schedule;
    const WorkDaySchedule workday{true, QStringLiteral("08:00"), QStringLiteral("18:00"),
                                  QStringLiteral("12:00"), QStringLiteral("13:00")};
    for (const QString& name : weekdayNames()) {
        const bool weekend = name == QLatin1String("saturday") || name == QLatin1String("sunday");
        schedule.days_.emplace_back(name, weekend ? WorkDaySchedule{} : workday);
    }
    return schedule;
}

WorkDaySchedule WorkSchedule::operator[](const QString& weekday) const {
    for (const auto& [name, day] : days_)
        if (name == weekday) return day;
    return {};
}

WorkSchedule WorkSchedule::copyWithDay(const QString& weekday, const WorkDaySchedule& day) const {
    WorkSchedule copy = *this;
    for (auto& [name, existing] : copy.days_) {
        if (name == weekday) {
            existing = day;
            return copy;
        }
    }
    copy.days_.emplace_back(weekday, day);
    return copy;
}

MemberDayOverride MemberDayOverride::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"),         r.id("team_member_id"), r.date("date"),           r.flag("enabled", true),
            r.optText("start"), r.optText("end"),       r.optText("lunch_start"), r.optText("lunch_end")};
}

Json MemberDayOverride::toJson() const {
    JsonWriter w;
    w.put("date", QStringLiteral("%1-%2-%3")
                      .arg(date.year(), 4, 10, QLatin1Char('0'))
                      .arg(date.month(), 2, 10, QLatin1Char('0'))
                      .arg(date.day(), 2, 10, QLatin1Char('0')));
    w.put("enabled", enabled);
    putIfPresent(w, "start", start);
    putIfPresent(w, "end", end);
    putIfPresent(w, "lunch_start", lunchStart);
    putIfPresent(w, "lunch_end", lunchEnd);
    return w.take();
}

bool MemberDayOverride::matchesDate(const DateTime& day) const {
    return date.year() == day.year() && date.month() == day.month() && date.day() == day.day();
}

WorkDaySchedule MemberDayOverride::toWorkDaySchedule() const {
    return {enabled, start, end, lunchStart, lunchEnd};
}

}  // namespace hm
