#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_fwd.h"
#include "data/models/procurement/purchase_requisition.h"
#include "data/models/procurement/vendor_bill.h"

namespace hm {

// Internal requests to buy materials for a job, from draft to purchase orders.
class PurchaseRequisitionDataSource : public BaseDataSource {
public:
    explicit PurchaseRequisitionDataSource(std::shared_ptr<ApiClient> client);

    // The first page only; `capped` says more pages exist.
    QCoro::Task<WholeList<PurchaseRequisition>> getRequisitions(std::optional<QString> projectId,
                                                                std::optional<QString> search,
                                                                std::optional<QString> status) const;
    QCoro::Task<PurchaseRequisition> getRequisition(QString id) const;
    QCoro::Task<PurchaseRequisition> createRequisition(Json data) const;
    QCoro::Task<PurchaseRequisition> updateRequisition(QString id, Json data) const;
    QCoro::Task<void> deleteRequisition(QString id) const;
    QCoro::Task<PurchaseRequisition> submitRequisition(QString id) const;
    QCoro::Task<PurchaseRequisition> approveRequisition(QString id) const;
    QCoro::Task<PurchaseRequisition> rejectRequisition(QString id, QString rejectionReason) const;
    QCoro::Task<Json> convertToPurchaseOrder(QString id) const;
    // No supplier clears the line's supplier (sent as null).
    QCoro::Task<PurchaseRequisition> assignItemSupplier(QString id, QString itemId,
                                                        std::optional<QString> supplierId) const;
};

// Supplier bills: entered, approved, paid and exported; e-mailed bills wait in an inbox.
class VendorBillDataSource : public BaseDataSource {
public:
    explicit VendorBillDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<WholeList<VendorBill>> getVendorBills(std::optional<QString> purchaseOrderId,
                                                      std::optional<QString> search = std::nullopt,
                                                      std::optional<QString> status = std::nullopt) const;
    QCoro::Task<VendorBill> getVendorBill(QString id) const;
    QCoro::Task<VendorBill> createVendorBill(Json data) const;
    QCoro::Task<VendorBill> updateVendorBill(QString id, Json data) const;
    QCoro::Task<Json> getSummary() const;
    QCoro::Task<Json> getInbox() const;
    QCoro::Task<void> dismissInbound(QString id) const;
    QCoro::Task<VendorBill> approveVendorBill(QString id) const;
    // Always a bank transfer.
    QCoro::Task<VendorBill> recordPayment(QString id, double amount) const;
    QCoro::Task<Json> exportToQuickBooks(QString id) const;
};

const state::Provider<std::shared_ptr<PurchaseRequisitionDataSource>>&
purchaseRequisitionDataSourceProvider();
const state::Provider<std::shared_ptr<VendorBillDataSource>>& vendorBillDataSourceProvider();

}  // namespace hm
