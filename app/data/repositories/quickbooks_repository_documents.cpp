// Browsing, single imports, project documents and reconciliation, client and supplier sync, payment
// candidates and financial reports of the QuickBooks link.
#include "core/config/api_constants.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/json/json.h"
#include "data/repositories/quickbooks_repository.h"

namespace hm {
namespace {

QString under(const char* root, const QString& id, const char* tail) {
    return QLatin1String(root) + ApiConstants::segment(id) + QLatin1String(tail);
}

std::vector<Json> rowsOrEmpty(const HttpResponse& response) {
    const QList<Json> rows = answers::dataRows(response);
    return std::vector<Json>(rows.begin(), rows.end());
}

}  // namespace

QCoro::Task<Json> QuickBooksRepository::browseData(QString entity, int limit, std::optional<QString> search,
                                                   int offset, std::optional<QString> status) const {
    QueryBuilder query;
    query.add(QStringLiteral("limit"), limit)
        .add(QStringLiteral("offset"), offset)
        .nonEmpty(QStringLiteral("search"), search)
        .nonEmpty(QStringLiteral("status"), status);
    auto call =
        sendEmpty("GET", QStringLiteral("/quickbooks/browse/") + ApiConstants::segment(entity), query);
    co_return co_await answers::dataMapOrEmptyOf(std::move(call));
}

QCoro::Task<Json> QuickBooksRepository::importSingleCustomer(QString quickbooksCustomerId, QString name,
                                                             QuickBooksCustomerImport fields) const {
    const Json body = BodyBuilder()
                          .set("quickbooks_customer_id", quickbooksCustomerId)
                          .set("name", name)
                          .opt("email", fields.email)
                          .opt("phone", fields.phone)
                          .opt("cell", fields.cell)
                          .opt("city", fields.city)
                          .opt("state", fields.state)
                          .opt("address", fields.address);
    auto call = send("POST", QStringLiteral("/quickbooks/import-customer"), body);
    co_return co_await answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> QuickBooksRepository::importSingleVendor(QString quickbooksVendorId, QString name,
                                                           QuickBooksVendorImport fields) const {
    const Json body = BodyBuilder()
                          .set("quickbooks_vendor_id", quickbooksVendorId)
                          .set("name", name)
                          .opt("email", fields.email)
                          .opt("phone", fields.phone)
                          .opt("whatsapp", fields.whatsapp)
                          .opt("address", fields.address)
                          .opt("city", fields.city)
                          .opt("state", fields.state)
                          .opt("website", fields.website)
                          .opt("tax_id", fields.taxId);
    auto call = send("POST", QStringLiteral("/quickbooks/import-vendor"), body);
    co_return co_await answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> QuickBooksRepository::importInvoiceAsOrder(QString quickbooksInvoiceId,
                                                             QString customerName, double totalAmount,
                                                             QuickBooksInvoiceImport fields) const {
    BodyBuilder body;
    body.set("quickbooks_invoice_id", quickbooksInvoiceId)
        .set("customer_name", customerName)
        .set("total_amount", totalAmount)
        .opt("doc_number", fields.docNumber)
        .opt("balance", fields.balance)
        .opt("txn_date", fields.txnDate)
        .opt("due_date", fields.dueDate);
    if (fields.lineItems) body.set("line_items", Json(*fields.lineItems));
    auto call = send("POST", QStringLiteral("/quickbooks/import-invoice"), body.build());
    co_return co_await answers::dataMapOf(std::move(call));
}

QCoro::Task<QbCustomerDocs> QuickBooksRepository::getProjectQuickBooksCustomerDocuments(
    QString projectId) const {
    auto call = sendEmpty("GET", under("/projects/", projectId, "/quickbooks/customer-documents"));
    co_return co_await answers::dataRecordOf<QbCustomerDocs>(std::move(call));
}

QCoro::Task<void> QuickBooksRepository::importProjectDocument(QString projectId, QString entity,
                                                              QString quickbooksId) const {
    const Json body = BodyBuilder().set("entity", entity).set("quickbooks_id", quickbooksId);
    co_await send("POST", under("/projects/", projectId, "/quickbooks/import"), body);
}

QCoro::Task<void> QuickBooksRepository::associateDocumentToProject(QString entityId, QString entityType,
                                                                   QString projectId) const {
    const Json body =
        BodyBuilder().set("entity_type", entityType).set("entity_id", entityId).set("project_id", projectId);
    co_await send("POST", QStringLiteral("/quickbooks/associate-project"), body);
}

QCoro::Task<QbReconciliation> QuickBooksRepository::getProjectReconciliation(QString projectId,
                                                                             bool refresh) const {
    QueryBuilder query;
    if (refresh) query.add(QStringLiteral("refresh"), 1);
    auto call = sendEmpty("GET", under("/projects/", projectId, "/quickbooks/reconciliation"), query);
    co_return co_await answers::dataRecordOf<QbReconciliation>(std::move(call));
}

QCoro::Task<Json> QuickBooksRepository::syncProjectSection(QString projectId, QString entity) const {
    auto call = send("POST", under("/projects/", projectId, "/quickbooks/sync"),
                     BodyBuilder().set("entity", entity).build());
    co_return co_await answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> QuickBooksRepository::syncCustomer(QString clientId) const {
    auto call = sendEmpty("PUT", under("/quickbooks/customers/", clientId, "/sync"));
    co_return co_await answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> QuickBooksRepository::syncClient(QString clientId) const {
    auto call = sendEmpty("POST", under("/clients/", clientId, "/quickbooks/sync"));
    co_return co_await answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> QuickBooksRepository::importClientHistory(QString clientId) const {
    const HttpResponse response =
        co_await sendEmpty("POST", under("/clients/", clientId, "/quickbooks/import-history"));
    if (response.data.is_null()) co_return Json::object();
    co_return Json(answers::body(response));
}

QCoro::Task<QuickBooksVendorMapping> QuickBooksRepository::exportSupplier(QString supplierId) const {
    auto call = sendEmpty("POST", under("/suppliers/", supplierId, "/export-quickbooks"));
    co_return co_await answers::dataRecordOf<QuickBooksVendorMapping>(std::move(call));
}

QCoro::Task<std::vector<Json>> QuickBooksRepository::candidateQuickBooksPayments(QString paymentId) const {
    const HttpResponse response =
        co_await sendEmpty("GET", under("/payments/", paymentId, "/quickbooks/candidate-payments"));
    co_return rowsOrEmpty(response);
}

QCoro::Task<std::vector<Json>> QuickBooksRepository::candidateQuickBooksPaymentsForInstallment(
    QString installmentId) const {
    const HttpResponse response =
        co_await sendEmpty("GET", under("/installments/", installmentId, "/quickbooks/candidate-payments"));
    co_return rowsOrEmpty(response);
}

QCoro::Task<void> QuickBooksRepository::linkInstallmentQuickBooksPayment(
    QString installmentId, QString quickbooksPaymentId, QuickBooksPaymentLinkDetails details) const {
    const Json body = BodyBuilder()
                          .set("quickbooks_payment_id", quickbooksPaymentId)
                          .opt("quickbooks_doc_number", details.docNumber)
                          .opt("payment_date", details.paymentDate)
                          .opt("amount", details.amount)
                          .opt("payment_method", details.paymentMethod);
    co_await send("POST", under("/installments/", installmentId, "/quickbooks/link"), body);
}

QCoro::Task<Json> QuickBooksRepository::report(QString path, QString startDate, QString endDate,
                                               bool byMonth) const {
    QueryBuilder query;
    query.add(QStringLiteral("start_date"), startDate).add(QStringLiteral("end_date"), endDate);
    if (byMonth) query.add(QStringLiteral("summarize_by"), QStringLiteral("Month"));
    auto call = sendEmpty("GET", QStringLiteral("/quickbooks/reports/") + path, query);
    co_return co_await answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> QuickBooksRepository::getFinancialSummary(QString startDate, QString endDate) const {
    co_return co_await report(QStringLiteral("financial-summary"), std::move(startDate), std::move(endDate));
}

QCoro::Task<Json> QuickBooksRepository::getReportProfitAndLoss(QString startDate, QString endDate) const {
    co_return co_await report(QStringLiteral("profit-and-loss"), std::move(startDate), std::move(endDate),
                              true);
}

QCoro::Task<Json> QuickBooksRepository::getReportBalanceSheet(QString startDate, QString endDate) const {
    co_return co_await report(QStringLiteral("balance-sheet"), std::move(startDate), std::move(endDate));
}

QCoro::Task<Json> QuickBooksRepository::getReportCashFlow(QString startDate, QString endDate) const {
    co_return co_await report(QStringLiteral("cash-flow"), std::move(startDate), std::move(endDate));
}

}  // namespace hm
