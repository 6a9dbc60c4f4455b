#pragma once

#include <QDateTime>
#include <QString>

#include "core/utils/date_format_context.h"
#include "core/utils/locale_id.h"

namespace hm {

// The medium date ("Jan 6, 2025", "6 de jan. de 2025") without a context.
class DateFormatter {
public:
    static QString format(const QDateTime& value, const LocaleId& locale);
};

// Date texts that need a time zone or today's date.
namespace date_time_format {

// The instant shown in the named zone (a value that is not UTC counts as local time); unknown zones use UTC.
QString formatShortDateInTz(const QDateTime& value, const DateFormatContext& context,
                            const QString& timeZone);
QString formatShortDateTimeInTz(const QDateTime& value, const DateFormatContext& context,
                                const QString& timeZone);

// "Today", "Tomorrow", "Yesterday" (or the date) in the context's language, with " at <time>" when
// `timeOfDay` ("08:30") reads as hours and minutes. Days are counted in local calendar days.
QString formatRelative(const QDateTime& value, const DateFormatContext& context, const QString& timeOfDay,
                       const QDateTime& now);
QString formatRelative(const QDateTime& value, const DateFormatContext& context,
                       const QString& timeOfDay = {});

}  // namespace date_time_format
}  // namespace hm
