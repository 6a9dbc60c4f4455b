#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_value.h"

namespace hm {

// Purchase orders, requisitions and vendor bills are handed out as the backend's objects (JsonValue) until
// their records are in place; the envelopes and failures follow the record rules already.
using PurchaseOrderValue = JsonValue;

// The outcome of e-mailing a purchase order.
struct SendPOEmailResult {
    PurchaseOrderValue purchaseOrder;
    std::optional<JsonValue> emailLog;  // none when the answer carries no log
};

// The backend's purchase orders: listed with counts, read, edited, sent, confirmed, received and exported.
class ProcurementDataSource : public BaseDataSource {
public:
    struct EmailOptions {
        bool attachPdf = true;
        std::optional<QStringList> ccEmails;
        std::optional<QString> customMessage;
        std::optional<QString> subject;
        std::optional<QString> toEmail;
    };

    explicit ProcurementDataSource(std::shared_ptr<ApiClient> client);

    // The first page only; `capped` says more pages exist.
    QCoro::Task<WholeList<PurchaseOrderValue>> getPurchaseOrders(std::optional<QString> status) const;
    QCoro::Task<JsonValue> getPurchaseOrderStats() const;
    QCoro::Task<PurchaseOrderValue> getPurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrderValue> updatePurchaseOrder(QString id, Json data) const;
    QCoro::Task<void> deletePurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrderValue> sendPurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrderValue> confirmPurchaseOrder(QString id) const;
    QCoro::Task<Json> receiveItems(Json items, QString id) const;
    QCoro::Task<QList<JsonValue>> getReceivingHistory(QString id) const;
    QCoro::Task<QList<JsonValue>> getPurchaseOrderEmailLogs(QString id) const;
    QCoro::Task<Json> purchaseOrderEmailPreview(QString id, std::optional<QString> customMessage,
                                                std::optional<QString> subject) const;
    QCoro::Task<SendPOEmailResult> sendPurchaseOrderEmail(QString id, EmailOptions options) const;
    QCoro::Task<QByteArray> downloadPurchaseOrderPdf(QString id) const;
    QCoro::Task<Json> exportPurchaseOrderToQuickBooks(QString id) const;
};

// The purchase-order screens' road to ProcurementDataSource; adds nothing.
class ProcurementRepository {
public:
    explicit ProcurementRepository(std::shared_ptr<ProcurementDataSource> dataSource);

    QCoro::Task<WholeList<PurchaseOrderValue>> getPurchaseOrders(std::optional<QString> status) const;
    QCoro::Task<JsonValue> getPurchaseOrderStats() const;
    QCoro::Task<PurchaseOrderValue> getPurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrderValue> updatePurchaseOrder(QString id, Json data) const;
    QCoro::Task<void> deletePurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrderValue> sendPurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrderValue> confirmPurchaseOrder(QString id) const;
    QCoro::Task<Json> receiveItems(Json items, QString id) const;
    QCoro::Task<QList<JsonValue>> getReceivingHistory(QString id) const;
    QCoro::Task<QList<JsonValue>> getPurchaseOrderEmailLogs(QString id) const;
    QCoro::Task<SendPOEmailResult> sendPurchaseOrderEmail(QString id,
                                                          ProcurementDataSource::EmailOptions options) const;

private:
    std::shared_ptr<ProcurementDataSource> dataSource_;
};

const state::Provider<std::shared_ptr<ProcurementDataSource>>& procurementDataSourceProvider();
const state::Provider<std::shared_ptr<ProcurementRepository>>& procurementRepositoryProvider();

}  // namespace hm
