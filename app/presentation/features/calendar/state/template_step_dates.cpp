#include "presentation/features/calendar/state/template_step_dates.h"

#include "data/models/scheduling/calendar_settings.h"

namespace hm {
namespace template_dates {
namespace {

constexpr int kWorkingDayWalk = 14;

const char* const kTemplateWeekdayKeys[] = {"monday", "tuesday",  "wednesday", "thursday",
                                            "friday", "saturday", "sunday"};

QDate walkToWorkingDay(const CalendarSettings* settings, QDate date, int step) {
    if (!settings) return date;
    for (int i = 0; i < kWorkingDayWalk; ++i) {
        const QDate candidate = date.addDays(qint64(i) * step);
        if (isWorkingDay(*settings, candidate)) return candidate;
    }
    return date;
}

}  // namespace

bool isWorkingDay(const CalendarSettings& settings, QDate date) {
    const auto entry =
        settings.workHours.find(QString::fromLatin1(kTemplateWeekdayKeys[date.dayOfWeek() - 1]));
    if (entry == settings.workHours.end() || !entry->second.enabled) return false;
    const QString text = date.toString(Qt::ISODate);
    for (const Holiday& holiday : settings.holidays)
        if (holiday.date == text) return false;
    return true;
}

QDate nextWorkingDay(const CalendarSettings* settings, QDate date) {
    return walkToWorkingDay(settings, date, 1);
}

QDate previousWorkingDay(const CalendarSettings* settings, QDate date) {
    return walkToWorkingDay(settings, date, -1);
}

}  // namespace template_dates

QList<QDate> planTemplateStepDates(const QList<int>& offsets, const template_dates::Adjust& adjust,
                                   QDate start) {
    QList<QDate> dates;
    if (offsets.isEmpty()) return dates;
    dates.append(start);
    for (qsizetype i = 1; i < offsets.size(); ++i) {
        const int gap = offsets[i];
        const int previous = offsets[i - 1];
        if (gap == previous)
            dates.append(dates.last());
        else if (gap > previous)
            dates.append(adjust(dates.last().addDays(gap - previous)));
        else
            dates.append(adjust(start.addDays(gap - offsets.first())));
    }
    return dates;
}

QList<QDate> shiftTemplateStepDates(const QList<QDate>& dates, const template_dates::Adjust& adjustBefore,
                                    const template_dates::Adjust& adjustAfter, int movedIndex,
                                    QDate newDate) {
    QList<QDate> next = dates;
    if (movedIndex < 0 || movedIndex >= dates.size()) return next;
    const qint64 delta = dates[movedIndex].daysTo(newDate);
    next[movedIndex] = newDate;
    if (delta == 0) return next;
    for (qsizetype i = 0; i < dates.size(); ++i) {
        if (i < movedIndex) next[i] = adjustBefore(dates[i].addDays(delta));
        if (i > movedIndex) next[i] = adjustAfter(dates[i].addDays(delta));
    }
    return next;
}

}  // namespace hm
