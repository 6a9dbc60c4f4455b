#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// Activities by day key, in the answer's order; day keys stay as the backend wrote them.
using ActivitiesByDay = std::vector<std::pair<QString, std::vector<ScheduledActivity>>>;

// One member's row of the week board. Read leniently: ids and names may come as any JSON value.
struct MemberSchedule {
    qint64 userId = 0;
    QString memberId;
    QString name;
    std::optional<QString> avatar;
    std::optional<JsonValue> workHours;  // object, as received
    std::optional<QString> facilityName;
    std::optional<QString> departmentName;
    std::optional<QString> departmentColor;
    ActivitiesByDay byDate;

    static MemberSchedule fromJson(const Json& json);
};

// The week board: one row per member plus the unassigned row.
struct WeekScheduleData {
    QStringList days;
    std::vector<MemberSchedule> members;
    ActivitiesByDay unassigned;
    QString startDate;
    QString endDate;

    // Reads the whole answer (its "data" object must be present).
    static WeekScheduleData fromJson(const Json& answer);
    // The same board without cancelled activities; days whose activities were all cancelled stay, empty.
    WeekScheduleData withoutCancelled() const;
};

struct WeekSchedulePreset {
    QString name;
    std::vector<qint64> userIds;

    static WeekSchedulePreset fromJson(const Json& json);
    Json toJson() const;
};

// One user's view preferences of the week board.
struct WeekSchedulePrefs {
    std::vector<qint64> hiddenUserIds;  // a set, in the order ids were first added
    bool dayView = false;
    std::vector<WeekSchedulePreset> presets;

    static WeekSchedulePrefs fromJson(const Json& json);
    Json toJson() const;

    struct Changes {
        std::optional<std::vector<qint64>> hiddenUserIds;
        std::optional<bool> dayView;
        std::optional<std::vector<WeekSchedulePreset>> presets;
    };
    WeekSchedulePrefs copyWith(const Changes& changes) const;
    bool isVisible(qint64 userId) const;
};

}  // namespace hm
