#pragma once

#include <QLocale>
#include <QString>

namespace hm {

// A locale as the user or the system names it: a language code and an optional country code, kept exactly as
// given (apart from retired language codes), so that "PT" stays distinct from "pt".
struct LocaleId {
    QString languageCode;
    QString countryCode;

    // "pt-BR", "pt_PT", "es" ... The first subtag is the language, a second subtag of two letters or three
    // digits the country; script subtags are ignored.
    static LocaleId fromTag(const QString& tag);
    static LocaleId fromLocale(const QLocale& locale);

    // "pt_BR" style name, or the language code alone.
    QString name() const;
    QLocale toLocale() const;

    bool operator==(const LocaleId&) const = default;
};

}  // namespace hm
