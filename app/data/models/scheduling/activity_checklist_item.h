#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

enum class ChecklistPhase { before, during, after };

template <>
struct EnumTraits<ChecklistPhase> {
    static constexpr std::string_view typeName = "ChecklistPhase";
    static constexpr std::array entries{
        EnumEntry<ChecklistPhase>{ChecklistPhase::before, "before", "before"},
        EnumEntry<ChecklistPhase>{ChecklistPhase::during, "during", "during"},
        EnumEntry<ChecklistPhase>{ChecklistPhase::after, "after", "after"},
    };
};

// A photo taken on site for an activity; `type` is the phase text it was uploaded with.
struct ActivityPhoto {
    QString id;
    QString activityId;
    std::optional<QString> checklistItemId;
    QString type;
    QString path;
    std::optional<QString> thumbnailPath;
    std::optional<QString> caption;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<DateTime> takenAt;
    qint64 uploadedBy = 0;
    std::optional<QString> url;
    std::optional<QString> thumbnailUrl;
    std::optional<DateTime> createdAt;

    static ActivityPhoto fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ActivityPhoto&) const = default;
};

// One item of an activity's checklist.
struct ActivityChecklistItem {
    QString id;
    QString activityId;
    std::optional<QString> templateItemId;
    QString title;
    std::optional<QString> description;
    bool isRequired = false;
    bool requiresPhoto = false;
    bool requiresNote = false;
    std::optional<ChecklistPhase> phase;
    bool isCompleted = false;
    std::optional<DateTime> completedAt;
    std::optional<qint64> completedBy;
    std::optional<QString> note;
    qint64 sortOrder = 0;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<std::vector<ActivityPhoto>> photos;  // absent differs from empty

    static ActivityChecklistItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ActivityChecklistItem&) const = default;
};

// The photos of one activity in a job's photo list; `type` and `status` are the activity's, undecoded.
struct ProjectActivityPhotoGroup {
    QString activityId;
    QString type;
    std::optional<QString> typeLabel;
    std::optional<DateTime> scheduledDate;
    std::optional<QString> status;
    std::vector<ActivityPhoto> photos;

    static ProjectActivityPhotoGroup fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectActivityPhotoGroup&) const = default;

    // What the screens show as the group's heading: the backend's label, else the type text.
    QString displayType() const { return typeLabel.value_or(type); }
};

}  // namespace hm
