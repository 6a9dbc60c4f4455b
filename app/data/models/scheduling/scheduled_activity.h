#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/project/project.h"
#include "data/models/scheduling/activity_checklist_item.h"
#include "data/models/scheduling/scheduled_activity_status.h"
#include "data/models/scheduling/scheduled_activity_type.h"
#include "data/models/user.h"

namespace hm {

// The live state of an activity as the cards show it (never stored).
enum class ActivityCurrentState {
    cancelled,
    completed,
    working,
    onSite,
    inTransit,
    overdue,
    confirmed,
    unconfirmed,
    inProgress,
    scheduled,
};

template <>
struct EnumTraits<ActivityCurrentState> {
    using S = ActivityCurrentState;
    static constexpr std::string_view typeName = "ActivityCurrentState";
    static constexpr std::array entries{
        EnumEntry<S>{S::cancelled, "cancelled", "", "requisitionStatusCancelled"},
        EnumEntry<S>{S::completed, "completed", "", "orderStatusCompleted"},
        EnumEntry<S>{S::working, "working", "", "activityStateWorking"},
        EnumEntry<S>{S::onSite, "onSite", "", "activityStateOnSite"},
        EnumEntry<S>{S::inTransit, "inTransit", "", "activityStateInTransit"},
        EnumEntry<S>{S::overdue, "overdue", "", "reminderTypeOverdue"},
        EnumEntry<S>{S::confirmed, "confirmed", "", "poConfirmed"},
        EnumEntry<S>{S::unconfirmed, "unconfirmed", "", "activityInitialStatusUnconfirmed"},
        EnumEntry<S>{S::inProgress, "inProgress", "", "inProgress"},
        EnumEntry<S>{S::scheduled, "scheduled", "", "activityStatusScheduled"},
    };
};

// Badge colour (ARGB) of a stored status.
quint32 activityStatusColor(ScheduledActivityStatus status);

// Chip of a live state: colour (ARGB), Material icon name, mirrored in right-to-left text.
struct ActivityStateLook {
    quint32 color;
    std::string_view icon;
    bool mirroredIcon;
};
ActivityStateLook activityStateLook(ActivityCurrentState state);

// One activity on the company calendar. Read only through fromJson, which first turns the numbers the
// backend may send as text into numbers.
struct ScheduledActivity {
    QString id;
    QString companyId;
    std::optional<QString> projectId;
    QStringList areaIds;
    std::optional<qint64> assignedTo;
    std::optional<qint64> createdBy;
    ScheduledActivityType type = ScheduledActivityType::template_;
    // The key as read: the built-in wire value, or the company type's key for `custom`.
    std::optional<QString> typeKey;
    bool typeTracksTime = true;
    bool typeRequiresTravel = true;
    ScheduledActivityStatus status = ScheduledActivityStatus::notStarted;
    std::optional<DateTime> scheduledDate;
    std::optional<QString> scheduledTime;  // "HH:mm"
    std::optional<qint64> durationMinutes;
    std::optional<QString> endTime;  // "HH:mm"
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> notes;
    std::optional<QString> internalNotes;
    std::optional<DateTime> startedAt;
    std::optional<DateTime> completedAt;
    std::optional<QString> startedByName;
    std::optional<QString> completedByName;
    qint64 sortOrder = 0;
    std::optional<DateTime> rolledFromDate;
    bool isCarriedOverDay = false;  // only the calendar's copies on the days an activity was carried over
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<DateTime> checkedInAt;
    std::optional<DateTime> checkedOutAt;
    std::optional<qint64> actualDurationMinutes;
    std::optional<double> checkInLatitude;
    std::optional<double> checkInLongitude;
    std::optional<double> checkOutLatitude;
    std::optional<double> checkOutLongitude;
    std::optional<DateTime> travelStartedAt;
    std::optional<DateTime> arrivedAt;
    std::optional<qint64> travelDurationMinutes;
    std::optional<DateTime> pausedAt;
    qint64 totalPausedSeconds = 0;
    qint64 checklistTotalItems = 0;
    qint64 checklistCompletedItems = 0;
    std::optional<QString> customerSignature;
    std::optional<QString> customerSignatureName;
    std::optional<DateTime> signedAt;
    std::optional<QString> changeReason;
    std::optional<QString> cancellationReason;
    std::optional<DateTime> cancelledAt;
    std::optional<qint64> cancelledBy;
    std::optional<DateTime> lastChangedAt;
    std::optional<qint64> lastChangedBy;
    std::optional<JsonValue> autoActionConfig;  // object, as the automation sent it
    std::optional<DateTime> confirmedAt;
    qint64 bumpCount = 0;
    std::optional<DateTime> lastBumpAt;
    std::optional<Project> project;
    std::optional<User> assignedUser;
    std::optional<User> creator;
    std::optional<std::vector<ActivityChecklistItem>> checklistItems;  // absent differs from empty
    std::vector<User> participants;
    bool hasPendingFollowup = false;
    bool hasOverdueFollowup = false;
    bool excludedFromAutoRoute = false;
    std::optional<QString> phaseId;
    std::optional<QString> phaseName;
    std::optional<double> phaseSqft;
    std::optional<double> projectSqft;
    std::optional<JsonValue> googleEventMap;  // object of mirror events in the connected calendar
    std::optional<QString> googleHtmlLink;    // attached by the calendar screen; never travels

    static ScheduledActivity fromJson(const Json& json);
    // A company-defined type is written under its own key, so writing an activity back never turns it
    // into the bare "__custom__" marker.
    Json toJson() const;
    bool operator==(const ScheduledActivity&) const = default;

    // A cleaned copy of `json`: the twelve number keys the backend may send as text hold numbers (or null
    // for text that is no number). The given object is not changed.
    static Json sanitizeNumericFields(const Json& json);

    // ---- derived values, computed on each call (those about "now" read Clock::instance())
    ActivityCurrentState currentState() const;
    bool isOverdue() const;
    bool awaitsConfirmation() const;
    bool canToggleConfirmation() const;
    bool isUnassigned() const;
    std::vector<User> assignees() const;
    std::chrono::seconds workedDuration() const;
    std::chrono::seconds totalPausedDuration() const;
    std::optional<QString> formattedTime() const;
    QString fullAddress() const;
    QString typeKeyOrName() const;
    bool crewTravels() const;
    bool isToday() const;
    QStringList googleEventIds() const;
};

// One day of the calendar answer.
struct CalendarDay {
    DateTime date;
    std::vector<ScheduledActivity> activities;
    std::map<ScheduledActivityType, qint64> byType;

    static CalendarDay fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CalendarDay&) const = default;
};

}  // namespace hm
