#pragma once

#include <QDate>
#include <QWidget>
#include <functional>

#include "data/repositories/connected_calendar_state.h"
#include "data/state/financial/financial_transactions_state.h"
#include "presentation/features/calendar/state/calendar_data_key.h"
#include "presentation/features/calendar/widgets/calendar_period_inputs.h"

class QStackedLayout;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// One day page: the day's title and count, who is off, the overlap warning, and the person board (or an
// empty day with "New Activity" for those who may schedule).
class CalendarDayView : public QWidget {
public:
    CalendarDayView(state::ProviderContainer& container, QDate day, CalendarPeriodInputs inputs,
                    std::function<void()> onCreate, QWidget* parent = nullptr);

    CalendarDataKey dataKey() const;
    GoogleCalendarEventRange dayEventRange() const;
    // The day's due ledger entries: the first 50.
    FinancialTransactionsKey dayDueKey() const;
    // Pull to refresh: this day's calendar is asked again.
    void reload();

private:
    void showDay(const CalendarMap& calendar);
    QStringList membersOff() const;

    state::ProviderContainer& container_;
    QDate day_;
    CalendarPeriodInputs inputs_;
    std::function<void()> onCreate_;
    QStackedLayout* stack_;
    QWidget* content_;
    state::Watcher* watcher_;
    state::Watcher* offWatcher_;
    CalendarMap shown_;
    bool hasData_ = false;
};

}  // namespace hm
