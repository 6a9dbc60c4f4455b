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

}  // namespace hm
