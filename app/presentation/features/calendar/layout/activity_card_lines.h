#pragma once

#include <QString>
#include <QStringList>

namespace hm {

struct ScheduledActivity;

// What an activity card can show, most important first: the title, the time span, the type, the address.
struct ActivityCardText {
    QString title;
    QString time;
    QString type;
    QString address;
};

// The card's title: the job's client, or its account, or the job's title, or the type.
ActivityCardText activityCardText(const ScheduledActivity& activity, const QString& typeLabel);
// The lines that fit a card of that height, each one line tall: a short card shows the time and title on
// one line, taller cards add the type and then the address.
QStringList activityCardLines(const ActivityCardText& text, double height);

}  // namespace hm
