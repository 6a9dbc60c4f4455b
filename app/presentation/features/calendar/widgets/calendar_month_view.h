#pragma once

#include <QDate>
#include <QWidget>

#include "presentation/features/calendar/state/calendar_data_key.h"
#include "presentation/features/calendar/widgets/calendar_period_inputs.h"

class QGridLayout;
class QStackedLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// One month page: whole weeks from the Monday before the 1st to the Sunday after the last day, each day with
// its first activities and a count of the rest; a tap on a day opens it in the day view.
class CalendarMonthView : public QWidget {
public:
    CalendarMonthView(state::ProviderContainer& container, QDate month, CalendarPeriodInputs inputs,
                      QWidget* parent = nullptr);

    CalendarDataKey dataKey() const;
    int weekRows() const;

private:
    void showMonth(const CalendarMap& calendar);

    state::ProviderContainer& container_;
    QDate month_;
    QList<QDate> grid_;
    CalendarPeriodInputs inputs_;
    QStackedLayout* stack_;
    QWidget* cells_;
    state::Watcher* watcher_;
};

}  // namespace hm
