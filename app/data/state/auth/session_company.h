#pragma once

#include <optional>

#include "data/models/auth_company.h"
#include "data/models/company.h"

namespace hm {

// The session's company after the user saved their company: the saved fields come from `saved`, the ones
// only the session knows (approval, time zone, country, time-clock-only, discount cap, project codes,
// deletion request, role and permissions) from `current`. A user without a company until now owns it.
AuthCompany sessionCompanyAfterSave(const Company& saved, const std::optional<AuthCompany>& current);

}  // namespace hm
