#pragma once

#include <QString>

#include "core/constants/app_locale.h"
#include "data/json/enum_table.h"

namespace hm {

// The interface languages offered by the language pickers. The JSON column holds the language code.

template <>
struct EnumTraits<AppLocale> {
    static constexpr std::string_view typeName = "AppLocale";
    static constexpr std::array entries{
        EnumEntry<AppLocale>{AppLocale::ptBR, "ptBR", "pt-BR"},
        EnumEntry<AppLocale>{AppLocale::enUS, "enUS", "en-US"},
        EnumEntry<AppLocale>{AppLocale::esES, "esES", "es-ES"},
        EnumEntry<AppLocale>{AppLocale::itIT, "itIT", "it-IT"},
    };
};

struct AppLocaleInfo {
    static QString code(AppLocale locale) { return app_locale::code(locale); }
    static QString displayName(AppLocale locale);  // in its own language
    static QString flag(AppLocale locale);
    // Exact code, else the same language ("pt_BR", "PT", "es-MX"), else English (US).
    static AppLocale fromCode(const QString& code) { return app_locale::fromCode(code); }
};

}  // namespace hm
