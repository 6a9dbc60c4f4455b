#include "data/models/scheduling/week_schedule.h"

#include <algorithm>
#include <iterator>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

// The text form of a value; null (and a missing key) count as missing.
QString textFormOr(const JsonReader& r, std::string_view key) {
    const Json* v = r.find(key);
    return v && !v->is_null() ? JsonReader::textForm(*v) : QString();
}

std::vector<qint64> positiveIds(const JsonReader& r, std::string_view key) {
    std::vector<qint64> ids;
    const Json* v = r.find(key);
    if (!v || !v->is_array()) return ids;
    for (const Json& element : *v) {
        const qint64 id = JsonReader(Json{{"v", element}}).integerOrIntegerText("v");
        if (id > 0) ids.push_back(id);
    }
    return ids;
}

ActivitiesByDay activityMap(const JsonReader& r, std::string_view key) {
    ActivitiesByDay out;
    const auto map = r.optObject(key);
    if (!map) return out;
    const JsonReader days(map->get());
    for (const auto& [day, value] : map->get().items()) {
        try {
            out.emplace_back(JsonReader::toQString(day), value.is_array()
                                                             ? days.listOf<ScheduledActivity>(day)
                                                             : std::vector<ScheduledActivity>{});
        } catch (const JsonReadError& e) {
            throw e.nestedIn(key);
        }
    }
    return out;
}

ActivitiesByDay withoutCancelled(const ActivitiesByDay& days) {
    ActivitiesByDay out;
    for (const auto& [day, activities] : days) {
        std::vector<ScheduledActivity> kept;
        std::copy_if(
            activities.begin(), activities.end(), std::back_inserter(kept),
            [](const ScheduledActivity& a) { return a.status != ScheduledActivityStatus::cancelled; });
        out.emplace_back(day, std::move(kept));
    }
    return out;
}

}  // namespace

MemberSchedule MemberSchedule::fromJson(const Json& json) {
    const JsonReader r(json);
    MemberSchedule m;
    m.userId = r.integerOrIntegerText("user_id");
    m.memberId = textFormOr(r, "member_id");
    m.name = textFormOr(r, "name");
    m.avatar = r.optText("avatar");
    m.workHours = r.optObject("work_hours");
    m.facilityName = r.optText("facility_name");
    m.departmentName = r.optText("department_name");
    m.departmentColor = r.optText("department_color");
    m.byDate = activityMap(r, "by_date");
    return m;
}

WeekScheduleData WeekScheduleData::fromJson(const Json& answer) {
    const JsonReader outer(answer);
    const Json* data = outer.find("data");
    if (!data || !data->is_object()) JsonReader::throwType("data", "an object", data);
    try {
        const JsonReader r(*data);
        WeekScheduleData board;
        r.expect("days", JsonReader::Kind::array);
        if (const Json* days = r.find("days"); days && days->is_array())
            for (const Json& day : *days) board.days << JsonReader::textForm(day);
        board.members = r.listOf<MemberSchedule>("members");
        board.unassigned = activityMap(r, "unassigned");
        const auto meta = r.optObject("meta");
        const Json metaObject = meta ? meta->get() : Json::object();
        const JsonReader m(metaObject);
        board.startDate = textFormOr(m, "start_date");
        board.endDate = textFormOr(m, "end_date");
        return board;
    } catch (const JsonReadError& e) {
        throw e.nestedIn("data");
    }
}

WeekScheduleData WeekScheduleData::withoutCancelled() const {
    WeekScheduleData copy = *this;
    for (auto& member : copy.members) member.byDate = hm::withoutCancelled(member.byDate);
    copy.unassigned = hm::withoutCancelled(unassigned);
    return copy;
}

WeekSchedulePreset WeekSchedulePreset::fromJson(const Json& json) {
    const JsonReader r(json);
    return {textFormOr(r, "name"), positiveIds(r, "user_ids")};
}

Json WeekSchedulePreset::toJson() const {
    return JsonWriter().put("name", name).put("user_ids", userIds).take();
}

WeekSchedulePrefs WeekSchedulePrefs::fromJson(const Json& json) {
    const JsonReader r(json);
    WeekSchedulePrefs prefs;
    for (qint64 id : positiveIds(r, "hidden_user_ids"))
        if (std::find(prefs.hiddenUserIds.begin(), prefs.hiddenUserIds.end(), id) ==
            prefs.hiddenUserIds.end())
            prefs.hiddenUserIds.push_back(id);
    prefs.dayView = textFormOr(r, "view_mode") == QLatin1String("day");
    r.expect("presets", JsonReader::Kind::array);
    for (const JsonValue& preset : r.objectsSkippingOthers("presets"))
        prefs.presets.push_back(WeekSchedulePreset::fromJson(preset.get()));
    return prefs;
}

Json WeekSchedulePrefs::toJson() const {
    return JsonWriter()
        .put("hidden_user_ids", hiddenUserIds)
        .put("view_mode", dayView ? QStringLiteral("day") : QStringLiteral("week"))
        .put("presets", presets)
        .take();
}

WeekSchedulePrefs WeekSchedulePrefs::copyWith(const Changes& changes) const {
    return {changes.hiddenUserIds.value_or(hiddenUserIds), changes.dayView.value_or(dayView),
            changes.presets.value_or(presets)};
}

bool WeekSchedulePrefs::isVisible(qint64 userId) const {
    return std::find(hiddenUserIds.begin(), hiddenUserIds.end(), userId) == hiddenUserIds.end();
}

}  // namespace hm
