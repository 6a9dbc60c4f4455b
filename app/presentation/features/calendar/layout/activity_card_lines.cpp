#include "presentation/features/calendar/layout/activity_card_lines.h"

#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

ActivityCardText activityCardText(const ScheduledActivity& activity, const QString& typeLabel) {
    ActivityCardText text;
    if (activity.project) {
        const Project& project = *activity.project;
        if (project.client && !project.client->name.isEmpty())
            text.title = project.client->name;
        else if (project.title && !project.title->isEmpty())
            text.title = *project.title;
    }
    if (text.title.isEmpty()) text.title = typeLabel;
    text.time = activity.formattedTime().value_or(QString());
    text.type = typeLabel;
    text.address = activity.fullAddress();
    return text;
}

QStringList activityCardLines(const ActivityCardText& text, double height) {
    QStringList lines;
    if (height < 34) {
        lines << (text.time.isEmpty() ? text.title : text.time + QLatin1Char(' ') + text.title);
        return lines;
    }
    if (!text.time.isEmpty()) lines << text.time;
    lines << text.title;
    if (height >= 64 && text.type != text.title) lines << text.type;
    if (height >= 84 && !text.address.isEmpty()) lines << text.address;
    return lines;
}

}  // namespace hm
