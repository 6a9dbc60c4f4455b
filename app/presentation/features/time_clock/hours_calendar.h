#pragma once

#include <QDate>
#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/state/async_value.h"
#include "data/datasources/base_datasource.h"
#include "data/models/scheduling/time_entry.h"

class QVBoxLayout;

namespace hm {

// The worker's hours per day: a month grid shaded by hours or a week of bars, with the period's total. A
// tapped day is picked (tapped again, dropped); moving the period or switching the view drops the pick.
class HoursCalendar : public QWidget {
public:
    struct State {
        QDate month;      // the 1st of the month shown
        QDate weekStart;  // the Monday of the week shown
        bool weekly = false;
        std::optional<QDate> selectedDay;
    };
    // Called after every change of the state, so that the screen watches the period shown.
    explicit HoursCalendar(std::function<void(const State&)> changed, QWidget* parent = nullptr);

    const State& state() const { return state_; }
    void show(const state::AsyncValue<WholeList<TimeEntry>>& entries, const QString& userZone,
              const QString& localeTag);

    void setWeekly(bool weekly);
    void moveMonth(int months);
    void moveWeek(int weeks);
    void tapDay(const QDate& day);
    bool canGoForward() const;

    // An entry's minutes: its worked figure, else check-in to check-out less the break, else 0 (still open).
    static qint64 entryMinutes(const TimeEntry& entry);
    // Minutes per calendar day of the check-in in `zone`.
    static QHash<QDate, qint64> minutesByDay(const QList<TimeEntry>& entries, const QString& zone);
    // Rows of the month grid: ceil((days + weekday of the 1st - 1) / 7).
    static int monthRows(const QDate& month);

private:
    void changed();
    QWidget* header();
    QWidget* monthGrid(const QHash<QDate, qint64>& minutes);
    QWidget* weekBars(const QHash<QDate, qint64>& minutes);
    QWidget* totalRow(qint64 minutes);

    std::function<void(const State&)> changed_;
    State state_;
    QString localeTag_;
    QVBoxLayout* column_;
};

}  // namespace hm
