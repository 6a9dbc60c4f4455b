#pragma once

#include <QString>
#include <functional>

namespace hm {

namespace state {
class ProviderContainer;
}

// Answers whether the signed-in user may do what a permission key names.
using PermissionCheck = std::function<bool(const QString& permission)>;

// The signed-in company's permissions as the sign-in state holds them at each call; no user or no company
// grants nothing.
PermissionCheck signedInPermissions(state::ProviderContainer& container);

}  // namespace hm
