#include "data/models/scheduling/scheduled_activity.h"

#include "core/utils/number_text.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

constexpr const char* kCleanedKeys[] = {
    "assigned_to",
    "duration_minutes",
    "sort_order",
    "actual_duration_minutes",
    "check_in_latitude",
    "check_in_longitude",
    "check_out_latitude",
    "check_out_longitude",
    "travel_duration_minutes",
    "checklist_total_items",
    "checklist_completed_items",
    "bump_count",
};

Json numberFromText(const std::string& raw) {
    const QString text = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())).trimmed();
    QString digits = text;
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+'))) digits = digits.mid(1);
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && digits.size() > 2) {
        bool ok = false;
        const qint64 value = digits.mid(2).toLongLong(&ok, 16);
        if (ok) return Json(negative ? -value : value);
    }
    if (const auto whole = parseIntegerText(text)) return Json(*whole);
    if (const auto real = parseRealText(text)) return Json(*real);
    return Json(nullptr);
}

}  // namespace

Json ScheduledActivity::sanitizeNumericFields(const Json& json) {
    Json copy = json;
    if (!copy.is_object()) return copy;
    for (const char* key : kCleanedKeys) {
        auto it = copy.find(key);
        if (it != copy.end() && it->is_string()) *it = numberFromText(it->get_ref<const std::string&>());
    }
    return copy;
}

ScheduledActivity ScheduledActivity::fromJson(const Json& json) {
    const Json cleaned = sanitizeNumericFields(json);
    const JsonReader r(cleaned);
    ScheduledActivity a;
    a.id = r.text("id");
    a.companyId = r.text("company_id");
    a.projectId = r.optText("project_id");
    a.areaIds = r.textList("area_ids");
    a.assignedTo = r.optTruncInt("assigned_to");
    a.createdBy = r.optTruncInt("created_by");
    a.typeKey = r.optText("type");
    if (a.typeKey)
        a.type = enumFromJsonValue<ScheduledActivityType>(a.typeKey->toStdString())
                     .value_or(ScheduledActivityType::custom);
    a.typeTracksTime = r.flag("type_tracks_time", true);
    a.typeRequiresTravel = r.flag("type_requires_travel", true);
    a.status = r.enumOr("status", ScheduledActivityStatus::notStarted);
    a.scheduledDate = r.optDate("scheduled_date");
    a.scheduledTime = r.optText("scheduled_time");
    a.durationMinutes = r.optTruncInt("duration_minutes");
    a.endTime = r.optText("end_time");
    a.address = r.optText("address");
    a.addressLine2 = r.optText("address_line_2");
    a.city = r.optText("city");
    a.state = r.optText("state");
    a.zipCode = r.optText("zip_code");
    a.latitude = r.optReal("latitude");
    a.longitude = r.optReal("longitude");
    a.notes = r.optText("notes");
    a.internalNotes = r.optText("internal_notes");
    a.startedAt = r.optDate("started_at");
    a.completedAt = r.optDate("completed_at");
    a.startedByName = r.optText("started_by_name");
    a.completedByName = r.optText("completed_by_name");
    a.sortOrder = r.truncIntOr("sort_order", 0);
    a.rolledFromDate = r.optDate("rolled_from_date");
    a.createdAt = r.optDate("created_at");
    a.updatedAt = r.optDate("updated_at");
    a.checkedInAt = r.optDate("checked_in_at");
    a.checkedOutAt = r.optDate("checked_out_at");
    a.actualDurationMinutes = r.optTruncInt("actual_duration_minutes");
    a.checkInLatitude = r.optReal("check_in_latitude");
    a.checkInLongitude = r.optReal("check_in_longitude");
    a.checkOutLatitude = r.optReal("check_out_latitude");
    a.checkOutLongitude = r.optReal("check_out_longitude");
    a.travelStartedAt = r.optDate("travel_started_at");
    a.arrivedAt = r.optDate("arrived_at");
    a.travelDurationMinutes = r.optTruncInt("travel_duration_minutes");
    a.pausedAt = r.optDate("paused_at");
    a.totalPausedSeconds = r.truncIntOr("total_paused_seconds", 0);
    a.checklistTotalItems = r.truncIntOr("checklist_total_items", 0);
    a.checklistCompletedItems = r.truncIntOr("checklist_completed_items", 0);
    a.customerSignature = r.optText("customer_signature");
    a.customerSignatureName = r.optText("customer_signature_name");
    a.signedAt = r.optDate("signed_at");
    a.changeReason = r.optText("change_reason");
    a.cancellationReason = r.optText("cancellation_reason");
    a.cancelledAt = r.optDate("cancelled_at");
    a.cancelledBy = r.optTruncInt("cancelled_by");
    a.lastChangedAt = r.optDate("last_changed_at");
    a.lastChangedBy = r.optTruncInt("last_changed_by");
    a.autoActionConfig = r.optObject("auto_action_config");
    a.confirmedAt = r.optDate("confirmed_at");
    a.bumpCount = r.truncIntOr("bump_count", 0);
    a.lastBumpAt = r.optDate("last_bump_at");
    a.project = r.optRecord<Project>("project");
    a.assignedUser = r.optRecord<User>("assigned_user");
    a.creator = r.optRecord<User>("creator");
    a.checklistItems = r.optListOf<ActivityChecklistItem>("checklist_items");
    a.participants = r.listOf<User>("participants");
    a.hasPendingFollowup = r.flag("has_pending_followup", false);
    a.hasOverdueFollowup = r.flag("has_overdue_followup", false);
    a.excludedFromAutoRoute = r.flag("excluded_from_auto_route", false);
    a.phaseId = r.optText("phase_id");
    a.phaseName = r.optText("phase_name");
    a.phaseSqft = r.optReal("phase_sqft");
    a.projectSqft = r.optReal("project_sqft");
    a.googleEventMap = r.optObject("google_event_map");
    return a;
}

