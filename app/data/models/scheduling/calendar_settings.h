#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"
#include "data/json/ordered_text_map.h"
#include "data/models/scheduling/scheduled_activity_type.h"

namespace hm {

// One weekday's working hours ("HH:mm" texts).
struct WorkHours {
    QString start;
    QString end;
    bool enabled = false;
    std::optional<QString> breakStart;
    std::optional<QString> breakEnd;

    static WorkHours fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WorkHours&) const = default;
};

// A company holiday, identified by its "YYYY-MM-DD" date, with the message quotes show near it.
struct Holiday {
    QString date;
    QString name;
    std::optional<QString> customMessage;
    std::optional<QString> messageColor;      // "#RRGGBB"
    std::optional<QString> messageTextColor;  // "#RRGGBB"
    std::optional<QString> activeUntil;       // "YYYY-MM-DD"

    static Holiday fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Holiday&) const = default;
};

// The company's rules for the calendar, scheduling and the time clock. Per-type maps and lists are keyed
// by an activity's type key (ScheduledActivity::typeKeyOrName).
struct CalendarSettings {
    OrderedTextMap<WorkHours> workHours;  // keyed "monday" ... "sunday"
    qint64 timeSlotDuration = 30;
    OrderedTextMap<qint64> defaultDurations;
    QStringList blockedDays;
    std::vector<Holiday> holidays;
    bool autoScheduleEnabled = true;
    qint64 bufferTimeMinutes = 15;
    qint64 clockToleranceMinutes = 10;
    bool requireClockPhoto = true;
    bool requireClockJustification = true;
    bool requireInstallSignOff = true;
    bool requireRescheduleReason = false;
    OrderedTextMap<double> dailySqftTargets;  // only positive targets
    std::optional<qint64> maxOverlapColumns;
    std::optional<QString> activityDetailLayout;  // "rows" or "columns"
    QStringList stagePromptSkippedTypes;
    QStringList signaturePromptTypes;
    bool hideCancelledActivities = false;
    bool requireTimeEditReason = true;
    QString defaultView = QStringLiteral("week");
    QStringList stackedDetailScreens;
    QStringList scheduleStepOrder;
    QStringList scheduleFinalSteps;
    QStringList rollOverdueTypes;
    bool hideTimeGrid = false;

    static CalendarSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CalendarSettings&) const = default;

    // The settings of a company that configured none.
    static CalendarSettings defaultSettings();

    // Completing an activity of `typeKey` asks for the job's stage.
    static bool stagePromptAppliesTo(const QStringList& skippedTypes, const QString& typeKey);
    // Completing an activity of `typeKey` offers the customer signature (an empty list means every type).
    static bool signaturePromptAppliesTo(const QStringList& promptTypes, const QString& typeKey);
};

// The company's own colours of the built-in activity types, keyed by type name ("#RRGGBB").
struct ActivityColorSettings {
    OrderedTextMap<QString> colors;

    static ActivityColorSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ActivityColorSettings&) const = default;

    // The company's colour of a built-in type when its entry is "#" and six hexadecimal digits, else the
    // type's own colour (ARGB).
    quint32 colorOf(ScheduledActivityType type) const;
};

}  // namespace hm
