#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace hm {

struct PhoneCountry {
    QString isoCode;      // "BR"
    QString dialCode;     // digits without "+": "55"
    QString englishName;  // "Brazil"
    QStringList names;    // the name in the application's other languages ("Brasil")
};

struct DialMatch {
    PhoneCountry country;
    int codeLength = 0;
};

// The countries of the phone input, alphabetical by English name; that order settles calling codes that
// several countries share.
class PhoneCountries {
public:
    static const QList<PhoneCountry>& all();
    static std::optional<PhoneCountry> byIso(const QString& isoCode);
    // The country whose calling code starts `digits` (3, 2, then 1 digit, leaving at least one digit).
    static std::optional<DialMatch> countryForDialDigits(const QString& digits);
    // "br", "Brazil" and "Brasil" all give "BR"; none when nothing matches.
    static std::optional<QString> isoCountryCode(const QString& text);
    // A regional-indicator flag ("🇧🇷").
    static QString flag(const QString& isoCode);
};

}  // namespace hm
