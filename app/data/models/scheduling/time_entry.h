#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/scheduling/calendar_settings.h"

namespace hm {

// A person as a time entry names them.
struct TimeEntryUser {
    QString id;
    QString name;
    std::optional<QString> email;
    std::optional<QString> avatar;

    static TimeEntryUser fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TimeEntryUser&) const = default;
};

// One shift of one person, clock-in to clock-out. `status` ("checked_in", "on_break", "checked_out") and
// `reviewStatus` ("pending", "approved", "rejected") are kept as the backend words them.
struct TimeEntry {
    QString id;
    QString companyId;
    QString userId;
    DateTime checkInAt;
    std::optional<DateTime> checkOutAt;
    std::optional<double> checkInLatitude;
    std::optional<double> checkInLongitude;
    std::optional<QString> checkInAddress;
    std::optional<QString> checkInPhoto;
    std::optional<QString> checkInPhotoUrl;
    std::optional<double> checkOutLatitude;
    std::optional<double> checkOutLongitude;
    std::optional<QString> checkOutAddress;
    std::optional<QString> checkOutPhoto;
    std::optional<QString> checkOutPhotoUrl;
    std::optional<DateTime> breakStartAt;
    std::optional<DateTime> breakEndAt;
    std::optional<qint64> breakMinutes;
    QString status = QStringLiteral("checked_in");
    std::optional<qint64> totalMinutes;
    std::optional<QString> notes;
    bool needsReview = false;
    std::optional<QString> reviewReason;
    std::optional<QString> reviewStatus;
    std::optional<QString> reviewedBy;
    std::optional<DateTime> reviewedAt;
    std::optional<QString> reviewNotes;
    std::optional<QString> editedBy;
    std::optional<DateTime> editedAt;
    std::optional<JsonValue> editHistory;  // array, elements as sent
    std::optional<TimeEntryUser> user;
    std::optional<TimeEntryUser> reviewer;
    std::optional<TimeEntryUser> editor;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static TimeEntry fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TimeEntry&) const = default;
};

// The signed-in user's clock state for today and the rules of the next clock action.
struct TimeEntryStatus {
    bool isCheckedIn = false;
    bool isOnBreak = false;
    std::optional<TimeEntry> activeEntry;
    bool completedToday = false;
    qint64 todayTotalMinutes = 0;
    bool dismissedToday = false;
    bool requirePhoto = true;
    bool requireJustification = true;
    std::optional<WorkHours> todaySchedule;
    std::optional<qint64> expectedMinutesToday;

    static TimeEntryStatus fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TimeEntryStatus&) const = default;
};

struct TimeEntrySummaryItem {
    TimeEntryUser user;
    qint64 totalEntries = 0;
    qint64 totalMinutes = 0;
    double totalHours = 0.0;

    static TimeEntrySummaryItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TimeEntrySummaryItem&) const = default;
};

// One member's line on the live clock board.
struct TeamMemberClockStatus {
    QString userId;
    std::optional<QString> entryId;
    bool isCheckedIn = false;
    bool isOnBreak = false;
    std::optional<DateTime> checkInAt;
    std::optional<DateTime> breakStartAt;

    static TeamMemberClockStatus fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TeamMemberClockStatus&) const = default;
};

}  // namespace hm
