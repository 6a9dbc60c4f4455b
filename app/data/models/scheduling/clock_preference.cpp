#include "data/models/scheduling/clock_preference.h"

#include <QStringList>
#include <atomic>

namespace hm {
namespace {

std::atomic<bool> twelveHour{false};

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

bool ClockPreference::use12Hour() {
    return twelveHour.load();
}

void ClockPreference::setUse12Hour(bool on) {
    twelveHour.store(on);
}

void ClockPreference::setFromTimeFormat(const std::optional<QString>& timeFormat) {
    setUse12Hour(timeFormat && *timeFormat == QLatin1String("12h"));
}

QString ClockPreference::fromParts(int hour, int minute) {
    const QString minutes = QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
    if (!use12Hour()) return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minutes);
    int twelve = ((hour % 12) + 12) % 12;
    if (twelve == 0) twelve = 12;
    return QStringLiteral("%1:%2 %3")
        .arg(twelve)
        .arg(minutes, hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString ClockPreference::hm(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2) return text;
    const auto hour = wholeNumber(parts[0]);
    const auto minute = wholeNumber(parts[1]);
    if (!hour || !minute) return text;
    return fromParts(*hour, *minute);
}

QString ClockPreference::span(const QString& start, const std::optional<QString>& endTime,
                              std::optional<qint64> durationMinutes) {
    const QString startText = hm(start);
    if (endTime) return startText + QStringLiteral(" - ") + hm(*endTime);
    if (!durationMinutes) return startText;
    const QStringList parts = start.split(QLatin1Char(':'));
    if (parts.size() < 2) return startText;
    const auto hour = wholeNumber(parts[0]);
    const auto minute = wholeNumber(parts[1]);
    // Without a readable start no end can be worked out; the start is shown as stored.
    if (!hour || !minute) return startText;
    const qint64 total = qint64(*hour) * 60 + *minute + *durationMinutes;
    const int endHour = int((((total / 60) % 24) + 24) % 24);
    const int endMinute = int(((total % 60) + 60) % 60);
    return startText + QStringLiteral(" - ") + fromParts(endHour, endMinute);
}

}  // namespace hm
