#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The day view's body: one card per person working the day with their stops in time order, then the
// stops nobody is assigned to. Conflicting stops are outlined in red.
class DayPersonBoard : public QWidget {
public:
    DayPersonBoard(state::ProviderContainer& container, const QList<ScheduledActivity>& activities,
                   const QSet<QString>& conflicts, const QSet<QString>& chosenPeople,
                   QWidget* parent = nullptr);
};

}  // namespace hm
