#include "data/state/suppliers/suppliers_state.h"

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "data/repositories/supplier_repository.h"

namespace hm {

const state::FutureProviderFamily<QList<Supplier>, SuppliersListKey> suppliersListProvider(
    [](state::Ref& ref, const SuppliersListKey& key) -> QCoro::Task<QList<Supplier>> {
        const auto repository = ref.watch(supplierRepositoryProvider());
        try {
            QList<Supplier> suppliers = co_await repository->getSuppliers(key.search);
            debugPrint(QStringLiteral("✅ [SuppliersProvider] Fetched %1 suppliers").arg(suppliers.size()));
            co_return suppliers;
        } catch (const std::exception& error) {
            debugPrint(QStringLiteral("❌ [SuppliersProvider] Error fetching suppliers: ") +
                       QString::fromUtf8(error.what()));
            throw;
        }
    },
    state::ProviderOptions{QStringLiteral("suppliersListProvider"), true});

const state::FutureProviderFamily<Supplier, QString> supplierProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<Supplier> {
        const auto repository = ref.watch(supplierRepositoryProvider());
        co_return co_await repository->getSupplier(id);
    },
    state::ProviderOptions{QStringLiteral("supplierProvider"), true});

const state::FutureProviderFamily<QList<Contact>, QString> supplierContactsProvider(
    [](state::Ref& ref, const QString& supplierId) -> QCoro::Task<QList<Contact>> {
        const auto dataSource = ref.watch(supplierDataSourceProvider());
        co_return co_await dataSource->getSupplierContacts(supplierId);
    },
    state::ProviderOptions{QStringLiteral("supplierContactsProvider"), true});

void invalidateSuppliersLists(state::ProviderContainer& container) {
    for (const auto& member : suppliersListProvider.liveMembers()) container.invalidate(member);
}

}  // namespace hm
