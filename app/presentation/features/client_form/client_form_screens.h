#pragma once

#include <functional>
#include <optional>

#include "data/models/auth_company.h"

namespace hm {

// Registers the client form's routes ("/clients/create" and "/clients/edit/:id"). `company` is the
// signed-in company (permissions and the discount maximum); none hides what needs a permission.
void registerClientFormScreens(std::function<std::optional<AuthCompany>()> company = {});

}  // namespace hm
