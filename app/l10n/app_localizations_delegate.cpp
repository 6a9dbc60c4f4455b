#include "l10n/app_localizations_delegate.h"

namespace hm {

QList<LocaleId> AppLocalizationsDelegate::supportedLocales() {
    return {LocaleId{QStringLiteral("en"), QStringLiteral("US")},
            LocaleId{QStringLiteral("pt"), QStringLiteral("BR")},
            LocaleId{QStringLiteral("es"), QStringLiteral("ES")}};
}

bool AppLocalizationsDelegate::isSupported(const LocaleId& locale) const {
    const QString& code = locale.languageCode;
    return code == QLatin1String("en") || code == QLatin1String("pt") || code == QLatin1String("es");
}

}  // namespace hm
