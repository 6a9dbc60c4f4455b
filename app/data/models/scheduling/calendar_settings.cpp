#include "data/models/scheduling/calendar_settings.h"

#include "core/utils/number_text.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

WorkHours WorkHours::fromJson(const Json& json) {
    const JsonReader r(json);
    WorkHours h;
    h.start = r.text("start");
    h.end = r.text("end");
    r.expectRequired("enabled", JsonReader::Kind::flag);
    h.enabled = r.flag("enabled", false);
    h.breakStart = r.optText("break_start");
    h.breakEnd = r.optText("break_end");
    return h;
}

Json WorkHours::toJson() const {
    return JsonWriter()
        .put("start", start)
        .put("end", end)
        .put("enabled", enabled)
        .put("break_start", breakStart)
        .put("break_end", breakEnd)
        .take();
}

Holiday Holiday::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("date"),
            r.text("name"),
            r.optText("custom_message"),
            r.optText("message_color"),
            r.optText("message_text_color"),
            r.optText("active_until")};
}

Json Holiday::toJson() const {
    return JsonWriter()
        .put("date", date)
        .put("name", name)
        .put("custom_message", customMessage)
        .put("message_color", messageColor)
        .put("message_text_color", messageTextColor)
        .put("active_until", activeUntil)
        .take();
}

CalendarSettings CalendarSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    CalendarSettings s;
    r.expectRequired("work_hours", JsonReader::Kind::object);
    s.workHours.clear();
    try {
        const JsonReader hours(*r.find("work_hours"));
        for (const auto& [day, value] : r.find("work_hours")->items())
            s.workHours.emplace(JsonReader::toQString(day), hours.record<WorkHours>(day));
    } catch (const JsonReadError& e) {
        throw e.nestedIn("work_hours");
    }
    s.timeSlotDuration = r.truncInt("time_slot_duration");
    r.expectRequired("default_durations", JsonReader::Kind::object);
    {
        const JsonReader durations(*r.find("default_durations"));
        for (const auto& [type, value] : r.find("default_durations")->items()) {
            try {
                durations.expectRequired(type, JsonReader::Kind::wholeNumber);
            } catch (const JsonReadError& e) {
                throw e.nestedIn("default_durations");
            }
            s.defaultDurations.emplace(JsonReader::toQString(type), durations.truncInt(type));
        }
    }
    r.expectRequired("blocked_days", JsonReader::Kind::array);
    s.blockedDays = r.textList("blocked_days");
    r.expectRequired("holidays", JsonReader::Kind::array);
    s.holidays = r.listOf<Holiday>("holidays");
    r.expectRequired("auto_schedule_enabled", JsonReader::Kind::flag);
    s.autoScheduleEnabled = r.flag("auto_schedule_enabled", true);
    s.bufferTimeMinutes = r.truncInt("buffer_time_minutes");
    s.clockToleranceMinutes = r.truncIntOr("clock_tolerance_minutes", 10);
    s.requireClockPhoto = r.flag("require_clock_photo", true);
    s.requireClockJustification = r.flag("require_clock_justification", true);
    s.requireInstallSignOff = r.flag("require_install_sign_off", true);
    s.requireRescheduleReason = r.flag("require_reschedule_reason", false);
    // Targets are lenient: numbers or numeric text, and only positive ones count.
    if (const auto targets = r.objectIfObject("daily_sqft_targets")) {
        for (const auto& [type, value] : targets->get().items()) {
            const auto target = value.is_number() ? std::optional<double>(value.get<double>())
                                                  : parseRealText(JsonReader::textForm(value));
            if (target && *target > 0) s.dailySqftTargets.emplace(JsonReader::toQString(type), *target);
        }
    }
    s.maxOverlapColumns = r.optTruncInt("max_overlap_columns");
    s.activityDetailLayout = r.optText("activity_detail_layout");
    s.stagePromptSkippedTypes = r.textList("stage_prompt_skipped_types");
    s.signaturePromptTypes = r.textList("signature_prompt_types");
    s.hideCancelledActivities = r.flag("hide_cancelled_activities", false);
    s.requireTimeEditReason = r.flag("require_time_edit_reason", true);
    s.defaultView = r.textOr("default_view", QStringLiteral("week"));
    s.stackedDetailScreens = r.textList("stacked_detail_screens");
    s.scheduleStepOrder = r.textList("schedule_step_order");
    s.scheduleFinalSteps = r.textList("schedule_final_steps");
    s.rollOverdueTypes = r.textList("roll_overdue_types");
    s.hideTimeGrid = r.flag("hide_time_grid", false);
    return s;
}

