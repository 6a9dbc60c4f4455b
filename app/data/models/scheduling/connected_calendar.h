#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// A connected Google account and how activities are written back to it.
struct GoogleCalendarAccount {
    QString id;
    QString email;
    bool syncToGoogle = false;
    std::optional<QString> syncCalendarId;
    QString syncScope = QStringLiteral("company");
    QString eventVisibility = QStringLiteral("default");
    bool visibleToTeam = true;
    std::optional<std::vector<qint64>> visibleToUserIds;

    static GoogleCalendarAccount fromJson(const Json& json);
    bool operator==(const GoogleCalendarAccount&) const = default;
};

struct GoogleCalendar {
    QString id;
    QString summary;
    QString description;
    QString backgroundColor = QStringLiteral("#4285f4");
    bool primary = false;

    static GoogleCalendar fromJson(const Json& json);
    bool operator==(const GoogleCalendar&) const = default;
};

// The calendars of one account and the ids of those shown in the company calendar.
struct GoogleCalendarAccountCalendars {
    QString accountId;
    std::vector<GoogleCalendar> calendars;
    QStringList selected;

    static GoogleCalendarAccountCalendars fromJson(const Json& json);
    bool operator==(const GoogleCalendarAccountCalendars&) const = default;
};

// An event of the external calendar, shown as an overlay. Derived values are none when unreadable.
struct GoogleCalendarEvent {
    QString id;
    QString title = QStringLiteral("(No title)");
    std::optional<QString> description;
    std::optional<QString> location;
    std::optional<QString> start;  // "yyyy-MM-dd" for an all-day event, else an ISO-8601 date-time
    std::optional<QString> end;
    bool allDay = false;
    std::optional<QString> htmlLink;

    static GoogleCalendarEvent fromJson(const Json& json);
    std::optional<QString> startDate() const;
    std::optional<QString> startTime() const;
    std::optional<QString> endTime() const;
    std::optional<qint64> durationMinutes() const;
    bool operator==(const GoogleCalendarEvent&) const = default;
};

struct MicrosoftCalendarAccount {
    QString id;
    QString email;
    bool syncToMicrosoft = false;
    std::optional<QString> syncCalendarId;
    QString syncScope = QStringLiteral("company");

    static MicrosoftCalendarAccount fromJson(const Json& json);
    bool operator==(const MicrosoftCalendarAccount&) const = default;
};

struct MicrosoftCalendar {
    QString id;
    QString name;
    std::optional<QString> color;
    bool primary = false;
    bool canEdit = false;

    static MicrosoftCalendar fromJson(const Json& json);
    bool operator==(const MicrosoftCalendar&) const = default;
};

struct MicrosoftCalendarAccountCalendars {
    QString accountId;
    std::vector<MicrosoftCalendar> calendars;
    QStringList selected;

    static MicrosoftCalendarAccountCalendars fromJson(const Json& json);
    bool operator==(const MicrosoftCalendarAccountCalendars&) const = default;
};

}  // namespace hm
