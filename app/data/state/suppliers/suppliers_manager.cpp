#include "data/state/suppliers/suppliers_manager.h"

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "data/repositories/supplier_repository.h"
#include "data/state/suppliers/suppliers_state.h"

namespace hm {
namespace {

void managerLog(const QString& line) {
    debugPrint(QStringLiteral("[SuppliersManager] ") + line);
}

}  // namespace

std::optional<Supplier> SuppliersManager::build(state::Ref&) {
    return std::nullopt;
}

QCoro::Task<std::optional<Supplier>> SuppliersManager::createSupplier(CreateSupplierRequest request,
                                                                      std::optional<QString> materialId) {
    const auto self = shared_from_this();
    lastError_ = nullptr;
    managerLog(QStringLiteral("Creating supplier: ") + request.name);
    state::ProviderContainer* container = &ref().container();
    const auto repository = container->read(supplierRepositoryProvider());
    try {
        Supplier created = co_await repository->createSupplier(std::move(request), std::move(materialId));
        managerLog(QStringLiteral("Supplier created successfully: ") + created.id);
        // A manager closed meanwhile still hands the caller its supplier, but leaves every holder alone.
        if (!attached()) co_return created;
        invalidateSuppliersLists(*container);
        setState(created);
        co_return created;
    } catch (...) {
        lastError_ = std::current_exception();
    }
    managerLog(QStringLiteral("Error creating supplier: ") + friendlyErrorMessage(lastError_));
    co_return std::nullopt;
}

QCoro::Task<std::optional<Supplier>> SuppliersManager::updateSupplier(QString id,
                                                                      UpdateSupplierRequest request) {
    const auto self = shared_from_this();
    lastError_ = nullptr;
    managerLog(QStringLiteral("Updating supplier ") + id);
    state::ProviderContainer* container = &ref().container();
    const auto repository = container->read(supplierRepositoryProvider());
    try {
        Supplier updated = co_await repository->updateSupplier(id, std::move(request));
        if (!attached()) co_return updated;
        invalidateSuppliersLists(*container);
        container->invalidate(supplierProvider(id));
        setState(updated);
        managerLog(QStringLiteral("Supplier updated successfully: ") + updated.id);
        co_return updated;
    } catch (...) {
        lastError_ = std::current_exception();
    }
    managerLog(QStringLiteral("Error updating supplier: ") + friendlyErrorMessage(lastError_));
    co_return std::nullopt;
}

QCoro::Task<bool> SuppliersManager::deleteSupplier(QString id) {
    const auto self = shared_from_this();
    lastError_ = nullptr;
    managerLog(QStringLiteral("Deleting supplier: ") + id);
    state::ProviderContainer* container = &ref().container();
    const auto repository = container->read(supplierRepositoryProvider());
    try {
        co_await repository->deleteSupplier(id);
        managerLog(QStringLiteral("Supplier deleted successfully: ") + id);
        if (!attached()) co_return true;
        invalidateSuppliersLists(*container);
        setState(std::nullopt);
        co_return true;
    } catch (...) {
        lastError_ = std::current_exception();
    }
    managerLog(QStringLiteral("Error deleting supplier: ") + friendlyErrorMessage(lastError_));
    co_return false;
}

const state::NotifierProvider<SuppliersManager> suppliersManagerProvider(state::ProviderOptions{
    QStringLiteral("suppliersManagerProvider"), true});

}  // namespace hm
