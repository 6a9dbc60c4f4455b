#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <chrono>
#include <optional>

namespace hm {

// The per-day bookkeeping shared by the check-in reminder and the time-clock reminder service: until when
// each reminder is snoozed, when it was last shown, and the check-in delay of "I'll be late". Everything
// belongs to the device's current local day and is kept in the preferences store, so that today's snoozes
// and dismissals survive a restart while yesterday's never come back.
class TimeClockReminderState {
public:
    // Reminder keys in use; any text works as a key, only kCheckIn is held back by the delay.
    static inline const QString kCheckIn = QStringLiteral("checkin");
    static inline const QString kBreakStartForgot = QStringLiteral("break_start_forgot");
    static inline const QString kBreakEndForgot = QStringLiteral("break_end_forgot");
    static inline const QString kClockOutForgot = QStringLiteral("clock_out_forgot");

    // Preferences-store keys.
    static inline const QString kDayKeyPref = QStringLiteral("tc_reminder.day_key");
    static inline const QString kSnoozedUntilPref = QStringLiteral("tc_reminder.snoozed_until");
    static inline const QString kLastShownAtPref = QStringLiteral("tc_reminder.last_shown_at");
    static inline const QString kDelayedUntilPref = QStringLiteral("tc_reminder.delayed_until");

    // A reminder shown less than this long ago stays silent.
    static constexpr std::chrono::seconds kRepeatGap{600};

    static TimeClockReminderState& instance();

    TimeClockReminderState(const TimeClockReminderState&) = delete;
    TimeClockReminderState& operator=(const TimeClockReminderState&) = delete;

    // Reads the stored state once; later calls find it done. Ends hydrated even when the store fails.
    QCoro::Task<void> init();
    bool isHydrated() const { return hydrated_; }

    bool shouldRemind(const QString& key);
    void markShown(const QString& key);
    // Silent until 23:59:59 today; the last-shown time stays as it was.
    void dismissForToday(const QString& key);
    void snooze(const QString& key, std::chrono::seconds duration);
    // Holds the check-in prompt back, and snoozes it, for `delay`.
    void setDelay(std::chrono::seconds delay);
    // Forgets everything, memory and store, so that the next init reads the store again.
    QCoro::Task<void> clear();
    // Drops the memory without touching the store, as a restart of the application would (tests).
    void resetForTesting();

    // "2026-3-7": the local date without leading zeros.
    static QString dayKeyOf(const QDate& date);
    // Local ISO 8601 without a zone, milliseconds always ("2026-03-07T08:05:00.000").
    static QString dateTimeText(const QDateTime& value);
    // Reminder key -> moment; members that are not readable date-times are left out, a text that is not a
    // JSON object gives an empty map.
    static QHash<QString, QDateTime> decodeMap(const QString& text);
    static QString encodeMap(const QHash<QString, QDateTime>& map);

private:
    TimeClockReminderState() = default;

    static QDateTime now();
    void hydrate();
    void resetIfNewDay();
    void persist() const;
    void forgetMemory();

    QHash<QString, QDateTime> snoozedUntil_;
    QHash<QString, QDateTime> lastShownAt_;
    std::optional<QDateTime> delayedUntil_;
    QString dayKey_;
    bool hydrated_ = false;
    bool initStarted_ = false;
};

}  // namespace hm
