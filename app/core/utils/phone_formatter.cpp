#include "core/utils/phone_formatter.h"

#include <QStringList>
#include <array>

namespace hm {
namespace {

QString groupDigits(const QString& text) {
    QStringList groups;
    for (qsizetype i = 0; i < text.size(); i += 3) groups << text.mid(i, 3);
    return groups.join(QLatin1Char(' '));
}

// Splits the digits into groups of the given sizes, separated by single spaces.
QString grouped(const QString& digits, std::initializer_list<int> sizes) {
    QStringList groups;
    qsizetype at = 0;
    for (int size : sizes) {
        groups << digits.mid(at, size);
        at += size;
    }
    return groups.join(QLatin1Char(' '));
}

QString nanpTen(const QString& d) {
    return QStringLiteral("(%1) %2-%3").arg(d.left(3), d.mid(3, 3), d.mid(6, 4));
}

QString formatBrazilian(const QString& text) {
    QString national = text;
    if (national.startsWith(QLatin1String("+55"))) national.remove(0, 3);
    const qsizetype count = national.size();
    if (count == 11)
        return QStringLiteral("(%1) %2-%3").arg(national.left(2), national.mid(2, 5), national.mid(7));
    if (count == 10)
        return QStringLiteral("(%1) %2-%3").arg(national.left(2), national.mid(2, 4), national.mid(6));
    if (count < 8) return text;
    if (count == 8) return national;
    return QStringLiteral("(%1) %2").arg(national.left(2), national.mid(2));
}

QString formatNanp(const QString& text) {
    const QString national = text.mid(2);
    if (national.size() == 10) return nanpTen(national);
    if (national.size() == 7) return national.left(3) + QLatin1Char('-') + national.mid(3);
    return groupDigits(national);
}

int countryCodeLength(const QString& digits) {
    static const std::array<int, 44> kTwoDigitCodes{
        20, 27, 30, 31, 32, 33, 34, 36, 39, 40, 41, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54,
        55, 56, 57, 58, 60, 61, 62, 63, 64, 65, 66, 81, 82, 84, 86, 90, 91, 92, 93, 94, 95, 98};
    if (digits.isEmpty()) return 0;
    if (digits.startsWith(QLatin1Char('1')) || digits.startsWith(QLatin1Char('7'))) return 1;
    if (digits.size() >= 2) {
        const int firstTwo = digits.left(2).toInt();
        if (std::find(kTwoDigitCodes.begin(), kTwoDigitCodes.end(), firstTwo) != kTwoDigitCodes.end())
            return 2;
    }
    return static_cast<int>(std::min<qsizetype>(digits.size(), 3));
}

// National forms of the countries whose grouping we know; other lengths fall back to groups of three.
QString formatNational(const QString& code, const QString& national) {
    const qsizetype n = national.size();
    if (code == u"44" && n == 10) return grouped(national, {4, 3, 3});
    if (code == u"39" && n == 10) return grouped(national, {3, 3, 4});
    if (code == u"39" && n == 9) return grouped(national, {2, 4, 3});
    if ((code == u"34" || code == u"351") && n == 9) return grouped(national, {3, 3, 3});
    if (code == u"52" && n == 10) return grouped(national, {2, 4, 4});
    if (code == u"61" && n == 9) return grouped(national, {1, 4, 4});
    return groupDigits(national);
}

QString formatInternational(const QString& text) {
    const QString rest = text.mid(1);
    const int codeLength = countryCodeLength(rest);
    const QString code = rest.left(codeLength);
    const QString national = rest.mid(codeLength);
    if (national.isEmpty()) return text;
    return formatNational(code, national);
}

}  // namespace

QString PhoneFormatter::format(const QString& text) {
    if (text.isEmpty()) return QString();
    QString cleaned;
    cleaned.reserve(text.size());
    for (QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')) cleaned += c;
    }
    if (cleaned.isEmpty()) return text;
    if (cleaned.startsWith(QLatin1String("+55"))) return formatBrazilian(cleaned);
    if (cleaned.startsWith(QLatin1String("+1")) && cleaned.size() > 2) return formatNanp(cleaned);
    if (cleaned.startsWith(QLatin1Char('+'))) return formatInternational(cleaned);

    QString digits = cleaned;
    digits.remove(QLatin1Char('+'));
    if (digits.size() == 11 && digits[0] >= QLatin1Char('2')) return formatBrazilian(digits);
    if (digits.size() == 10) return nanpTen(digits);
    if (digits.size() == 11 && digits[0] == QLatin1Char('1')) return nanpTen(digits.mid(1));
    return text;
}

}  // namespace hm
