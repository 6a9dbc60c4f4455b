#pragma once

#include <QString>
#include <functional>

namespace hm {

// Registers the suppliers list and the supplier form with the route table. `hasPermission` answers for the
// signed-in user's company (false without one).
void registerSupplierScreens(std::function<bool(const QString&)> hasPermission);

}  // namespace hm
