#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

namespace hm {

// A date pattern of one locale turned into literal pieces and numeric or named fields, so that a list of
// thousands of dates is formatted without going through ICU for each one. Only patterns whose every field
// is understood here, and whose output matched ICU's on a set of probe dates when compiled, are accepted;
// the caller keeps ICU for anything else.
class CompiledDatePattern {
public:
    static std::optional<CompiledDatePattern> compile(const QString& localeTag, const QString& pattern);

    // Empty for a year this form does not cover (before 1600 or after 9999): the caller asks ICU then.
    std::optional<QString> format(const QDate& date, const QTime& time) const;

private:
    enum class Kind {
        literal,
        year,
        yearTwoDigits,
        monthNumber,
        monthName,
        day,
        weekdayName,
        hour24,
        hour12,
        minute,
        second,
        dayPeriod
    };
    struct Piece {
        Kind kind = Kind::literal;
        int width = 1;      // minimum digits of a numeric field
        QString text;       // the literal
        QStringList names;  // month names from January, weekday names from Monday, or AM and PM
    };

    std::vector<Piece> pieces_;
};

}  // namespace hm
