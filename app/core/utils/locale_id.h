#pragma once

#include <QLocale>
#include <QString>

namespace hm {

// A language with an optional country, as the user or the system names it, for the texts, the formatters and
// the request headers. Kept apart from QLocale because QLocale silently turns unknown languages into the C
// locale, and kept exactly as given (apart from retired language codes), so "PT" stays distinct from "pt".
struct LocaleId {
    QString languageCode;
    QString countryCode;  // empty when the locale names no country

    // "pt-BR", "pt_PT", "es" ... The first subtag is the language, a second subtag of two letters or three
    // digits the country; script subtags are ignored.
    static LocaleId fromTag(const QString& tag);
    static LocaleId fromLocale(const QLocale& locale);

    // "pt-BR", or the language alone when there is no country.
    QString tag() const;
    // "pt_BR" style name, or the language code alone.
    QString name() const;
    QLocale toLocale() const;

    bool operator==(const LocaleId&) const = default;
};

}  // namespace hm
