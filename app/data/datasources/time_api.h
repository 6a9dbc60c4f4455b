#pragma once

#include <QDate>
#include <QString>

#include "core/time/calendar_day.h"

namespace hm {

// The crew time data source. Its date formatter is also the date parameter of the schedule, crew board,
// export and punch list queries, which call it directly.
class TimeApi {
public:
    // "2026-03-05"; a year below 1000 keeps its few digits ("987-01-01").
    static QString ymd(const QDate& day) { return calendar_day::ymd(day); }
};

}  // namespace hm
