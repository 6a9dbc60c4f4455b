#pragma once

#include "core/config/company_modules.h"

namespace hm {

class AppLocalizations;

// The core cannot see the text catalogue; these hand it the texts it needs. The application calls
// installErrorTextsLookup() once at start, so error messages follow the installed locale.
void installErrorTextsLookup();
CompanyModuleLabels companyModuleLabels(const AppLocalizations& texts);

}  // namespace hm
