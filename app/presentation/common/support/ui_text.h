#pragma once

#include <QString>
#include <functional>

#include "l10n/app_localizations.h"

namespace hm {

// A text of the installed catalogue, or its English literal while none is installed (views built before
// the root view, tests without a locale). Include only from .cpp files: the catalogue header is large.
template <class Getter>
QString uiText(Getter getter, const char* english) {
    if (const AppLocalizations* texts = AppLocalizations::current()) return std::invoke(getter, *texts);
    return QString::fromUtf8(english);
}

// The installed catalogue, or the English one while none is installed; for texts with arguments, which
// have no literal of their own.
inline const AppLocalizations& uiTexts() {
    if (const AppLocalizations* texts = AppLocalizations::current()) return *texts;
    static const AppLocalizations english = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    return english;
}

}  // namespace hm
