#pragma once

#include <QDate>
#include <QWidget>

#include "data/state/financial/financial_transactions_state.h"
#include "presentation/features/calendar/layout/calendar_day_record.h"
#include "presentation/features/calendar/layout/week_window.h"
#include "presentation/features/calendar/state/calendar_data_key.h"
#include "presentation/features/calendar/widgets/calendar_period_inputs.h"

class QLabel;
class QScrollArea;
class QStackedLayout;

namespace hm {

class AllDayStrip;
class CalendarPeriodBar;
class TimeGridCanvas;
namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// One week page: the week's activities on the time grid, shown through a window of 1, 3, 5 or 7 days by
// the width at hand that scrolls sideways; the header's arrows move the window and, at the week's ends,
// the pages.
class CalendarWeekView : public QWidget {
public:
    CalendarWeekView(state::ProviderContainer& container, QDate weekStart, CalendarPeriodInputs inputs,
                     QWidget* parent = nullptr);

    CalendarDataKey dataKey() const;
    // The week's due ledger entries: the first 100 by due date.
    FinancialTransactionsKey weekDueKey() const;
    const WeekWindow& window() const { return window_; }
    TimeGridCanvas* grid() const { return grid_; }
    AllDayStrip* allDayStrip() const { return allDay_; }
    const QList<CalendarDayRecord>& days() const { return days_; }
    void next();
    void previous();

protected:
    // The week is laid out to its viewport's size, which settles after this view's own resize.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showData(const CalendarMap& calendar);
    void buildDays();
    void dropOnAllDay(const ScheduledActivity& activity, QDate day, bool clearTime);
    void relayout();
    void updateHeader();

    state::ProviderContainer& container_;
    QDate weekStart_;
    CalendarPeriodInputs inputs_;
    WeekWindow window_;
    bool hasData_ = false;
    CalendarMap calendar_;
    QList<GoogleCalendarEvent> googleEvents_;
    QList<FinancialTransaction> dueItems_;
    bool sideItemsLoading_ = true;
    QList<CalendarDayRecord> days_;
    CalendarPeriodBar* bar_;
    QStackedLayout* stack_;
    QWidget* viewport_;
    QWidget* content_;
    QWidget* dayHeaders_;
    QScrollArea* untimedStrip_;
    AllDayStrip* allDay_;
    QScrollArea* gridScroll_;
    TimeGridCanvas* grid_;
    QLabel* emptyCard_;
    QWidget* errorHolder_;
    state::Watcher* watcher_;
    bool initialVerticalScroll_ = false;
    bool relayoutPending_ = false;
};

}  // namespace hm
