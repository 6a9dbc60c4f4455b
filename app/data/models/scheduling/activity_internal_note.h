#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A file attached to an office note.
struct ActivityInternalNoteAttachment {
    QString id;
    QString originalName;
    QString mimeType;
    qint64 size = 0;  // bytes
    std::optional<qint64> width;
    std::optional<qint64> height;
    bool isImage = false;
    std::optional<QString> url;
    std::optional<QString> thumbnailUrl;

    static ActivityInternalNoteAttachment fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ActivityInternalNoteAttachment&) const = default;
};

// A remark of the office team on one activity; never shown to clients or crews outside the office.
struct ActivityInternalNote {
    QString id;
    QString activityId;
    std::optional<QString> body;
    std::optional<qint64> userId;
    std::optional<QString> authorName;
    bool canEdit = false;
    bool canDelete = false;
    std::vector<ActivityInternalNoteAttachment> attachments;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static ActivityInternalNote fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ActivityInternalNote&) const = default;
};

}  // namespace hm
