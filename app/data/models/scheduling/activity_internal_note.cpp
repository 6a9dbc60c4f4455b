#include "data/models/scheduling/activity_internal_note.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ActivityInternalNoteAttachment ActivityInternalNoteAttachment::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"),
            r.text("original_name"),
            r.text("mime_type"),
            r.truncIntOr("size", 0),
            r.optTruncInt("width"),
            r.optTruncInt("height"),
            r.flag("is_image", false),
            r.optText("url"),
            r.optText("thumbnail_url")};
}

Json ActivityInternalNoteAttachment::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("original_name", originalName)
        .put("mime_type", mimeType)
        .put("size", size)
        .put("width", width)
        .put("height", height)
        .put("is_image", isImage)
        .put("url", url)
        .put("thumbnail_url", thumbnailUrl)
        .take();
}

ActivityInternalNote ActivityInternalNote::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"),
            r.id("activity_id"),
            r.optText("body"),
            r.optTruncInt("user_id"),
            r.optText("author_name"),
            r.flag("can_edit", false),
            r.flag("can_delete", false),
            r.listOf<ActivityInternalNoteAttachment>("attachments"),
            r.optDate("created_at"),
            r.optDate("updated_at")};
}

Json ActivityInternalNote::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("activity_id", activityId)
        .put("body", body)
        .put("user_id", userId)
        .put("author_name", authorName)
        .put("can_edit", canEdit)
        .put("can_delete", canDelete)
        .put("attachments", attachments)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm
