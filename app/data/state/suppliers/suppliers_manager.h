#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/supplier.h"

namespace hm {

// Creates, changes and deletes suppliers. Its state is the supplier the latest successful create or update
// returned (none at start and after a delete). The actions never throw: a failure comes back as none or
// false and stays in lastError() until the next action starts.
class SuppliersManager : public state::Notifier<std::optional<Supplier>>,
                         public std::enable_shared_from_this<SuppliersManager> {
public:
    std::optional<Supplier> build(state::Ref& ref) override;

    // `materialId` ties the new supplier to the price-list material it was copied from.
    QCoro::Task<std::optional<Supplier>> createSupplier(CreateSupplierRequest request,
                                                        std::optional<QString> materialId = std::nullopt);
    QCoro::Task<std::optional<Supplier>> updateSupplier(QString id, UpdateSupplierRequest request);
    QCoro::Task<bool> deleteSupplier(QString id);

    std::exception_ptr lastError() const { return lastError_; }

private:
    std::exception_ptr lastError_;
};

extern const state::NotifierProvider<SuppliersManager> suppliersManagerProvider;

}  // namespace hm
