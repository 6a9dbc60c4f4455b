#pragma once

#include <QDate>
#include <QList>
#include <functional>
#include <optional>

namespace hm {

struct CalendarSettings;

// Dates of schedule template steps on the company's working days. Dates are calendar days: N days later is
// the same wall-clock date N days on, whatever daylight saving does.
namespace template_dates {

using Adjust = std::function<QDate(QDate)>;

// An enabled weekday that is not a holiday.
bool isWorkingDay(const CalendarSettings& settings, QDate date);
// The date itself or the first working day of the 13 after it; the date unchanged when there is none (or
// no settings).
QDate nextWorkingDay(const CalendarSettings* settings, QDate date);
QDate previousWorkingDay(const CalendarSettings* settings, QDate date);

}  // namespace template_dates

// One date per offset: the first step on the start itself, each later one its gap after the previous
// step's planned date (adjusted), steps of equal offsets on one day, an offset out of order from the start.
QList<QDate> planTemplateStepDates(const QList<int>& offsets, const template_dates::Adjust& adjust,
                                   QDate start);
// The moved step on its new date exactly; the others moved by as many days, adjusted backwards before it
// and forwards after it.
QList<QDate> shiftTemplateStepDates(const QList<QDate>& dates, const template_dates::Adjust& adjustBefore,
                                    const template_dates::Adjust& adjustAfter, int movedIndex, QDate newDate);

}  // namespace hm
