#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace hm {

// The day, start and length picked for an activity; no time keeps it all day.
struct ScheduleInfoResult {
    QDate scheduledDate;
    std::optional<QString> scheduledTime;  // "HH:mm"
    int durationMinutes = 60;
    bool operator==(const ScheduleInfoResult&) const = default;
};

}  // namespace hm
