#pragma once

#include <functional>
#include <optional>

#include "data/models/auth_user.h"

namespace hm {

// Registers the user's and the company's notification settings screens. `currentUser` tells whether the
// company row may show; without it the row shows.
void registerNotificationSettingsScreens(std::function<std::optional<AuthUser>()> currentUser = {});

}  // namespace hm
