#include "data/datasources/purchase_requisition_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/record_tasks.h"

namespace hm {
PurchaseRequisitionDataSource::PurchaseRequisitionDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<WholeList<PurchaseRequisition>> PurchaseRequisitionDataSource::getRequisitions(
    std::optional<QString> projectId, std::optional<QString> search, std::optional<QString> status) const {
    QueryBuilder query;
    query.add(QStringLiteral("page"), 1)
        .opt(QStringLiteral("status"), status)
        .opt(QStringLiteral("project_id"), projectId)
        .opt(QStringLiteral("search"), search);
    auto call = get(QStringLiteral("/purchase-requisitions"), query);
    return answers::firstPageOf<PurchaseRequisition>(std::move(call));
}

QCoro::Task<PurchaseRequisition> PurchaseRequisitionDataSource::getRequisition(QString id) const {
    auto call = get(ApiConstants::purchaseRequisitionById(id));
    return answers::objectOf<PurchaseRequisition>(std::move(call));
}

QCoro::Task<PurchaseRequisition> PurchaseRequisitionDataSource::createRequisition(Json data) const {
    auto call = post(QStringLiteral("/purchase-requisitions"), std::move(data));
    return answers::objectOf<PurchaseRequisition>(std::move(call));
}

QCoro::Task<PurchaseRequisition> PurchaseRequisitionDataSource::updateRequisition(QString id,
                                                                                  Json data) const {
    auto call = put(ApiConstants::purchaseRequisitionById(id), std::move(data));
    return answers::objectOf<PurchaseRequisition>(std::move(call));
}

QCoro::Task<void> PurchaseRequisitionDataSource::deleteRequisition(QString id) const {
    auto call = del(ApiConstants::purchaseRequisitionById(id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<PurchaseRequisition> PurchaseRequisitionDataSource::submitRequisition(QString id) const {
    auto call = post(ApiConstants::purchaseRequisitionSubmit(id));
    return answers::objectOf<PurchaseRequisition>(std::move(call));
}

QCoro::Task<PurchaseRequisition> PurchaseRequisitionDataSource::approveRequisition(QString id) const {
    auto call = post(ApiConstants::purchaseRequisitionApprove(id));
    return answers::objectOf<PurchaseRequisition>(std::move(call));
}

QCoro::Task<PurchaseRequisition> PurchaseRequisitionDataSource::rejectRequisition(
    QString id, QString rejectionReason) const {
    auto call = post(ApiConstants::purchaseRequisitionReject(id),
                     BodyBuilder().set("rejection_reason", rejectionReason).build());
    return answers::objectOf<PurchaseRequisition>(std::move(call));
}

QCoro::Task<Json> PurchaseRequisitionDataSource::convertToPurchaseOrder(QString id) const {
    auto call = post(ApiConstants::purchaseRequisitionConvertToPo(id));
    return answers::dataMapOrEmptyOf(std::move(call));
}

QCoro::Task<PurchaseRequisition> PurchaseRequisitionDataSource::assignItemSupplier(
    QString id, QString itemId, std::optional<QString> supplierId) const {
    auto call = put(ApiConstants::purchaseRequisitionItemSupplier(id, itemId),
                    BodyBuilder().always("supplier_id", supplierId).build());
    return answers::objectOf<PurchaseRequisition>(std::move(call));
}

VendorBillDataSource::VendorBillDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<WholeList<VendorBill>> VendorBillDataSource::getVendorBills(
    std::optional<QString> purchaseOrderId, std::optional<QString> search,
    std::optional<QString> status) const {
    QueryBuilder query;
    query.add(QStringLiteral("page"), 1)
        .opt(QStringLiteral("status"), status)
        .opt(QStringLiteral("purchase_order_id"), purchaseOrderId)
        .opt(QStringLiteral("search"), search);
    auto call = get(QStringLiteral("/vendor-bills"), query);
    return answers::firstPageOf<VendorBill>(std::move(call));
}

QCoro::Task<VendorBill> VendorBillDataSource::getVendorBill(QString id) const {
    auto call = get(ApiConstants::vendorBillById(id));
    return answers::objectOf<VendorBill>(std::move(call));
}

QCoro::Task<VendorBill> VendorBillDataSource::createVendorBill(Json data) const {
    auto call = post(QStringLiteral("/vendor-bills"), std::move(data));
    return answers::objectOf<VendorBill>(std::move(call));
}

QCoro::Task<VendorBill> VendorBillDataSource::updateVendorBill(QString id, Json data) const {
    auto call = put(ApiConstants::vendorBillById(id), std::move(data));
    return answers::objectOf<VendorBill>(std::move(call));
}

QCoro::Task<Json> VendorBillDataSource::getSummary() const {
    auto call = get(QStringLiteral("/vendor-bills/summary"));
    const HttpResponse response = co_await std::move(call);
    const Json& whole = answers::body(response);
    const Json* data = ResponseEnvelope::find(whole, "data");
    co_return data ? ResponseEnvelope::map(data, false) : whole;
}

QCoro::Task<Json> VendorBillDataSource::getInbox() const {
    auto call = get(QStringLiteral("/vendor-bills/inbox"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<void> VendorBillDataSource::dismissInbound(QString id) const {
    auto call = post(QStringLiteral("/vendor-bills/inbox/") + segment(id) + QStringLiteral("/dismiss"));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<VendorBill> VendorBillDataSource::approveVendorBill(QString id) const {
    auto call = post(ApiConstants::vendorBillApprove(id));
    return answers::objectOf<VendorBill>(std::move(call));
}

QCoro::Task<VendorBill> VendorBillDataSource::recordPayment(QString id, double amount) const {
    Json body = BodyBuilder().set("amount", amount).set("payment_method", "bank_transfer");
    auto call = post(ApiConstants::vendorBillRecordPayment(id), std::move(body));
    return answers::objectOf<VendorBill>(std::move(call));
}

QCoro::Task<Json> VendorBillDataSource::exportToQuickBooks(QString id) const {
    auto call = post(ApiConstants::vendorBillExportQuickbooks(id));
    return answers::dataMapOrEmptyOf(std::move(call));
}

const state::Provider<std::shared_ptr<PurchaseRequisitionDataSource>>&
purchaseRequisitionDataSourceProvider() {
    static const state::Provider<std::shared_ptr<PurchaseRequisitionDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<PurchaseRequisitionDataSource>(ref.watch(apiClientProvider()));
        });
    return provider;
}

const state::Provider<std::shared_ptr<VendorBillDataSource>>& vendorBillDataSourceProvider() {
    static const state::Provider<std::shared_ptr<VendorBillDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<VendorBillDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
