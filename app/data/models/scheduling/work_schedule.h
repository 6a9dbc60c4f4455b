#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One day of a weekly pattern of working hours ("HH:mm" texts). Its JSON leaves absent times out.
struct WorkDaySchedule {
    bool enabled = false;
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<QString> lunchStart;
    std::optional<QString> lunchEnd;

    static WorkDaySchedule fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WorkDaySchedule&) const = default;

    struct Changes {
        std::optional<bool> enabled;
        std::optional<QString> start, end, lunchStart, lunchEnd;
        bool clearStart = false, clearEnd = false, clearLunchStart = false, clearLunchEnd = false;
    };
    // A clear flag wins over a given value; what is neither given nor cleared stays.
    WorkDaySchedule copyWith(const Changes& changes) const;
};

// A weekly pattern keyed by lower-case English weekday names: the company's business hours or one
// member's own hours.
class WorkSchedule {
public:
    static const std::vector<QString>& weekdayNames();  // "monday" ... "sunday"

    // Always all seven days in weekday order; a day that is no object is a day off.
    static WorkSchedule fromJson(const Json& json);
    Json toJson() const;
    static WorkSchedule defaultSchedule();

    // The day's hours; a name without an entry (case counts) is a day off.
    WorkDaySchedule operator[](const QString& weekday) const;
    WorkSchedule copyWithDay(const QString& weekday, const WorkDaySchedule& day) const;
    const std::vector<std::pair<QString, WorkDaySchedule>>& days() const { return days_; }

    bool operator==(const WorkSchedule&) const = default;

private:
    std::vector<std::pair<QString, WorkDaySchedule>> days_;
};

// A one-day exception to a member's hours: off that day, or other hours.
struct MemberDayOverride {
    QString id;
    QString teamMemberId;  // the team member record, not the user
    DateTime date;
    bool enabled = true;
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<QString> lunchStart;
    std::optional<QString> lunchEnd;

    static MemberDayOverride fromJson(const Json& json);
    // "date" as YYYY-MM-DD; the ids are never sent, absent times are left out.
    Json toJson() const;
    bool operator==(const MemberDayOverride&) const = default;

    bool matchesDate(const DateTime& day) const;
    WorkDaySchedule toWorkDaySchedule() const;
};

}  // namespace hm
