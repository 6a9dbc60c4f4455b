#include "data/state/integrations/vendor_mappings_state.h"

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "data/repositories/quickbooks_repository.h"

namespace hm {

const state::FutureProvider<std::vector<QuickBooksVendorMapping>> vendorMappingsProvider(
    [](state::Ref& ref) -> QCoro::Task<std::vector<QuickBooksVendorMapping>> {
        const auto repository = ref.watch(quickBooksRepositoryProvider());
        co_return co_await repository->getVendorMappings();
    },
    state::ProviderOptions{QStringLiteral("vendorMappingsProvider"), true});

std::optional<QString> linkedVendorId(const std::vector<QuickBooksVendorMapping>& mappings,
                                      const QString& supplierId) {
    for (const QuickBooksVendorMapping& mapping : mappings)
        if (mapping.supplierId == supplierId) return mapping.quickbooksVendorId;
    return std::nullopt;
}

QCoro::Task<QuickBooksVendorMapping> QuickBooksActions::exportSupplier(state::ProviderContainer& container,
                                                                       QString supplierId) {
    const auto repository = container.read(quickBooksRepositoryProvider());
    state::ProviderContainer* target = &container;
    QuickBooksVendorMapping mapping = co_await repository->exportSupplier(supplierId);
    if (!target->isDisposed()) target->invalidate(vendorMappingsProvider);
    co_return mapping;
}

QCoro::Task<QuickBooksVendorMapping> QuickBooksActions::createVendorMapping(
    state::ProviderContainer& container, QString supplierId, QString vendorId) {
    if (vendorId.trimmed().isEmpty())
        throw AppException(QStringLiteral("This QuickBooks vendor has no id and cannot be linked"));
    const auto repository = container.read(quickBooksRepositoryProvider());
    state::ProviderContainer* target = &container;
    QuickBooksVendorMapping mapping = co_await repository->createVendorMapping(supplierId, vendorId);
    if (!target->isDisposed()) target->invalidate(vendorMappingsProvider);
    co_return mapping;
}

}  // namespace hm
