#pragma once

#include <QString>
#include <optional>

namespace hm {

// The user's 12-hour or 24-hour clock, set by the root view from the signed-in user's settings on every
// build and read by every time text of activities and route stops.
class ClockPreference {
public:
    static bool use12Hour();
    static void setUse12Hour(bool on);
    // "UserSettings.timeFormat": on exactly for "12h"; no settings count as "24h".
    static void setFromTimeFormat(const std::optional<QString>& timeFormat);

    // 09:05 / 14:30, or 9:05 AM / 2:30 PM; values are not range-checked.
    static QString fromParts(int hour, int minute);
    // A stored "HH:mm" (seconds ignored) in the user's style; text without an hour and a minute as it is.
    static QString hm(const QString& text);
    // "start - end" of a stored start time: the end from `endTime` when given, else start plus
    // `durationMinutes` wrapping at midnight; the start alone when no end can be worked out.
    static QString span(const QString& start, const std::optional<QString>& endTime,
                        std::optional<qint64> durationMinutes);
};

}  // namespace hm
