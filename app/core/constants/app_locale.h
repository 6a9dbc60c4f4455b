#pragma once

#include <QString>

#include "core/utils/locale_id.h"

namespace hm {

// The application languages, in the order the language lists show them.
enum class AppLocale { ptBR, enUS, esES, itIT };

namespace app_locale {

// The stored code of the language: "pt-BR", "en-US", "es-ES", "it-IT".
QString code(AppLocale locale);
// Exact code first, then the first value of the same language (any letter case or separator), else enUS.
AppLocale fromCode(const QString& code);

}  // namespace app_locale

struct LocalizationConstants {
    // The platform locale of an application language: "pt-BR" gives language pt and country BR.
    static LocaleId getLocaleFromAppLocale(AppLocale locale);
    // The first country of phone and address inputs: the locale's own country when it is one of the
    // supported ones, else the country of its language, else "US". Always upper case.
    static QString getDefaultCountryCode(const LocaleId& locale);
};

}  // namespace hm
