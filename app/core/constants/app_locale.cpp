#include "core/constants/app_locale.h"

#include <QStringList>
#include <array>

namespace hm {
namespace {

constexpr std::array kAll{AppLocale::ptBR, AppLocale::enUS, AppLocale::esES, AppLocale::itIT};

}  // namespace

QString app_locale::code(AppLocale locale) {
    switch (locale) {
        case AppLocale::ptBR:
            return QStringLiteral("pt-BR");
        case AppLocale::enUS:
            return QStringLiteral("en-US");
        case AppLocale::esES:
            return QStringLiteral("es-ES");
        case AppLocale::itIT:
            return QStringLiteral("it-IT");
    }
    return QStringLiteral("en-US");
}

AppLocale app_locale::fromCode(const QString& given) {
    QString normalized = given;
    normalized.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString language = normalized.split(QLatin1Char('-')).value(0).toLower();
    for (AppLocale locale : kAll) {
        if (code(locale) == given) return locale;
    }
    for (AppLocale locale : kAll) {
        if (code(locale).split(QLatin1Char('-')).value(0) == language) return locale;
    }
    return AppLocale::enUS;
}

LocaleId LocalizationConstants::getLocaleFromAppLocale(AppLocale locale) {
    return LocaleId::fromTag(app_locale::code(locale));
}

}  // namespace hm
