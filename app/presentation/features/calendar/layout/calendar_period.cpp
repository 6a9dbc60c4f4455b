#include "presentation/features/calendar/layout/calendar_period.h"

#include "core/time/calendar_day.h"

namespace hm {

std::optional<CalendarViewMode> calendarViewModeNamed(const QString& name) {
    if (name == QLatin1String("week")) return CalendarViewMode::week;
    if (name == QLatin1String("month")) return CalendarViewMode::month;
    if (name == QLatin1String("day")) return CalendarViewMode::day;
    return std::nullopt;
}

namespace calendar_pages {

int pageForDate(const QDate& date, CalendarViewMode mode, const QDate& today) {
    switch (mode) {
        case CalendarViewMode::day:
            return kAnchorPage + int(today.daysTo(date));
        case CalendarViewMode::week:
            return kAnchorPage + int(calendar_day::mondayOf(today).daysTo(calendar_day::mondayOf(date)) / 7);
        case CalendarViewMode::month:
            return kAnchorPage + 12 * (date.year() - today.year()) + (date.month() - today.month());
    }
    return kAnchorPage;
}

QDate dateForPage(int page, CalendarViewMode mode, const QDate& today) {
    const int offset = page - kAnchorPage;
    switch (mode) {
        case CalendarViewMode::day:
            return calendar_day::addDays(today, offset);
        case CalendarViewMode::week:
            return calendar_day::addDays(calendar_day::mondayOf(today), qint64(offset) * 7);
        case CalendarViewMode::month:
            return QDate(today.year(), today.month(), 1).addMonths(offset);
    }
    return today;
}

PeriodRange rangeForPage(int page, CalendarViewMode mode, const QDate& today) {
    const QDate date = dateForPage(page, mode, today);
    switch (mode) {
        case CalendarViewMode::day:
            return {date, date};
        case CalendarViewMode::week:
            return {date, calendar_day::addDays(date, 6)};
        case CalendarViewMode::month: {
            const QList<QDate> grid = calendar_day::monthGrid(date);
            return {grid.first(), grid.last()};
        }
    }
    return {date, date};
}

}  // namespace calendar_pages
}  // namespace hm
