#include "core/services/check_in_reminder_rules.h"

#include <QStringList>
#include <array>

namespace hm {

QString CheckInReminderRules::weekdayName(int weekday) {
    static const std::array<const char*, 7> names = {"monday", "tuesday",  "wednesday", "thursday",
                                                     "friday", "saturday", "sunday"};
    if (weekday < 1 || weekday > 7) return QString();
    return QString::fromLatin1(names[static_cast<size_t>(weekday - 1)]);
}

bool CheckInReminderRules::workdayStarted(const QString& start, int hour, int minute) {
    const QStringList parts = start.split(QLatin1Char(':'));
    if (parts.size() != 2) return true;
    const int startHour = parts[0].toInt();  // 0 when not a number
    const int startMinute = parts[1].toInt();
    return hour * 60 + minute >= startHour * 60 + startMinute;
}

CheckInReminderRules::Greeting CheckInReminderRules::greetingFor(int hour) {
    if (hour < 12) return Greeting::morning;
    if (hour > 17) return Greeting::evening;
    return Greeting::afternoon;
}

}  // namespace hm
