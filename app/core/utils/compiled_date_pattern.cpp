#include "core/utils/compiled_date_pattern.h"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QDateTime>
#include <memory>

#include "core/utils/icu_text.h"

namespace hm {
namespace {

std::unique_ptr<icu::SimpleDateFormat> icuDateFormat(const QString& localeTag, const QString& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::SimpleDateFormat>(icu_text::toIcu(pattern),
                                                             icu_text::locale(localeTag), status);
    if (U_FAILURE(status)) return nullptr;
    formatter->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    return formatter;
}

QString icuFormatWallClock(icu::SimpleDateFormat& formatter, const QDate& date, const QTime& time) {
    icu::UnicodeString out;
    formatter.format(static_cast<UDate>(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch()), out);
    return icu_text::fromIcu(out);
}

// The names a run of one field letter prints, read from ICU itself so they match it exactly.
QStringList namesOf(const QString& localeTag, const QString& run, const QList<QDateTime>& samples) {
    const auto formatter = icuDateFormat(localeTag, run);
    QStringList names;
    if (!formatter) return names;
    for (const QDateTime& sample : samples)
        names << icuFormatWallClock(*formatter, sample.date(), sample.time());
    return names;
}

QList<QDateTime> monthSamples() {
    QList<QDateTime> samples;
    for (int month = 1; month <= 12; ++month)
        samples << QDateTime(QDate(2021, month, 15), QTime(10, 0), Qt::UTC);
    return samples;
}

QList<QDateTime> weekdaySamples() {
    QList<QDateTime> samples;  // 2021-03-01 was a Monday
    for (int day = 1; day <= 7; ++day) samples << QDateTime(QDate(2021, 3, day), QTime(10, 0), Qt::UTC);
    return samples;
}

QList<QDateTime> dayPeriodSamples() {
    return {QDateTime(QDate(2021, 3, 1), QTime(9, 0), Qt::UTC),
            QDateTime(QDate(2021, 3, 1), QTime(15, 0), Qt::UTC)};
}

void appendNumber(QString& out, int value, int width) {
    char16_t digits[12];
    int count = 0;
    unsigned rest = static_cast<unsigned>(value);
    do {
        digits[count++] = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    for (int pad = width - count; pad > 0; --pad) out += QLatin1Char('0');
    while (count > 0) out += QChar(digits[--count]);
}

// Dates that touch every month, weekday, both day periods, one- and two-digit fields and year edges.
QList<QDateTime> probeMoments() {
    QList<QDateTime> moments;
    const int hours[] = {0, 1, 9, 11, 12, 13, 23};
    for (int month = 1; month <= 12; ++month) {
        const int day = month * 2 + 1;
        moments << QDateTime(QDate(2026, month, day), QTime(hours[month % 7], month * 4 + 3, month), Qt::UTC);
    }
    moments << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC)
            << QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)
            << QDateTime(QDate(1600, 7, 4), QTime(12, 5), Qt::UTC)
            << QDateTime(QDate(2010, 2, 28), QTime(11, 0), Qt::UTC);
    return moments;
}

}  // namespace

