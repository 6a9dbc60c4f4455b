#include "data/datasources/procurement_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/record_tasks.h"

namespace hm {
ProcurementDataSource::ProcurementDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<WholeList<PurchaseOrder>> ProcurementDataSource::getPurchaseOrders(
    std::optional<QString> status) const {
    QueryBuilder query;
    query.add(QStringLiteral("page"), 1).opt(QStringLiteral("status"), status);
    auto call = get(QStringLiteral("/purchase-orders"), query);
    return answers::firstPageOf<PurchaseOrder>(std::move(call));
}

QCoro::Task<PurchaseOrderStats> ProcurementDataSource::getPurchaseOrderStats() const {
    auto call = get(QStringLiteral("/purchase-orders/stats"));
    return answers::objectOf<PurchaseOrderStats>(std::move(call));
}

QCoro::Task<PurchaseOrder> ProcurementDataSource::getPurchaseOrder(QString id) const {
    auto call = get(ApiConstants::purchaseOrderById(id));
    return answers::objectOf<PurchaseOrder>(std::move(call));
}

QCoro::Task<PurchaseOrder> ProcurementDataSource::updatePurchaseOrder(QString id, Json data) const {
    auto call = put(ApiConstants::purchaseOrderById(id), std::move(data));
    return answers::objectOf<PurchaseOrder>(std::move(call));
}

QCoro::Task<void> ProcurementDataSource::deletePurchaseOrder(QString id) const {
    auto call = del(ApiConstants::purchaseOrderById(id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<PurchaseOrder> ProcurementDataSource::sendPurchaseOrder(QString id) const {
    auto call = post(ApiConstants::purchaseOrderSend(id));
    return answers::objectOf<PurchaseOrder>(std::move(call));
}

QCoro::Task<PurchaseOrder> ProcurementDataSource::confirmPurchaseOrder(QString id) const {
    auto call = post(ApiConstants::purchaseOrderConfirm(id));
    return answers::objectOf<PurchaseOrder>(std::move(call));
}

QCoro::Task<Json> ProcurementDataSource::receiveItems(Json items, QString id) const {
    auto call = post(ApiConstants::purchaseOrderReceive(id), Json{{"items", std::move(items)}});
    return answers::dataMapOrEmptyOf(std::move(call));
}

QCoro::Task<QList<ReceivingRecord>> ProcurementDataSource::getReceivingHistory(QString id) const {
    auto call = get(ApiConstants::purchaseOrderReceivingHistory(id));
    return answers::listOf<ReceivingRecord>(std::move(call));
}

QCoro::Task<QList<POEmailLog>> ProcurementDataSource::getPurchaseOrderEmailLogs(QString id) const {
    auto call = get(ApiConstants::purchaseOrderEmailLogs(id));
    return answers::listOf<POEmailLog>(std::move(call));
}

QCoro::Task<Json> ProcurementDataSource::purchaseOrderEmailPreview(QString id,
                                                                   std::optional<QString> customMessage,
                                                                   std::optional<QString> subject) const {
    Json body = BodyBuilder().opt("custom_message", customMessage).opt("subject", subject);
    auto call = post(ApiConstants::purchaseOrderEmailPreview(id), std::move(body));
    return answers::dataOrBodyOf(std::move(call));
}

QCoro::Task<SendPOEmailResult> ProcurementDataSource::sendPurchaseOrderEmail(QString id,
                                                                             EmailOptions o) const {
    BodyBuilder body;
    body.opt("custom_message", o.customMessage);
    if (o.ccEmails && !o.ccEmails->isEmpty()) body.set("cc_emails", *o.ccEmails);
    body.opt("to_email", o.toEmail).opt("subject", o.subject).set("attach_pdf", o.attachPdf);
    auto call = post(ApiConstants::purchaseOrderSendEmail(id), body.build());
    const HttpResponse response = co_await std::move(call);
    const Json& whole = answers::body(response);
    const Json* data = ResponseEnvelope::find(whole, "data");
    const Json payload = data ? ResponseEnvelope::map(data, false) : whole;
    const Json* inner = ResponseEnvelope::find(payload, "data");
    const Json order = inner ? ResponseEnvelope::map(inner, false) : payload;
    std::optional<POEmailLog> log;
    if (const Json* value = ResponseEnvelope::find(payload, "email_log"); value && !value->is_null())
        log = POEmailLog::fromJson(ResponseEnvelope::map(value, false));
    co_return SendPOEmailResult{PurchaseOrder::fromJson(order), std::move(log)};
}

QCoro::Task<QByteArray> ProcurementDataSource::downloadPurchaseOrderPdf(QString id) const {
    const QString path = ApiConstants::purchaseOrderPdf(id);
    return getBytes(path);
}

QCoro::Task<Json> ProcurementDataSource::exportPurchaseOrderToQuickBooks(QString id) const {
    auto call = post(ApiConstants::orderExportQuickbooksPo(id));
    return answers::dataMapOrEmptyOf(std::move(call));
}

ProcurementRepository::ProcurementRepository(std::shared_ptr<ProcurementDataSource> dataSource)
    : dataSource_(std::move(dataSource)) {}

QCoro::Task<WholeList<PurchaseOrder>> ProcurementRepository::getPurchaseOrders(
    std::optional<QString> status) const {
    return dataSource_->getPurchaseOrders(std::move(status));
}

QCoro::Task<PurchaseOrderStats> ProcurementRepository::getPurchaseOrderStats() const {
    return dataSource_->getPurchaseOrderStats();
}

QCoro::Task<PurchaseOrder> ProcurementRepository::getPurchaseOrder(QString id) const {
    return dataSource_->getPurchaseOrder(std::move(id));
}

QCoro::Task<PurchaseOrder> ProcurementRepository::updatePurchaseOrder(QString id, Json data) const {
    return dataSource_->updatePurchaseOrder(std::move(id), std::move(data));
}

QCoro::Task<void> ProcurementRepository::deletePurchaseOrder(QString id) const {
    return dataSource_->deletePurchaseOrder(std::move(id));
}

QCoro::Task<PurchaseOrder> ProcurementRepository::sendPurchaseOrder(QString id) const {
    return dataSource_->sendPurchaseOrder(std::move(id));
}

QCoro::Task<PurchaseOrder> ProcurementRepository::confirmPurchaseOrder(QString id) const {
    return dataSource_->confirmPurchaseOrder(std::move(id));
}

QCoro::Task<Json> ProcurementRepository::receiveItems(Json items, QString id) const {
    return dataSource_->receiveItems(std::move(items), std::move(id));
}

QCoro::Task<QList<ReceivingRecord>> ProcurementRepository::getReceivingHistory(QString id) const {
    return dataSource_->getReceivingHistory(std::move(id));
}

QCoro::Task<QList<POEmailLog>> ProcurementRepository::getPurchaseOrderEmailLogs(QString id) const {
    return dataSource_->getPurchaseOrderEmailLogs(std::move(id));
}

QCoro::Task<SendPOEmailResult> ProcurementRepository::sendPurchaseOrderEmail(
    QString id, ProcurementDataSource::EmailOptions options) const {
    return dataSource_->sendPurchaseOrderEmail(std::move(id), std::move(options));
}

const state::Provider<std::shared_ptr<ProcurementDataSource>>& procurementDataSourceProvider() {
    static const state::Provider<std::shared_ptr<ProcurementDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<ProcurementDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

const state::Provider<std::shared_ptr<ProcurementRepository>>& procurementRepositoryProvider() {
    static const state::Provider<std::shared_ptr<ProcurementRepository>> provider([](state::Ref& ref) {
        return std::make_shared<ProcurementRepository>(ref.watch(procurementDataSourceProvider()));
    });
    return provider;
}

}  // namespace hm
