#include "data/repositories/supplier_repository.h"

namespace hm {

SupplierRepository::SupplierRepository(std::shared_ptr<SupplierDataSource> dataSource)
    : dataSource_(std::move(dataSource)) {}

QCoro::Task<QList<Supplier>> SupplierRepository::getSuppliers(std::optional<QString> search) const {
    return dataSource_->getSuppliers(std::move(search));
}

QCoro::Task<Supplier> SupplierRepository::getSupplier(QString id) const {
    return dataSource_->getSupplier(std::move(id));
}

QCoro::Task<Supplier> SupplierRepository::createSupplier(CreateSupplierRequest request,
                                                         std::optional<QString> materialId) const {
    return dataSource_->createSupplier(std::move(request), std::move(materialId));
}

QCoro::Task<Supplier> SupplierRepository::updateSupplier(QString id, UpdateSupplierRequest request) const {
    return dataSource_->updateSupplier(std::move(id), std::move(request));
}

QCoro::Task<void> SupplierRepository::deleteSupplier(QString id) const {
    return dataSource_->deleteSupplier(std::move(id));
}

QCoro::Task<QList<Supplier>> SupplierRepository::getSuppliersFromPricing(
    std::optional<QString> search) const {
    return dataSource_->getSuppliersFromPricing(std::move(search));
}

const state::Provider<std::shared_ptr<SupplierRepository>>& supplierRepositoryProvider() {
    static const state::Provider<std::shared_ptr<SupplierRepository>> provider([](state::Ref& ref) {
        return std::make_shared<SupplierRepository>(ref.watch(supplierDataSourceProvider()));
    });
    return provider;
}

}  // namespace hm
