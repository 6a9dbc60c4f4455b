#pragma once

#include <QDate>
#include <QWidget>
#include <functional>

namespace hm {

// Above the day page on a narrow window: the seven days of the focused day's week, Monday first, each a
// weekday letter over the day of the month; today filled, the focused day outlined, weekends muted. A tap
// picks that day.
class MobileWeekStrip : public QWidget {
public:
    MobileWeekStrip(QDate focusedDate, QDate today, std::function<void(QDate)> onDaySelected,
                    QWidget* parent = nullptr);

    QDate weekStart() const { return weekStart_; }
    // The weekday letter of a cell: the first letter of the locale's short weekday name, in capitals.
    static QString weekdayLetter(const QDate& day, const QLocale& locale);

private:
    QDate weekStart_;
};

}  // namespace hm
