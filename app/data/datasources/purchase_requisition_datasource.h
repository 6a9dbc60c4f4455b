#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_value.h"

namespace hm {

// Internal requests to buy materials for a job, from draft to purchase orders. Requisitions are handed out
// as the backend's objects (JsonValue) until their record is in place.
class PurchaseRequisitionDataSource : public BaseDataSource {
public:
    explicit PurchaseRequisitionDataSource(std::shared_ptr<ApiClient> client);

    // The first page only; `capped` says more pages exist.
    QCoro::Task<WholeList<JsonValue>> getRequisitions(std::optional<QString> projectId,
                                                      std::optional<QString> search,
                                                      std::optional<QString> status) const;
    QCoro::Task<JsonValue> getRequisition(QString id) const;
    QCoro::Task<JsonValue> createRequisition(Json data) const;
    QCoro::Task<JsonValue> updateRequisition(QString id, Json data) const;
    QCoro::Task<void> deleteRequisition(QString id) const;
    QCoro::Task<JsonValue> submitRequisition(QString id) const;
    QCoro::Task<JsonValue> approveRequisition(QString id) const;
    QCoro::Task<JsonValue> rejectRequisition(QString id, QString rejectionReason) const;
    QCoro::Task<Json> convertToPurchaseOrder(QString id) const;
    // No supplier clears the line's supplier (sent as null).
    QCoro::Task<JsonValue> assignItemSupplier(QString id, QString itemId,
                                              std::optional<QString> supplierId) const;
};

// Supplier bills: entered, approved, paid and exported; e-mailed bills wait in an inbox.
class VendorBillDataSource : public BaseDataSource {
public:
    explicit VendorBillDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<WholeList<JsonValue>> getVendorBills(std::optional<QString> purchaseOrderId,
                                                     std::optional<QString> search = std::nullopt,
                                                     std::optional<QString> status = std::nullopt) const;
    QCoro::Task<JsonValue> getVendorBill(QString id) const;
    QCoro::Task<JsonValue> createVendorBill(Json data) const;
    QCoro::Task<JsonValue> updateVendorBill(QString id, Json data) const;
    QCoro::Task<Json> getSummary() const;
    QCoro::Task<Json> getInbox() const;
    QCoro::Task<void> dismissInbound(QString id) const;
    QCoro::Task<JsonValue> approveVendorBill(QString id) const;
    // Always a bank transfer.
    QCoro::Task<JsonValue> recordPayment(QString id, double amount) const;
    QCoro::Task<Json> exportToQuickBooks(QString id) const;
};

const state::Provider<std::shared_ptr<PurchaseRequisitionDataSource>>&
purchaseRequisitionDataSourceProvider();
const state::Provider<std::shared_ptr<VendorBillDataSource>>& vendorBillDataSourceProvider();

}  // namespace hm
