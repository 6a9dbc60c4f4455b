#include "data/models/scheduling/activity_checklist_item.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ActivityPhoto ActivityPhoto::fromJson(const Json& json) {
    const JsonReader r(json);
    ActivityPhoto p;
    p.id = r.text("id");
    p.activityId = r.text("activity_id");
    p.checklistItemId = r.optText("checklist_item_id");
    p.type = r.text("type");
    p.path = r.text("path");
    p.thumbnailPath = r.optText("thumbnail_path");
    p.caption = r.optText("caption");
    p.latitude = r.realOrNull("latitude");
    p.longitude = r.realOrNull("longitude");
    p.takenAt = r.optDate("taken_at");
    p.uploadedBy = r.safeInt("uploaded_by").value_or(0);
    p.url = r.optText("url");
    p.thumbnailUrl = r.optText("thumbnail_url");
    p.createdAt = r.optDate("created_at");
    return p;
}

Json ActivityPhoto::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("activity_id", activityId)
        .put("checklist_item_id", checklistItemId)
        .put("type", type)
        .put("path", path)
        .put("thumbnail_path", thumbnailPath)
        .put("caption", caption)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("taken_at", takenAt)
        .put("uploaded_by", uploadedBy)
        .put("url", url)
        .put("thumbnail_url", thumbnailUrl)
        .put("created_at", createdAt)
        .take();
}

ActivityChecklistItem ActivityChecklistItem::fromJson(const Json& json) {
    const JsonReader r(json);
    ActivityChecklistItem i;
    i.id = r.text("id");
    i.activityId = r.text("activity_id");
    i.templateItemId = r.optText("template_item_id");
    i.title = r.text("title");
    i.description = r.optText("description");
    i.isRequired = r.flag("is_required", false);
    i.requiresPhoto = r.flag("requires_photo", false);
    i.requiresNote = r.flag("requires_note", false);
    i.phase = r.optEnum<ChecklistPhase>("phase");
    i.isCompleted = r.flag("is_completed", false);
    i.completedAt = r.optDate("completed_at");
    i.completedBy = r.safeInt("completed_by");
    i.note = r.optText("note");
    i.sortOrder = r.safeInt("sort_order").value_or(0);
    i.createdAt = r.optDate("created_at");
    i.updatedAt = r.optDate("updated_at");
    i.photos = r.optListOf<ActivityPhoto>("photos");
    return i;
}

Json ActivityChecklistItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("activity_id", activityId)
        .put("template_item_id", templateItemId)
        .put("title", title)
        .put("description", description)
        .put("is_required", isRequired)
        .put("requires_photo", requiresPhoto)
        .put("requires_note", requiresNote)
        .put("phase", phase)
        .put("is_completed", isCompleted)
        .put("completed_at", completedAt)
        .put("completed_by", completedBy)
        .put("note", note)
        .put("sort_order", sortOrder)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("photos", photos)
        .take();
}

ProjectActivityPhotoGroup ProjectActivityPhotoGroup::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("activity_id"),       r.text("type"),      r.optText("type_label"),
            r.optDate("scheduled_date"), r.optText("status"), r.listOf<ActivityPhoto>("photos")};
}

Json ProjectActivityPhotoGroup::toJson() const {
    return JsonWriter()
        .put("activity_id", activityId)
        .put("type", type)
        .put("type_label", typeLabel)
        .put("scheduled_date", scheduledDate)
        .put("status", status)
        .put("photos", photos)
        .take();
}

}  // namespace hm
