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
};

}  // namespace hm
