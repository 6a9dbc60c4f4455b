#include "data/models/scheduling/time_entry.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

TimeEntryUser TimeEntryUser::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"), r.text("name"), r.optText("email"), r.optText("avatar")};
}

Json TimeEntryUser::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("email", email).put("avatar", avatar).take();
}

TimeEntry TimeEntry::fromJson(const Json& json) {
    const JsonReader r(json);
    TimeEntry e;
    e.id = r.id("id");
    e.companyId = r.id("company_id");
    e.userId = r.id("user_id");
    e.checkInAt = r.date("check_in_at");
    e.checkOutAt = r.optDate("check_out_at");
    e.checkInLatitude = r.realOrNull("check_in_latitude");
    e.checkInLongitude = r.realOrNull("check_in_longitude");
    e.checkInAddress = r.optText("check_in_address");
    e.checkInPhoto = r.optText("check_in_photo");
    e.checkInPhotoUrl = r.optText("check_in_photo_url");
    e.checkOutLatitude = r.realOrNull("check_out_latitude");
    e.checkOutLongitude = r.realOrNull("check_out_longitude");
    e.checkOutAddress = r.optText("check_out_address");
    e.checkOutPhoto = r.optText("check_out_photo");
    e.checkOutPhotoUrl = r.optText("check_out_photo_url");
    e.breakStartAt = r.optDate("break_start_at");
    e.breakEndAt = r.optDate("break_end_at");
    e.breakMinutes = r.safeInt("break_minutes");
    e.status = r.textOr("status", e.status);
    e.totalMinutes = r.safeInt("total_minutes");
    e.notes = r.optText("notes");
    e.needsReview = r.flag("needs_review", false);
    e.reviewReason = r.optText("review_reason");
    e.reviewStatus = r.optText("review_status");
    e.reviewedBy = r.optId("reviewed_by");
    e.reviewedAt = r.optDate("reviewed_at");
    e.reviewNotes = r.optText("review_notes");
    e.editedBy = r.optId("edited_by");
    e.editedAt = r.optDate("edited_at");
    r.expect("edit_history", JsonReader::Kind::array);
    e.editHistory = r.optAny("edit_history");
    e.user = r.optRecord<TimeEntryUser>("user");
    e.reviewer = r.optRecord<TimeEntryUser>("reviewer");
    e.editor = r.optRecord<TimeEntryUser>("editor");
    e.createdAt = r.optDate("created_at");
    e.updatedAt = r.optDate("updated_at");
    return e;
}

Json TimeEntry::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("user_id", userId)
        .put("check_in_at", checkInAt)
        .put("check_out_at", checkOutAt)
        .put("check_in_latitude", checkInLatitude)
        .put("check_in_longitude", checkInLongitude)
        .put("check_in_address", checkInAddress)
        .put("check_in_photo", checkInPhoto)
        .put("check_in_photo_url", checkInPhotoUrl)
        .put("check_out_latitude", checkOutLatitude)
        .put("check_out_longitude", checkOutLongitude)
        .put("check_out_address", checkOutAddress)
        .put("check_out_photo", checkOutPhoto)
        .put("check_out_photo_url", checkOutPhotoUrl)
        .put("break_start_at", breakStartAt)
        .put("break_end_at", breakEndAt)
        .put("break_minutes", breakMinutes)
        .put("status", status)
        .put("total_minutes", totalMinutes)
        .put("notes", notes)
        .put("needs_review", needsReview)
        .put("review_reason", reviewReason)
        .put("review_status", reviewStatus)
        .put("reviewed_by", reviewedBy)
        .put("reviewed_at", reviewedAt)
        .put("review_notes", reviewNotes)
        .put("edited_by", editedBy)
        .put("edited_at", editedAt)
        .put("edit_history", editHistory)
        .put("user", user)
        .put("reviewer", reviewer)
        .put("editor", editor)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

TimeEntryStatus TimeEntryStatus::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.flag("is_checked_in", false),
            r.flag("is_on_break", false),
            r.optRecord<TimeEntry>("active_entry"),
            r.flag("completed_today", false),
            r.truncIntOr("today_total_minutes", 0),
            r.flag("dismissed_today", false),
            r.flag("require_photo", true),
            r.flag("require_justification", true),
            r.optRecord<WorkHours>("today_schedule"),
            r.safeInt("expected_minutes_today")};
}

Json TimeEntryStatus::toJson() const {
    return JsonWriter()
        .put("is_checked_in", isCheckedIn)
        .put("is_on_break", isOnBreak)
        .put("active_entry", activeEntry)
        .put("completed_today", completedToday)
        .put("today_total_minutes", todayTotalMinutes)
        .put("dismissed_today", dismissedToday)
        .put("require_photo", requirePhoto)
        .put("require_justification", requireJustification)
        .put("today_schedule", todaySchedule)
        .put("expected_minutes_today", expectedMinutesToday)
        .take();
}

TimeEntrySummaryItem TimeEntrySummaryItem::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.record<TimeEntryUser>("user"), r.truncIntOr("total_entries", 0),
            r.truncIntOr("total_minutes", 0), r.realOr("total_hours", 0.0)};
}

Json TimeEntrySummaryItem::toJson() const {
    return JsonWriter()
        .put("user", user)
        .put("total_entries", totalEntries)
        .put("total_minutes", totalMinutes)
        .put("total_hours", totalHours)
        .take();
}

TeamMemberClockStatus TeamMemberClockStatus::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("user_id"),
            r.optText("entry_id"),
            r.flag("is_checked_in", false),
            r.flag("is_on_break", false),
            r.optDate("check_in_at"),
            r.optDate("break_start_at")};
}

Json TeamMemberClockStatus::toJson() const {
    return JsonWriter()
        .put("user_id", userId)
        .put("entry_id", entryId)
        .put("is_checked_in", isCheckedIn)
        .put("is_on_break", isOnBreak)
        .put("check_in_at", checkInAt)
        .put("break_start_at", breakStartAt)
        .take();
}

}  // namespace hm
