#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

enum class TaskStatus { pending, inProgress, completed, snoozed, cancelled };

template <>
struct EnumTraits<TaskStatus> {
    static constexpr std::string_view typeName = "TaskStatus";
    static constexpr std::array entries{
        EnumEntry<TaskStatus>{TaskStatus::pending, "pending", "pending"},
        EnumEntry<TaskStatus>{TaskStatus::inProgress, "inProgress", "in_progress"},
        EnumEntry<TaskStatus>{TaskStatus::completed, "completed", "completed"},
        EnumEntry<TaskStatus>{TaskStatus::snoozed, "snoozed", "snoozed"},
        EnumEntry<TaskStatus>{TaskStatus::cancelled, "cancelled", "cancelled"},
    };
};

// Exact match; any other text, and none, give pending.
TaskStatus taskStatusFromString(const std::optional<QString>& text);

enum class TaskPriority { low, medium, high, urgent };

template <>
struct EnumTraits<TaskPriority> {
    static constexpr std::string_view typeName = "TaskPriority";
    static constexpr std::array entries{
        EnumEntry<TaskPriority>{TaskPriority::low, "low", "low", "low"},
        EnumEntry<TaskPriority>{TaskPriority::medium, "medium", "medium", "projectPriorityMedium"},
        EnumEntry<TaskPriority>{TaskPriority::high, "high", "high", "high"},
        EnumEntry<TaskPriority>{TaskPriority::urgent, "urgent", "urgent", "urgent"},
    };
};

// A photo attached to a task.
struct TaskPhoto {
    QString id;
    QString url;
    std::optional<QString> thumbUrl;
    std::optional<QString> name;

    static TaskPhoto fromJson(const Json& json);
    bool operator==(const TaskPhoto&) const = default;
};

// A to-do of the company's task list, written by a user or created by the application's automations.
// Compared by identity only.
struct Task {
    QString id;
    std::optional<QString> projectId;
    std::optional<QString> assignedTo;
    QString sourceType = QStringLiteral("manual");
    QString title;
    std::optional<QString> description;
    std::optional<QString> icon;  // a key of the task icon table
    TaskPriority priority = TaskPriority::medium;
    TaskStatus status = TaskStatus::pending;
    std::optional<DateTime> dueDate;
    std::optional<DateTime> completedAt;
    std::optional<QString> url;
    std::optional<DateTime> createdAt;
    std::optional<QString> projectName;
    std::optional<QString> projectCode;
    std::optional<QString> clientName;
    std::optional<QString> assigneeName;
    std::optional<QString> assigneeAvatar;
    std::optional<QString> creatorName;
    std::optional<QString> creatorAvatar;
    std::vector<TaskPhoto> photos;

    static Task fromJson(const Json& json);

    // Due before the start of today (local time) and not completed.
    bool isOverdue() const;
    // The Material icon name to show: the icon key when the table knows it, else "task_alt".
    QString resolvedIcon() const;
    bool isManual() const { return sourceType == QLatin1String("manual"); }
};

}  // namespace hm
