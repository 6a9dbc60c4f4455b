#include "core/services/time_clock_reminder_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "core/storage/preferences.h"
#include "core/time/clock.h"
#include "core/time/date_time.h"

namespace hm {
namespace {

std::shared_ptr<Preferences> store() {
    try {
        return Preferences::instance();
    } catch (...) {
        return nullptr;
    }
}

std::optional<QDateTime> readDateTime(const QString& text) {
    const std::optional<DateTime> parsed = DateTime::parseIso8601(text);
    if (!parsed) return std::nullopt;
    return parsed->toLocal().toQDateTime().toLocalTime();
}

}  // namespace

TimeClockReminderState& TimeClockReminderState::instance() {
    static TimeClockReminderState state;
    return state;
}

QDateTime TimeClockReminderState::now() {
    return Clock::instance().now().toLocalTime();
}

QString TimeClockReminderState::dayKeyOf(const QDate& date) {
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QString TimeClockReminderState::dateTimeText(const QDateTime& value) {
    return DateTime::fromQDateTime(value).toLocal().toIso8601();
}

QHash<QString, QDateTime> TimeClockReminderState::decodeMap(const QString& text) {
    QHash<QString, QDateTime> map;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) return map;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        const QString valueText = value.isString() ? value.toString() : value.toVariant().toString();
        if (const std::optional<QDateTime> moment = readDateTime(valueText)) map.insert(it.key(), *moment);
    }
    return map;
}

QString TimeClockReminderState::encodeMap(const QHash<QString, QDateTime>& map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it) object.insert(it.key(), dateTimeText(it.value()));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QCoro::Task<void> TimeClockReminderState::init() {
    if (!initStarted_) {
        initStarted_ = true;
        hydrate();
    }
    co_return;
}

void TimeClockReminderState::hydrate() {
    const std::shared_ptr<Preferences> prefs = store();
    const QString today = dayKeyOf(now().date());
    if (prefs) {
        try {
            const QString stored = prefs->value(kDayKeyPref).toString();
            if (stored != today) {
                // An earlier day's snoozes never come back: the day starts empty.
                prefs->remove(kSnoozedUntilPref);
                prefs->remove(kLastShownAtPref);
                prefs->remove(kDelayedUntilPref);
                prefs->setValue(kDayKeyPref, today);
                prefs->sync();
                dayKey_ = today;
            } else {
                dayKey_ = stored;
                const QVariant snoozed = prefs->value(kSnoozedUntilPref);
                if (snoozed.typeId() == QMetaType::QString) snoozedUntil_ = decodeMap(snoozed.toString());
                const QVariant shown = prefs->value(kLastShownAtPref);
                if (shown.typeId() == QMetaType::QString) lastShownAt_ = decodeMap(shown.toString());
                const QVariant delayed = prefs->value(kDelayedUntilPref);
                if (delayed.typeId() == QMetaType::QString) delayedUntil_ = readDateTime(delayed.toString());
            }
        } catch (...) {
            // An unreadable store leaves the memory as it is; the reminders still work for this run.
        }
    }
    hydrated_ = true;
}

void TimeClockReminderState::resetIfNewDay() {
    if (!hydrated_) return;
    const QString today = dayKeyOf(now().date());
    if (today == dayKey_) return;
    dayKey_ = today;
    snoozedUntil_.clear();
    lastShownAt_.clear();
    delayedUntil_.reset();
    persist();
}

bool TimeClockReminderState::shouldRemind(const QString& key) {
    resetIfNewDay();
    const QDateTime current = now();
    if (const auto it = snoozedUntil_.constFind(key); it != snoozedUntil_.constEnd() && current < *it) {
        return false;
    }
    if (key == kCheckIn && delayedUntil_ && current < *delayedUntil_) return false;
    const auto shown = lastShownAt_.constFind(key);
    if (shown == lastShownAt_.constEnd()) return true;
    return shown->secsTo(current) >= kRepeatGap.count();
}

void TimeClockReminderState::markShown(const QString& key) {
    resetIfNewDay();
    lastShownAt_.insert(key, now());
    persist();
}

void TimeClockReminderState::dismissForToday(const QString& key) {
    resetIfNewDay();
    snoozedUntil_.insert(key, QDateTime(now().date(), QTime(23, 59, 59)));
    persist();
}

void TimeClockReminderState::snooze(const QString& key, std::chrono::seconds duration) {
    resetIfNewDay();
    const QDateTime current = now();
    snoozedUntil_.insert(key, current.addSecs(duration.count()));
    lastShownAt_.insert(key, current);
    persist();
}

void TimeClockReminderState::setDelay(std::chrono::seconds delay) {
    resetIfNewDay();
    delayedUntil_ = now().addSecs(delay.count());
    snooze(kCheckIn, delay);
}

void TimeClockReminderState::persist() const {
    const std::shared_ptr<Preferences> prefs = store();
    if (!prefs) return;
    try {
        prefs->setValue(kDayKeyPref, dayKey_.isEmpty() ? dayKeyOf(now().date()) : dayKey_);
        prefs->setValue(kSnoozedUntilPref, encodeMap(snoozedUntil_));
        prefs->setValue(kLastShownAtPref, encodeMap(lastShownAt_));
        if (delayedUntil_) {
            prefs->setValue(kDelayedUntilPref, dateTimeText(*delayedUntil_));
        } else {
            prefs->remove(kDelayedUntilPref);
        }
        prefs->sync();
    } catch (...) {
        // A failed write keeps the memory; the next change writes the whole state again.
    }
}

void TimeClockReminderState::forgetMemory() {
    snoozedUntil_.clear();
    lastShownAt_.clear();
    delayedUntil_.reset();
    dayKey_.clear();
    hydrated_ = false;
    initStarted_ = false;
}

void TimeClockReminderState::resetForTesting() {
    forgetMemory();
}

QCoro::Task<void> TimeClockReminderState::clear() {
    forgetMemory();
    if (const std::shared_ptr<Preferences> prefs = store()) {
        try {
            prefs->remove(kSnoozedUntilPref);
            prefs->remove(kLastShownAtPref);
            prefs->remove(kDelayedUntilPref);
            prefs->remove(kDayKeyPref);
            prefs->sync();
        } catch (...) {
        }
    }
    co_return;
}

}  // namespace hm
