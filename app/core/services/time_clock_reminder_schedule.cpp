#include "core/services/time_clock_reminder_schedule.h"

#include <QStringList>

#include "core/services/time_clock_reminder_state.h"

namespace hm {

std::optional<QDateTime> TimeClockReminderSchedule::parseTime(const std::optional<QString>& text,
                                                              const QDate& today) {
    if (!text) return std::nullopt;
    const QStringList parts = text->split(u':');
    if (parts.size() != 2) return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].trimmed().toInt(&hourOk);
    const int minute = parts[1].trimmed().toInt(&minuteOk);
    if (!hourOk || !minuteOk) return std::nullopt;
    const QTime time(hour, minute);
    if (!time.isValid()) return std::nullopt;
    return QDateTime(today, time);
}

int TimeClockReminderSchedule::minutesUntil(const QDateTime& moment, const QDateTime& now) {
    return int(now.secsTo(moment) / 60);  // integer division truncates toward zero
}

std::vector<TimeClockReminderSchedule::ShortMessage> TimeClockReminderSchedule::takeShortMessages(
    const QDateTime& now, const Hours& hours, bool onBreak) {
    const QString day = TimeClockReminderState::dayKeyOf(now.date());
    if (day != dayKey_) {
        dayKey_ = day;
        firedToday_.clear();
    }
    std::vector<ShortMessage> due;
    auto consider = [&](const QString& key, bool holds, int minutes) {
        if (!holds || firedToday_.contains(key)) return;
        firedToday_.insert(key);
        due.push_back({key, minutes});
    };
    const QDate today = now.date();
    if (const auto start = parseTime(hours.breakStart, today); start && !onBreak) {
        const int m = minutesUntil(*start, now);
        consider(kBreakApproaching5, m >= 1 && m <= 5, m);
        consider(kBreakTimeNow, m == 0 || m == -1, m);
    }
    if (const auto end = parseTime(hours.breakEnd, today); end && onBreak) {
        const int m = minutesUntil(*end, now);
        consider(kBreakEnding5, m >= 1 && m <= 5, m);
        consider(kBreakOver, m == 0 || m == -1, m);
    }
    if (const auto end = parseTime(hours.end, today); end && !onBreak) {
        const int m = minutesUntil(*end, now);
        consider(kDayEnds15, m >= 11 && m <= 15, m);
        consider(kDayEnds5, m >= 1 && m <= 5, m);
        consider(kDayEnded, m == 0 || m == -1, m);
    }
    return due;
}

std::vector<QString> TimeClockReminderSchedule::forgottenSteps(const QDateTime& now, const Hours& hours,
                                                               bool clockedIn, bool onBreak) {
    const QDate today = now.date();
    const auto breakStart = parseTime(hours.breakStart, today);
    const auto breakEnd = parseTime(hours.breakEnd, today);
    const auto dayEnd = parseTime(hours.end, today);
    auto pastGrace = [&now](const QDateTime& moment) { return now > moment.addSecs(5 * 60); };
    std::vector<QString> steps;
    if (clockedIn && !onBreak && breakStart && pastGrace(*breakStart) && (!breakEnd || now < *breakEnd))
        steps.push_back(TimeClockReminderState::kBreakStartForgot);
    if (onBreak && breakEnd && pastGrace(*breakEnd)) steps.push_back(TimeClockReminderState::kBreakEndForgot);
    if (clockedIn && !onBreak && dayEnd && pastGrace(*dayEnd))
        steps.push_back(TimeClockReminderState::kClockOutForgot);
    return steps;
}

}  // namespace hm
