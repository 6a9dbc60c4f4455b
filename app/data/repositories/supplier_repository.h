#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/supplier_datasource.h"

namespace hm {

// The supplier screens' road to SupplierDataSource; adds nothing.
class SupplierRepository {
public:
    explicit SupplierRepository(std::shared_ptr<SupplierDataSource> dataSource);

    QCoro::Task<QList<Supplier>> getSuppliers(std::optional<QString> search) const;
    QCoro::Task<Supplier> getSupplier(QString id) const;
    QCoro::Task<Supplier> createSupplier(CreateSupplierRequest request,
                                         std::optional<QString> materialId) const;
    QCoro::Task<Supplier> updateSupplier(QString id, UpdateSupplierRequest request) const;
    QCoro::Task<void> deleteSupplier(QString id) const;
    QCoro::Task<QList<Supplier>> getSuppliersFromPricing(std::optional<QString> search) const;

private:
    std::shared_ptr<SupplierDataSource> dataSource_;
};

const state::Provider<std::shared_ptr<SupplierRepository>>& supplierRepositoryProvider();

}  // namespace hm
