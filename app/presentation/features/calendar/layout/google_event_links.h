#pragma once

#include <QList>
#include <QRgb>
#include <QString>

#include "data/models/scheduling/connected_calendar.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm::google_event_links {

// A day's activities and its outside-calendar events once every event synced from an activity is folded
// into that activity: such an event is never drawn a second time, and the activity carries the event's
// web link (when the event has one) for its link badge.
struct LinkedDay {
    QList<ScheduledActivity> activities;
    QList<GoogleCalendarEvent> events;
};
LinkedDay dedupe(const QList<ScheduledActivity>& activities, const QList<GoogleCalendarEvent>& events);

// The colour of a calendar's background text: "#" removed, read as hexadecimal under an opaque alpha, so
// six digits are opaque and eight digits are alpha, red, green, blue. Anything else is Google blue.
QRgb calendarColor(const QString& text);

inline constexpr QRgb kGoogleBlue = 0xFF4285F4;

}  // namespace hm::google_event_links
