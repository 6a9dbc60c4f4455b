#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One comment of a task's discussion, with the users it mentions.
struct TaskComment {
    QString id;
    QString userId;
    QString body;
    std::optional<QString> name;
    std::optional<QString> avatar;
    std::optional<DateTime> createdAt;
    std::optional<QStringList> mentionedUserIds;

    static TaskComment fromJson(const Json& json);
    bool operator==(const TaskComment&) const = default;
};

// The counters of the task list.
struct TaskStats {
    qint64 pending = 0;
    qint64 inProgress = 0;
    qint64 completedToday = 0;
    qint64 overdue = 0;
    qint64 snoozed = 0;
    qint64 total = 0;

    static TaskStats fromJson(const Json& json);
    bool operator==(const TaskStats&) const = default;
};

}  // namespace hm
