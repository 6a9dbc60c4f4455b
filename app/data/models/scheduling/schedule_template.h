#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// One step of a schedule template: an activity `offsetDays` after the template's first day.
struct ScheduleTemplateItem {
    QString id;
    QString activityType;  // a built-in type's name or a company type's key
    qint64 offsetDays = 0;
    std::optional<QString> startTime;
    std::optional<qint64> durationMinutes;
    std::vector<qint64> participantIds;
    std::optional<QString> notes;
    bool syncToGoogle = true;
    qint64 sortOrder = 0;

    static ScheduleTemplateItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ScheduleTemplateItem&) const = default;
};

// A named sequence of activities the company repeats on every job.
struct ScheduleTemplate {
    QString id;
    QString name;
    std::optional<QString> description;
    qint64 sortOrder = 0;
    bool isActive = true;
    std::vector<ScheduleTemplateItem> items;

    static ScheduleTemplate fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ScheduleTemplate&) const = default;

    // Days the template reaches beyond its first day: the largest step offset, 0 without steps.
    qint64 spanDays() const;
};

}  // namespace hm
