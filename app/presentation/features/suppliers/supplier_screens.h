#pragma once

#include <QString>
#include <functional>

namespace hm {

struct SupplierSelectorSource;
namespace state {
class ProviderContainer;
}

// Registers the suppliers list and the supplier form with the route table. `hasPermission` answers for the
// signed-in user's company (false without one).
void registerSupplierScreens(std::function<bool(const QString&)> hasPermission);

// The supplier selectors' data from the suppliers holders (one list per search text, dropped when the
// selector is gone) and their "new supplier" path through the supplier form, which answers the saved
// supplier.
SupplierSelectorSource supplierSelectorSource(state::ProviderContainer& container);

}  // namespace hm
