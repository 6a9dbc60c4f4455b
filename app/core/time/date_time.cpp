#include "core/time/date_time.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cstdio>

namespace hm {
namespace {

constexpr qint64 kMicrosPerSecond = 1'000'000;
constexpr qint64 kMicrosPerDay = 86'400 * kMicrosPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-date algorithm).
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<qint64>(doe) - 719468;
}

void civilFromDays(qint64 z, int& year, int& month, int& day) {
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<qint64>(yoe) + era * 400 + (month <= 2));
}

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool validFields(int year, int month, int day, int hour, int minute, int second, int milli, int micro) {
    return year >= -271820 && year <= 275759 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59 && milli >= 0 && milli <= 999 && micro >= 0 && micro <= 999;
}

// Wall-clock micros of the given fields counted as if they were UTC.
qint64 wallMicros(int year, int month, int day, int hour, int minute, int second, qint64 subMicros) {
    const qint64 days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * kMicrosPerDay + ((hour * 60 + minute) * 60 + second) * kMicrosPerSecond + subMicros;
}

qint64 localWallToInstant(qint64 wall) {
    const qint64 days = floorDiv(wall, kMicrosPerDay);
    const qint64 inDay = wall - days * kMicrosPerDay;
    int y = 0, m = 0, d = 0;
    civilFromDays(days, y, m, d);
    const qint64 ms = inDay / 1000;
    const QDateTime local(QDate(y, m, d), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)),
                          Qt::LocalTime);
    return local.toMSecsSinceEpoch() * 1000 + inDay % 1000;
}

struct Cursor {
    std::string_view text;
    size_t pos = 0;
    bool atEnd() const { return pos >= text.size(); }
    char peek() const { return atEnd() ? '\0' : text[pos]; }
    bool take(char c) {
        if (peek() != c) return false;
        ++pos;
        return true;
    }
    bool digits(size_t count, int& out) {
        if (pos + count > text.size()) return false;
        int value = 0;
        for (size_t i = 0; i < count; ++i) {
            const char c = text[pos + i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        pos += count;
        out = value;
        return true;
    }
    bool isDigit() const { return peek() >= '0' && peek() <= '9'; }
};

}  // namespace

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 micros, bool isUtc) {
    return {micros, isUtc};
}

std::optional<DateTime> DateTime::utc(int year, int month, int day, int hour, int minute, int second,
                                      int millisecond, int microsecond) {
    if (!validFields(year, month, day, hour, minute, second, millisecond, microsecond)) return std::nullopt;
    return DateTime(wallMicros(year, month, day, hour, minute, second, millisecond * 1000LL + microsecond),
                    true);
}

std::optional<DateTime> DateTime::local(int year, int month, int day, int hour, int minute, int second,
                                        int millisecond, int microsecond) {
    if (!validFields(year, month, day, hour, minute, second, millisecond, microsecond)) return std::nullopt;
    const qint64 wall =
        wallMicros(year, month, day, hour, minute, second, millisecond * 1000LL + microsecond);
    return DateTime(localWallToInstant(wall), false);
}

DateTime DateTime::fromQDateTime(const QDateTime& value) {
    return {value.toMSecsSinceEpoch() * 1000, value.timeSpec() == Qt::UTC};
}

