#pragma once

#include "l10n/app_localizations.h"

namespace hm {

// The texts of the form controls: the installed language, else English (controls built before start-up
// finished, and tests, still read sensible words).
inline const AppLocalizations& formTexts() {
    if (const AppLocalizations* current = AppLocalizations::current()) return *current;
    static const AppLocalizations english(LocaleId{QStringLiteral("en"), QString()});
    return english;
}

}  // namespace hm
