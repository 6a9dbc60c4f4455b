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
#include "data/json/json_fwd.h"
#include "data/models/procurement/po_email_log.h"
#include "data/models/procurement/purchase_order.h"
#include "data/models/procurement/receiving_record.h"

namespace hm {

// The outcome of e-mailing a purchase order.
struct SendPOEmailResult {
    PurchaseOrder purchaseOrder;
    std::optional<POEmailLog> emailLog;  // none when the answer carries no log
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
    QCoro::Task<WholeList<PurchaseOrder>> getPurchaseOrders(std::optional<QString> status) const;
    QCoro::Task<PurchaseOrderStats> getPurchaseOrderStats() const;
    QCoro::Task<PurchaseOrder> getPurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrder> updatePurchaseOrder(QString id, Json data) const;
    QCoro::Task<void> deletePurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrder> sendPurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrder> confirmPurchaseOrder(QString id) const;
    QCoro::Task<Json> receiveItems(Json items, QString id) const;
    QCoro::Task<QList<ReceivingRecord>> getReceivingHistory(QString id) const;
    QCoro::Task<QList<POEmailLog>> getPurchaseOrderEmailLogs(QString id) const;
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

    QCoro::Task<WholeList<PurchaseOrder>> getPurchaseOrders(std::optional<QString> status) const;
    QCoro::Task<PurchaseOrderStats> getPurchaseOrderStats() const;
    QCoro::Task<PurchaseOrder> getPurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrder> updatePurchaseOrder(QString id, Json data) const;
    QCoro::Task<void> deletePurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrder> sendPurchaseOrder(QString id) const;
    QCoro::Task<PurchaseOrder> confirmPurchaseOrder(QString id) const;
    QCoro::Task<Json> receiveItems(Json items, QString id) const;
    QCoro::Task<QList<ReceivingRecord>> getReceivingHistory(QString id) const;
    QCoro::Task<QList<POEmailLog>> getPurchaseOrderEmailLogs(QString id) const;
    QCoro::Task<SendPOEmailResult> sendPurchaseOrderEmail(QString id,
                                                          ProcurementDataSource::EmailOptions options) const;

private:
    std::shared_ptr<ProcurementDataSource> dataSource_;
};

const state::Provider<std::shared_ptr<ProcurementDataSource>>& procurementDataSourceProvider();
const state::Provider<std::shared_ptr<ProcurementRepository>>& procurementRepositoryProvider();

}  // namespace hm
