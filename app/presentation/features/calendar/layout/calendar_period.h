#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace hm {

// The calendar's period kind, in this order; also named "week", "month", "day" by the company default.
enum class CalendarViewMode { week, month, day };

std::optional<CalendarViewMode> calendarViewModeNamed(const QString& name);

// The period pages: page 500 holds today's period; lower pages are earlier, down to page 0. Every step is
// a calendar step (days, Monday-to-Sunday weeks, months), so a daylight-saving change never moves a page.
namespace calendar_pages {

inline constexpr int kAnchorPage = 500;

int pageForDate(const QDate& date, CalendarViewMode mode, const QDate& today);
// The period's own date: the day, the Monday of the week, the 1st of the month.
QDate dateForPage(int page, CalendarViewMode mode, const QDate& today);

struct PeriodRange {
    QDate first;
    QDate last;
    bool operator==(const PeriodRange&) const = default;
};
// What a period page loads: a day; Monday to Sunday; the month's whole-week grid.
PeriodRange rangeForPage(int page, CalendarViewMode mode, const QDate& today);

}  // namespace calendar_pages
}  // namespace hm
