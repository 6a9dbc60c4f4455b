#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace hm {

// The timing rules of the clocked-in reminders on the device's local clock: which short messages are due
// (each once per local day) and which forgotten steps (break start, break end, clock-out) deserve a
// persistent prompt. Whether a prompt may show again is TimeClockReminderState's call, not this one's.
class TimeClockReminderSchedule {
public:
    static inline const QString kBreakApproaching5 = QStringLiteral("break_approaching_5");
    static inline const QString kBreakTimeNow = QStringLiteral("break_time_now");
    static inline const QString kBreakEnding5 = QStringLiteral("break_ending_5");
    static inline const QString kBreakOver = QStringLiteral("break_over");
    static inline const QString kDayEnds15 = QStringLiteral("day_ends_15");
    static inline const QString kDayEnds5 = QStringLiteral("day_ends_5");
    static inline const QString kDayEnded = QStringLiteral("day_ended");

    // Today's work hours as the calendar settings give them ("HH:mm" texts, any may be missing).
    struct Hours {
        std::optional<QString> end;
        std::optional<QString> breakStart;
        std::optional<QString> breakEnd;
    };
    struct ShortMessage {
        QString key;
        int minutes = 0;  // whole minutes until the moment (for the "in N minutes" texts)
        bool operator==(const ShortMessage&) const = default;
    };

    // Today at "H:mm" when both parts are integers; nothing otherwise.
    static std::optional<QDateTime> parseTime(const std::optional<QString>& text, const QDate& today);
    // Whole minutes from `now` to `moment`, truncated toward zero (negative after it).
    static int minutesUntil(const QDateTime& moment, const QDateTime& now);

    // The short messages due at `now` that have not been shown on this local day, in display order; they
    // count as shown from here on. A new local day forgets what was shown.
    std::vector<ShortMessage> takeShortMessages(const QDateTime& now, const Hours& hours, bool onBreak);
    // The persistent reminder keys whose moment passed more than 5 minutes ago, in prompting order.
    static std::vector<QString> forgottenSteps(const QDateTime& now, const Hours& hours, bool clockedIn,
                                               bool onBreak);

private:
    QSet<QString> firedToday_;
    QString dayKey_;
};

}  // namespace hm
