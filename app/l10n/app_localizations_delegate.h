#pragma once

#include <QList>

#include "l10n/app_localizations.h"
#include "l10n/locale_id.h"

namespace hm {

// Says which locales have texts of their own and makes the instance for a locale. Italian may be chosen for
// number and date formatting; it is not supported here, so its instance gives the English texts.
class AppLocalizationsDelegate {
public:
    // en-US, pt-BR and es-ES, in that order.
    static QList<LocaleId> supportedLocales();

    bool isSupported(const LocaleId& locale) const;
    AppLocalizations load(const LocaleId& locale) const { return AppLocalizations(locale); }
    // Every delegate is the same; a new one never asks for the texts to be loaded again.
    bool shouldReload(const AppLocalizationsDelegate&) const { return false; }
};

}  // namespace hm
