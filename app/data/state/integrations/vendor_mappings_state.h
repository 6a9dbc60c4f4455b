#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

#include "core/state/future_provider.h"
#include "data/models/integration/quickbooks_mappings.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The company's supplier-to-QuickBooks-vendor links; dropped when no view watches them.
extern const state::FutureProvider<std::vector<QuickBooksVendorMapping>> vendorMappingsProvider;

// The QuickBooks vendor a supplier is linked to, when the mappings hold one for it.
std::optional<QString> linkedVendorId(const std::vector<QuickBooksVendorMapping>& mappings,
                                      const QString& supplierId);

// The QuickBooks writes of the supplier screens; each reloads the mappings once the backend answered.
class QuickBooksActions {
public:
    // Creates the supplier as a vendor in QuickBooks and records the link.
    static QCoro::Task<QuickBooksVendorMapping> exportSupplier(state::ProviderContainer& container,
                                                               QString supplierId);
    // Links the supplier to an existing vendor. A vendor without an id is refused before anything is sent:
    // a link with an empty id would tie the supplier to nothing.
    static QCoro::Task<QuickBooksVendorMapping> createVendorMapping(state::ProviderContainer& container,
                                                                    QString supplierId, QString vendorId);
};

}  // namespace hm
