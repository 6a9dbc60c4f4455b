#include "core/constants/app_locale.h"

#include <QHash>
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

QString LocalizationConstants::getDefaultCountryCode(const LocaleId& locale) {
    static const QStringList supported = {
        QStringLiteral("US"), QStringLiteral("CA"), QStringLiteral("GB"), QStringLiteral("BR"),
        QStringLiteral("PT"), QStringLiteral("ES"), QStringLiteral("FR"), QStringLiteral("DE"),
        QStringLiteral("IT"), QStringLiteral("MX"), QStringLiteral("AR"), QStringLiteral("CL"),
        QStringLiteral("CO"), QStringLiteral("AU"), QStringLiteral("NZ"), QStringLiteral("IE"),
        QStringLiteral("ZA"), QStringLiteral("IN"), QStringLiteral("JP"), QStringLiteral("CN"),
        QStringLiteral("KR"), QStringLiteral("RU"), QStringLiteral("PL"), QStringLiteral("NL"),
        QStringLiteral("BE"), QStringLiteral("CH"), QStringLiteral("AT"), QStringLiteral("SE"),
        QStringLiteral("NO"), QStringLiteral("DK"), QStringLiteral("FI"), QStringLiteral("GR"),
        QStringLiteral("TR"), QStringLiteral("IL"), QStringLiteral("AE"), QStringLiteral("SA"),
        QStringLiteral("EG"), QStringLiteral("NG"), QStringLiteral("KE"),
    };
    const QString country = locale.countryCode.toUpper();
    if (!country.isEmpty() && supported.contains(country)) return country;
    static const QHash<QString, QString> byLanguage = {
        {QStringLiteral("pt"), QStringLiteral("BR")}, {QStringLiteral("en"), QStringLiteral("US")},
        {QStringLiteral("es"), QStringLiteral("ES")}, {QStringLiteral("fr"), QStringLiteral("FR")},
        {QStringLiteral("de"), QStringLiteral("DE")}, {QStringLiteral("it"), QStringLiteral("IT")},
    };
    return byLanguage.value(locale.languageCode, QStringLiteral("US"));
}

}  // namespace hm
