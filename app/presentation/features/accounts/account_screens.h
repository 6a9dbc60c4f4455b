#pragma once

#include <functional>
#include <optional>

#include "data/models/auth_user.h"

namespace hm {

// What the account screens read of the signed-in user (the company's discount ceiling and card fee).
struct AccountScreensServices {
    std::function<std::optional<AuthUser>()> currentUser{};
};

// Registers the accounts list, form, edit wrapper, page, grouping assistant and account types screens.
void registerAccountScreens(AccountScreensServices services = {});

}  // namespace hm
