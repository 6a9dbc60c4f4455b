#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <optional>
#include <string_view>

class QDateTime;

namespace hm {

// A point in time with microsecond precision and a flag telling whether it is read as UTC or as the device's
// local time. Two values are equal when they name the same instant and have the same flag, so a UTC value
// and the same instant in local time differ. The backend's ISO-8601 texts are parsed and printed here only.
class DateTime {
public:
    DateTime() = default;

    static DateTime fromMicrosecondsSinceEpoch(qint64 micros, bool isUtc);
    // Civil fields are taken as given (no overflow into the next unit); invalid fields give no value.
    static std::optional<DateTime> utc(int year, int month, int day, int hour = 0, int minute = 0,
                                       int second = 0, int millisecond = 0, int microsecond = 0);
    static std::optional<DateTime> local(int year, int month, int day, int hour = 0, int minute = 0,
                                         int second = 0, int millisecond = 0, int microsecond = 0);
    static DateTime fromQDateTime(const QDateTime& value);

    // ISO-8601: a date ("2024-03-05", "20240305") optionally followed by "T" or a blank and a time
    // ("10:30", "10:30:15", "10:30:15.123456", fraction digits beyond microseconds dropped) and an
    // optional zone ("Z", "+02:00", "-0300"). A zone gives a UTC value, none gives local time.
    static std::optional<DateTime> parseIso8601(std::string_view text);
    static std::optional<DateTime> parseIso8601(const QString& text);

    qint64 microsecondsSinceEpoch() const { return micros_; }
    qint64 millisecondsSinceEpoch() const;
    bool isUtc() const { return utc_; }
    DateTime toUtc() const { return {micros_, true}; }
    DateTime toLocal() const { return {micros_, false}; }
    QDateTime toQDateTime() const;

    // Civil fields in this value's own zone (UTC or local).
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int microsecond() const;
    // 1 = Monday ... 7 = Sunday.
    int weekday() const;

    // "2024-03-05T10:30:15.000Z": milliseconds always, microseconds only when not zero, "Z" for UTC.
    QString toIso8601() const;

    DateTime operator+(std::chrono::microseconds delta) const { return {micros_ + delta.count(), utc_}; }
    DateTime operator-(std::chrono::microseconds delta) const { return {micros_ - delta.count(), utc_}; }
    std::chrono::microseconds operator-(const DateTime& other) const {
        return std::chrono::microseconds(micros_ - other.micros_);
    }
    bool isBefore(const DateTime& other) const { return micros_ < other.micros_; }
    bool isAfter(const DateTime& other) const { return micros_ > other.micros_; }

    bool operator==(const DateTime&) const = default;

private:
    DateTime(qint64 micros, bool utc) : micros_(micros), utc_(utc) {}

    struct Civil {
        int year, month, day, hour, minute, second, micro;
    };
    Civil civil() const;

    qint64 micros_ = 0;
    bool utc_ = true;
};

}  // namespace hm