std::optional<DateTime> DateTime::parseIso8601(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return parseIso8601(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

std::optional<DateTime> DateTime::parseIso8601(std::string_view text) {
    Cursor c{text};
    // Year: four digits, or a sign and four to six digits.
    int sign = 1;
    const bool signedYear = c.peek() == '+' || c.peek() == '-';
    if (signedYear) sign = c.text[c.pos++] == '-' ? -1 : 1;
    // The year takes the whole digit run before "-", or all but the month and day of a compact date.
    size_t run = 0;
    while (c.pos + run < c.text.size() && c.text[c.pos + run] >= '0' && c.text[c.pos + run] <= '9') ++run;
    const bool extended = c.pos + run < c.text.size() && c.text[c.pos + run] == '-';
    const size_t yearDigits = extended ? run : run - std::min<size_t>(run, 4);
    if (yearDigits < 4 || yearDigits > 6) return std::nullopt;
    int year = 0;
    for (size_t i = 0; i < yearDigits; ++i) year = year * 10 + (c.text[c.pos++] - '0');
    year *= sign;
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
    qint64 subMicros = 0;
    c.take('-');
    if (!c.digits(2, month)) return std::nullopt;
    c.take('-');
    if (!c.digits(2, day)) return std::nullopt;
    bool zoned = false;
    qint64 offsetMinutes = 0;
    if (!c.atEnd()) {
        if (!c.take('T') && !c.take(' ')) return std::nullopt;
        if (!c.digits(2, hour)) return std::nullopt;
        const size_t beforeMinute = c.pos;
        c.take(':');
        if (!c.digits(2, minute)) {
            c.pos = beforeMinute;
        } else {
            const size_t beforeSecond = c.pos;
            c.take(':');
            if (!c.digits(2, second)) {
                c.pos = beforeSecond;
            } else if (c.peek() == '.' || c.peek() == ',') {
                ++c.pos;
                if (!c.isDigit()) return std::nullopt;
                // Digits beyond microseconds are dropped, as the backend's own clients do.
                int fractionDigits = 0;
                while (c.isDigit()) {
                    if (fractionDigits < 6) subMicros = subMicros * 10 + (c.text[c.pos] - '0');
                    ++fractionDigits;
                    ++c.pos;
                }
                for (int i = fractionDigits; i < 6; ++i) subMicros *= 10;
            }
        }
        if (!c.atEnd()) {
            c.take(' ');
            if (c.take('Z') || c.take('z')) {
                zoned = true;
            } else if (c.peek() == '+' || c.peek() == '-') {
                const int offsetSign = c.text[c.pos++] == '-' ? -1 : 1;
                int offHours = 0, offMinutes = 0;
                if (!c.digits(2, offHours)) return std::nullopt;
                const size_t beforeOffsetMinute = c.pos;
                c.take(':');
                if (!c.digits(2, offMinutes)) c.pos = beforeOffsetMinute;
                if (offHours > 23 || offMinutes > 59) return std::nullopt;
                zoned = true;
                offsetMinutes = offsetSign * (offHours * 60 + offMinutes);
            } else {
                return std::nullopt;
            }
        }
        if (!c.atEnd()) return std::nullopt;
    }
    if (!validFields(year, month, day, hour, minute, second, 0, 0)) return std::nullopt;
    const qint64 wall = wallMicros(year, month, day, hour, minute, second, subMicros);
    if (zoned) return DateTime(wall - offsetMinutes * 60 * kMicrosPerSecond, true);
    return DateTime(localWallToInstant(wall), false);
}

qint64 DateTime::millisecondsSinceEpoch() const {
    return floorDiv(micros_, 1000);
}

QDateTime DateTime::toQDateTime() const {
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch(), utc_ ? Qt::UTC : Qt::LocalTime);
}

DateTime::Civil DateTime::civil() const {
    qint64 wall = micros_;
    if (!utc_) {
        const qint64 ms = millisecondsSinceEpoch();
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
        wall += static_cast<qint64>(local.offsetFromUtc()) * kMicrosPerSecond;
    }
    const qint64 days = floorDiv(wall, kMicrosPerDay);
    qint64 inDay = wall - days * kMicrosPerDay;
    Civil out{};
    civilFromDays(days, out.year, out.month, out.day);
    out.micro = static_cast<int>(inDay % kMicrosPerSecond);
    inDay /= kMicrosPerSecond;
    out.second = static_cast<int>(inDay % 60);
    out.minute = static_cast<int>(inDay / 60 % 60);
    out.hour = static_cast<int>(inDay / 3600);
    return out;
}

int DateTime::year() const {
    return civil().year;
}
int DateTime::month() const {
    return civil().month;
}
int DateTime::day() const {
    return civil().day;
}
int DateTime::hour() const {
    return civil().hour;
}
int DateTime::minute() const {
    return civil().minute;
}
int DateTime::second() const {
    return civil().second;
}
int DateTime::millisecond() const {
    return civil().micro / 1000;
}
int DateTime::microsecond() const {
    return civil().micro % 1000;
}

int DateTime::weekday() const {
    const Civil c = civil();
    const qint64 days = daysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
    // 1970-01-01 was a Thursday (4).
    return static_cast<int>(((days % 7 + 7) % 7 + 3) % 7) + 1;
}

QString DateTime::toIso8601() const {
    const Civil c = civil();
    char buffer[48];
    int n = 0;
    if (c.year >= -9999 && c.year <= 9999) {
        n = c.year < 0 ? std::snprintf(buffer, sizeof buffer, "-%04d", -c.year)
                       : std::snprintf(buffer, sizeof buffer, "%04d", c.year);
    } else {
        n = std::snprintf(buffer, sizeof buffer, "%c%06d", c.year < 0 ? '-' : '+',
                          c.year < 0 ? -c.year : c.year);
    }
    n += std::snprintf(buffer + n, sizeof buffer - n, "-%02d-%02dT%02d:%02d:%02d.%03d", c.month, c.day,
                       c.hour, c.minute, c.second, c.micro / 1000);
    if (c.micro % 1000 != 0) n += std::snprintf(buffer + n, sizeof buffer - n, "%03d", c.micro % 1000);
    if (utc_) buffer[n++] = 'Z';
    return QString::fromLatin1(buffer, n);
}

}  // namespace hm
