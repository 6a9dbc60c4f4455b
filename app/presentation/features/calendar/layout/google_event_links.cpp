#include "presentation/features/calendar/layout/google_event_links.h"

#include <QHash>
#include <QSet>

namespace hm::google_event_links {

LinkedDay dedupe(const QList<ScheduledActivity>& activities, const QList<GoogleCalendarEvent>& events) {
    QHash<QString, QString> links;
    for (const GoogleCalendarEvent& event : events)
        if (event.htmlLink && !event.htmlLink->isEmpty()) links.insert(event.id, *event.htmlLink);
    LinkedDay day;
    QSet<QString> linked;
    for (const ScheduledActivity& activity : activities) {
        std::optional<QString> link;
        for (const QString& id : activity.googleEventIds()) {
            linked.insert(id);
            if (!link && links.contains(id)) link = links.value(id);
        }
        if (!link) {
            day.activities.append(activity);
            continue;
        }
        ScheduledActivity withLink = activity;
        withLink.googleHtmlLink = link;
        day.activities.append(withLink);
    }
    for (const GoogleCalendarEvent& event : events)
        if (!linked.contains(event.id)) day.events.append(event);
    return day;
}

QRgb calendarColor(const QString& text) {
    QString digits = text;
    digits.remove(QLatin1Char('#'));
    bool ok = false;
    const qulonglong value = (QStringLiteral("FF") + digits).toULongLong(&ok, 16);
    if (!ok) return kGoogleBlue;
    return QRgb(value & 0xFFFFFFFFull);
}

}  // namespace hm::google_event_links