Json CalendarSettings::toJson() const {
    return JsonWriter()
        .put("work_hours", workHours)
        .put("time_slot_duration", timeSlotDuration)
        .put("default_durations", defaultDurations)
        .put("blocked_days", blockedDays)
        .put("holidays", holidays)
        .put("auto_schedule_enabled", autoScheduleEnabled)
        .put("buffer_time_minutes", bufferTimeMinutes)
        .put("clock_tolerance_minutes", clockToleranceMinutes)
        .put("require_clock_photo", requireClockPhoto)
        .put("require_clock_justification", requireClockJustification)
        .put("require_install_sign_off", requireInstallSignOff)
        .put("require_reschedule_reason", requireRescheduleReason)
        .put("daily_sqft_targets", dailySqftTargets)
        .put("max_overlap_columns", maxOverlapColumns)
        .put("activity_detail_layout", activityDetailLayout)
        .put("stage_prompt_skipped_types", stagePromptSkippedTypes)
        .put("signature_prompt_types", signaturePromptTypes)
        .put("hide_cancelled_activities", hideCancelledActivities)
        .put("require_time_edit_reason", requireTimeEditReason)
        .put("default_view", defaultView)
        .put("stacked_detail_screens", stackedDetailScreens)
        .put("schedule_step_order", scheduleStepOrder)
        .put("schedule_final_steps", scheduleFinalSteps)
        .put("roll_overdue_types", rollOverdueTypes)
        .put("hide_time_grid", hideTimeGrid)
        .take();
}

CalendarSettings CalendarSettings::defaultSettings() {
    CalendarSettings s;
    const WorkHours weekday{QStringLiteral("08:00"), QStringLiteral("17:00"), true, {}, {}};
    for (const char* day : {"monday", "tuesday", "wednesday", "thursday", "friday"})
        s.workHours.emplace(QString::fromLatin1(day), weekday);
    s.workHours.emplace(QStringLiteral("saturday"),
                        WorkHours{QStringLiteral("08:00"), QStringLiteral("12:00"), false, {}, {}});
    s.workHours.emplace(QStringLiteral("sunday"),
                        WorkHours{QStringLiteral("08:00"), QStringLiteral("17:00"), false, {}, {}});
    s.defaultDurations = {{QStringLiteral("template"), 120},
                          {QStringLiteral("fabrication"), 480},
                          {QStringLiteral("install"), 240}};
    return s;
}

bool CalendarSettings::stagePromptAppliesTo(const QStringList& skippedTypes, const QString& typeKey) {
    return !skippedTypes.contains(typeKey);
}

bool CalendarSettings::signaturePromptAppliesTo(const QStringList& promptTypes, const QString& typeKey) {
    return promptTypes.isEmpty() || promptTypes.contains(typeKey);
}

ActivityColorSettings ActivityColorSettings::fromJson(const Json& json) {
    return {JsonReader(json).textMap("colors")};
}

quint32 ActivityColorSettings::colorOf(ScheduledActivityType type) const {
    const auto it = colors.find(enumNameText(type));
    if (it != colors.end()) {
        QString hex = it->second;
        hex.remove(QLatin1Char('#'));
        bool ok = false;
        const uint rgb = hex.size() == 6 ? hex.toUInt(&ok, 16) : 0;
        if (ok) return 0xFF000000u | rgb;
    }
    return activityTypeLook(type).color;
}

Json ActivityColorSettings::toJson() const {
    return JsonWriter().put("colors", colors).take();
}

}  // namespace hm
