#pragma once

#include <QString>

namespace hm {

// A language with an optional country, as the formatters and the request headers need it. Kept apart from
// QLocale because QLocale silently turns unknown languages into the C locale.
struct LocaleId {
    QString languageCode;
    QString countryCode;  // empty when the locale names no country

    // "pt-BR", or the language alone when there is no country.
    QString tag() const;
    // Reads "pt-BR", "pt_BR" or "pt"; the pieces keep the letter case they were given in.
    static LocaleId fromTag(const QString& tag);

    bool operator==(const LocaleId&) const = default;
};

}  // namespace hm