std::optional<CompiledDatePattern> CompiledDatePattern::compile(const QString& localeTag,
                                                                const QString& pattern) {
    CompiledDatePattern compiled;
    auto addLiteral = [&compiled](const QString& text) {
        if (text.isEmpty()) return;
        if (!compiled.pieces_.empty() && compiled.pieces_.back().kind == Kind::literal) {
            compiled.pieces_.back().text += text;
        } else {
            compiled.pieces_.push_back(Piece{Kind::literal, 1, text, {}});
        }
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            // '' is a quote; '...' is literal text in which '' is a quote.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                addLiteral(QStringLiteral("'"));
                i += 2;
                continue;
            }
            QString text;
            qsizetype j = i + 1;
            for (; j < pattern.size(); ++j) {
                if (pattern.at(j) != QLatin1Char('\'')) {
                    text += pattern.at(j);
                } else if (j + 1 < pattern.size() && pattern.at(j + 1) == QLatin1Char('\'')) {
                    text += QLatin1Char('\'');
                    ++j;
                } else {
                    break;
                }
            }
            if (j >= pattern.size()) return std::nullopt;  // unterminated quote: leave it to ICU
            addLiteral(text);
            i = j + 1;
            continue;
        }
        const bool isLetter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                              (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        if (!isLetter) {
            addLiteral(QString(c));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < pattern.size() && pattern.at(end) == c) ++end;
        const int count = static_cast<int>(end - i);
        const QString run = pattern.mid(i, count);
        Piece piece;
        switch (c.unicode()) {
            case 'y':
                piece.kind = count == 2 ? Kind::yearTwoDigits : Kind::year;
                piece.width = count == 2 ? 2 : count;
                break;
            case 'M':
                if (count <= 2) {
                    piece.kind = Kind::monthNumber;
                    piece.width = count;
                } else {
                    piece.kind = Kind::monthName;
                    piece.names = namesOf(localeTag, run, monthSamples());
                }
                break;
            case 'd':
                if (count > 2) return std::nullopt;
                piece.kind = Kind::day;
                piece.width = count;
                break;
            case 'E':
                piece.kind = Kind::weekdayName;
                piece.names = namesOf(localeTag, run, weekdaySamples());
                break;
            case 'H':
            case 'h':
            case 'm':
            case 's':
                if (count > 2) return std::nullopt;
                piece.kind = c == QLatin1Char('H')   ? Kind::hour24
                             : c == QLatin1Char('h') ? Kind::hour12
                             : c == QLatin1Char('m') ? Kind::minute
                                                     : Kind::second;
                piece.width = count;
                break;
            case 'a':
                if (count > 3) return std::nullopt;
                piece.kind = Kind::dayPeriod;
                piece.names = namesOf(localeTag, run, dayPeriodSamples());
                break;
            default:
                return std::nullopt;
        }
        if ((piece.kind == Kind::monthName && piece.names.size() != 12) ||
            (piece.kind == Kind::weekdayName && piece.names.size() != 7) ||
            (piece.kind == Kind::dayPeriod && piece.names.size() != 2)) {
            return std::nullopt;
        }
        compiled.pieces_.push_back(std::move(piece));
        i = end;
    }

    // Accept the compiled form only where it prints exactly what ICU prints.
    const auto reference = icuDateFormat(localeTag, pattern);
    if (!reference) return std::nullopt;
    for (const QDateTime& moment : probeMoments()) {
        if (compiled.format(moment.date(), moment.time()) !=
            icuFormatWallClock(*reference, moment.date(), moment.time())) {
            return std::nullopt;
        }
    }
    return compiled;
}

std::optional<QString> CompiledDatePattern::format(const QDate& date, const QTime& time) const {
    const int year = date.year();
    // ICU counts days before the Gregorian reform in the Julian calendar; those dates stay with it.
    if (year < 1600 || year > 9999) return std::nullopt;
    QString out;
    out.reserve(32);
    for (const Piece& piece : pieces_) {
        switch (piece.kind) {
            case Kind::literal:
                out += piece.text;
                break;
            case Kind::year:
                appendNumber(out, year, piece.width);
                break;
            case Kind::yearTwoDigits:
                appendNumber(out, year % 100, 2);
                break;
            case Kind::monthNumber:
                appendNumber(out, date.month(), piece.width);
                break;
            case Kind::monthName:
                out += piece.names.at(date.month() - 1);
                break;
            case Kind::day:
                appendNumber(out, date.day(), piece.width);
                break;
            case Kind::weekdayName:
                out += piece.names.at(date.dayOfWeek() - 1);
                break;
            case Kind::hour24:
                appendNumber(out, time.hour(), piece.width);
                break;
            case Kind::hour12:
                appendNumber(out, (time.hour() + 11) % 12 + 1, piece.width);
                break;
            case Kind::minute:
                appendNumber(out, time.minute(), piece.width);
                break;
            case Kind::second:
                appendNumber(out, time.second(), piece.width);
                break;
            case Kind::dayPeriod:
                out += piece.names.at(time.hour() < 12 ? 0 : 1);
                break;
        }
    }
    return out;
}

}  // namespace hm