Json ScheduledActivity::toJson() const {
    JsonWriter w;
    w.put("id", id)
        .put("company_id", companyId)
        .put("project_id", projectId)
        .put("area_ids", areaIds)
        .put("assigned_to", assignedTo)
        .put("created_by", createdBy);
    if (type == ScheduledActivityType::custom && typeKey)
        w.put("type", *typeKey);
    else
        w.put("type", type);
    return w.put("status", status)
        .put("scheduled_date", scheduledDate)
        .put("scheduled_time", scheduledTime)
        .put("duration_minutes", durationMinutes)
        .put("end_time", endTime)
        .put("address", address)
        .put("address_line_2", addressLine2)
        .put("city", city)
        .put("state", state)
        .put("zip_code", zipCode)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("notes", notes)
        .put("internal_notes", internalNotes)
        .put("started_at", startedAt)
        .put("completed_at", completedAt)
        .put("started_by_name", startedByName)
        .put("completed_by_name", completedByName)
        .put("sort_order", sortOrder)
        .put("rolled_from_date", rolledFromDate)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("checked_in_at", checkedInAt)
        .put("checked_out_at", checkedOutAt)
        .put("actual_duration_minutes", actualDurationMinutes)
        .put("check_in_latitude", checkInLatitude)
        .put("check_in_longitude", checkInLongitude)
        .put("check_out_latitude", checkOutLatitude)
        .put("check_out_longitude", checkOutLongitude)
        .put("travel_started_at", travelStartedAt)
        .put("arrived_at", arrivedAt)
        .put("travel_duration_minutes", travelDurationMinutes)
        .put("paused_at", pausedAt)
        .put("total_paused_seconds", totalPausedSeconds)
        .put("checklist_total_items", checklistTotalItems)
        .put("checklist_completed_items", checklistCompletedItems)
        .put("customer_signature", customerSignature)
        .put("customer_signature_name", customerSignatureName)
        .put("signed_at", signedAt)
        .put("change_reason", changeReason)
        .put("cancellation_reason", cancellationReason)
        .put("cancelled_at", cancelledAt)
        .put("cancelled_by", cancelledBy)
        .put("last_changed_at", lastChangedAt)
        .put("last_changed_by", lastChangedBy)
        .put("auto_action_config", autoActionConfig)
        .put("confirmed_at", confirmedAt)
        .put("bump_count", bumpCount)
        .put("last_bump_at", lastBumpAt)
        .put("project", project)
        .put("assigned_user", assignedUser)
        .put("creator", creator)
        .put("checklist_items", checklistItems)
        .put("participants", participants)
        .put("has_pending_followup", hasPendingFollowup)
        .put("has_overdue_followup", hasOverdueFollowup)
        .put("excluded_from_auto_route", excludedFromAutoRoute)
        .put("phase_id", phaseId)
        .put("phase_name", phaseName)
        .put("phase_sqft", phaseSqft)
        .put("project_sqft", projectSqft)
        .put("google_event_map", googleEventMap)
        .take();
}

CalendarDay CalendarDay::fromJson(const Json& json) {
    const JsonReader r(json);
    CalendarDay day;
    day.date = r.date("date");
    r.expectRequired("activities", JsonReader::Kind::array);
    day.activities = r.listOf<ScheduledActivity>("activities");
    if (const auto byType = r.optObject("byType")) {
        try {
            const JsonReader counts(byType->get());
            for (const auto& [key, value] : byType->get().items()) {
                // Keys are built-in wire values only; a company type's key is no type here.
                const auto type = enumFromJsonValue<ScheduledActivityType>(key);
                if (!type)
                    throw JsonReadError(JsonReadError::Kind::argument, key,
                                        "`" + key + "` is not one of the supported values: " +
                                            enumSupportedValues<ScheduledActivityType>());
                day.byType[*type] = counts.truncInt(key);
            }
        } catch (const JsonReadError& e) {
            throw e.nestedIn("byType");
        }
    }
    return day;
}

Json CalendarDay::toJson() const {
    Json counts = Json::object();
    for (const auto& [type, count] : byType) counts[std::string(enumJsonValue(type))] = count;
    return JsonWriter().put("date", date).put("activities", activities).putJson("byType", counts).take();
}

}  // namespace hm
