#pragma once

#include <QString>

#include "core/auth/auth_state.h"

namespace hm {

// Where a permission page sends the user: sign-in without a user, the company set-up without a company,
// otherwise home.
QString permissionNextPage(const AuthState& auth);

}  // namespace hm
