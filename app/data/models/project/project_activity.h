#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/user.h"

namespace hm {

enum class ProjectActivityType {
    projectCreated,
    projectApproved,
    stageChange,
    note,
    drawingAdded,
    drawingUpdated,
    quoteCreated,
    quoteSent,
    quoteApproved,
    quoteRejected,
    measurementScheduled,
    installationScheduled,
    activityCancelled,
    activityReinstated,
    priorityChanged,
    assigned,
    fileUploaded,
};

template <>
struct EnumTraits<ProjectActivityType> {
    using T = ProjectActivityType;
    static constexpr std::string_view typeName = "ProjectActivityType";
    static constexpr std::array entries{
        EnumEntry<T>{T::projectCreated, "projectCreated", "project_created"},
        EnumEntry<T>{T::projectApproved, "projectApproved", "project_approved"},
        EnumEntry<T>{T::stageChange, "stageChange", "stage_change"},
        EnumEntry<T>{T::note, "note", "note"},
        EnumEntry<T>{T::drawingAdded, "drawingAdded", "drawing_added"},
        EnumEntry<T>{T::drawingUpdated, "drawingUpdated", "drawing_updated"},
        EnumEntry<T>{T::quoteCreated, "quoteCreated", "quote_created"},
        EnumEntry<T>{T::quoteSent, "quoteSent", "quote_sent"},
        EnumEntry<T>{T::quoteApproved, "quoteApproved", "quote_approved"},
        EnumEntry<T>{T::quoteRejected, "quoteRejected", "quote_rejected"},
        EnumEntry<T>{T::measurementScheduled, "measurementScheduled", "measurement_scheduled"},
        EnumEntry<T>{T::installationScheduled, "installationScheduled", "installation_scheduled"},
        EnumEntry<T>{T::activityCancelled, "activityCancelled", "activity_cancelled"},
        EnumEntry<T>{T::activityReinstated, "activityReinstated", "activity_reinstated"},
        EnumEntry<T>{T::priorityChanged, "priorityChanged", "priority_changed"},
        EnumEntry<T>{T::assigned, "assigned", "assigned"},
        EnumEntry<T>{T::fileUploaded, "fileUploaded", "file_uploaded"},
    };
};

// One entry of a job's activity feed.
struct ProjectActivity {
    QString id;
    QString projectId;
    std::optional<QString> userId;
    std::optional<User> user;
    ProjectActivityType type = ProjectActivityType::note;
    QString title;
    std::optional<QString> description;
    JsonValue metadata;  // details; a stage change has "from" and "to"
    std::optional<QString> icon;
    std::optional<QString> color;
    std::optional<DateTime> createdAt;

    static ProjectActivity fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectActivity&) const = default;
};

}  // namespace hm
