#pragma once

#include <QString>

#include "presentation/common/modules/heavy_modules.h"

namespace hm {

class AppLocalizations;

// What a view says in place of its content when the plug-in library it needs is missing from the
// installation, in English, Portuguese and Spanish.
class HeavyModuleTexts {
public:
    static QString missing(const AppLocalizations& l10n, HeavyModules::Module module);
};

}  // namespace hm
