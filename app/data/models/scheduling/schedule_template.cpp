#include "data/models/scheduling/schedule_template.h"

#include <algorithm>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ScheduleTemplateItem ScheduleTemplateItem::fromJson(const Json& json) {
    const JsonReader r(json);
    ScheduleTemplateItem i;
    i.id = r.id("id");
    i.activityType = r.text("activity_type");
    i.offsetDays = r.truncIntOr("offset_days", 0);
    i.startTime = r.optText("start_time");
    i.durationMinutes = r.optTruncInt("duration_minutes");
    i.participantIds = r.optTruncIntList("participant_ids").value_or(std::vector<qint64>{});
    i.notes = r.optText("notes");
    i.syncToGoogle = r.flag("sync_to_google", true);
    i.sortOrder = r.truncIntOr("sort_order", 0);
    return i;
}

Json ScheduleTemplateItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("activity_type", activityType)
        .put("offset_days", offsetDays)
        .put("start_time", startTime)
        .put("duration_minutes", durationMinutes)
        .put("participant_ids", participantIds)
        .put("notes", notes)
        .put("sync_to_google", syncToGoogle)
        .put("sort_order", sortOrder)
        .take();
}

ScheduleTemplate ScheduleTemplate::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"),
            r.text("name"),
            r.optText("description"),
            r.truncIntOr("sort_order", 0),
            r.flag("is_active", true),
            r.listOf<ScheduleTemplateItem>("items")};
}

Json ScheduleTemplate::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("description", description)
        .put("sort_order", sortOrder)
        .put("is_active", isActive)
        .put("items", items)
        .take();
}

qint64 ScheduleTemplate::spanDays() const {
    qint64 span = 0;
    for (const auto& item : items) span = std::max(span, item.offsetDays);
    return items.empty() ? 0 : span;
}

}  // namespace hm
