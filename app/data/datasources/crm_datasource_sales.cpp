// Quote approvals, sending and acceptance, deposits and payments, and orders: operations of CrmDataSource.
#include "core/config/api_constants.h"
#include "core/utils/locale_header_cache.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/crm_datasource.h"
#include "data/datasources/form_builder.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_approval_history.h"

namespace hm {

namespace {

using Env = ResponseEnvelope;

Order readOrder(const HttpResponse& response) {
    return Order::fromJson(Env::dataOrBody(response.data));
}

}  // namespace

QCoro::Task<Quote> CrmDataSource::quoteOf(Request request) const {
    const HttpResponse response = co_await send(std::move(request));
    co_return readQuote(response);
}

QCoro::Task<Quote> CrmDataSource::quoteCall(const QString& path, Json body) const {
    Request request{Method::Post, path, {}, RequestBody(std::move(body)), std::nullopt};
    return quoteOf(std::move(request));
}

QCoro::Task<Order> CrmDataSource::orderOf(Request request) const {
    const HttpResponse response = co_await send(std::move(request));
    co_return readOrder(response);
}

QCoro::Task<Order> CrmDataSource::orderCall(Method method, const QString& path, RequestBody body) const {
    Request request{method, path, {}, std::move(body), std::nullopt};
    return orderOf(std::move(request));
}

// ---- approvals, sending and acceptance

QCoro::Task<QList<QuoteApprovalHistory>> CrmDataSource::getQuoteApprovalHistory(QString id) const {
    const QString path = ApiConstants::quoteApprovalHistory(id);
    const HttpResponse response = co_await get(path);
    const Json record = Env::dataOrBody(response.data);
    co_return convertAll<QuoteApprovalHistory>(Env::list(Env::find(record, "history")));
}

QCoro::Task<Quote> CrmDataSource::submitQuoteForApproval(QString id, std::optional<QString> approverId,
                                                         std::optional<QString> comment) const {
    return quoteCall(ApiConstants::quoteSubmitForApproval(id),
                     BodyBuilder().opt("comment", comment).opt("approver_id", approverId));
}

QCoro::Task<Quote> CrmDataSource::approveQuote(QString id, std::optional<QString> comment) const {
    return quoteCall(ApiConstants::quoteApprove(id), BodyBuilder().opt("comment", comment));
}

QCoro::Task<Quote> CrmDataSource::rejectQuote(QString id, QString comment) const {
    return quoteCall(ApiConstants::quoteReject(id), BodyBuilder().set("comment", comment));
}

QCoro::Task<Json> CrmDataSource::quoteEmailPreview(QString id, QString type,
                                                   std::optional<QString> approverId,
                                                   std::optional<QString> comment,
                                                   std::optional<QString> customMessage,
                                                   std::optional<bool> sendPdf) const {
    const Json body = BodyBuilder()
                          .set("type", type)
                          .opt("approver_id", approverId)
                          .opt("comment", comment)
                          .opt("send_pdf", sendPdf)
                          .opt("custom_message", customMessage);
    const QString path = ApiConstants::quoteEmailPreview(id);
    const HttpResponse response = co_await post(path, body);
    co_return Env::dataOrBody(response.data);
}

QCoro::Task<Quote> CrmDataSource::sendQuote(QString id, QuoteSendOptions o) const {
    const std::optional<QString> locale = co_await LocaleHeaderCache::getLocale();
    BodyBuilder body;
    body.set("send_pdf", o.sendPdf).set("send_link", o.sendLink);
    if (!o.formDocumentIds.isEmpty()) body.set("form_document_ids", o.formDocumentIds);
    body.opt("locale", locale).nonEmpty("email", o.email);
    if (!o.cc.isEmpty()) body.set("cc", o.cc);
    body.nonEmpty("custom_message", o.customMessage.trimmed())
        .flagIfSet("send_as_alternative", o.sendAsAlternative);
    const QString path = ApiConstants::quoteSend(id);
    Request request{Method::Post, path, {}, RequestBody(body.build()), std::nullopt};
    co_return co_await quoteOf(std::move(request));
}

QCoro::Task<Quote> CrmDataSource::markQuoteAsAccepted(QString id, QuoteAcceptOptions o) const {
    BodyBuilder body;
    body.opt("notes", o.notes)
        .flagIfSet("skip_client_notification", o.skipClientNotification)
        .flagIfSet("skip_notify_team", o.skipNotifyTeam)
        .flagIfSet("skip_auto_scheduling", o.skipAutoScheduling)
        .flagIfSet("skip_review_request", o.skipReviewRequest)
        .flagIfSet("skip_update_field", o.skipUpdateField)
        .flagIfSet("skip_send_contract", o.skipSendContract)
        .flagIfSet("skip_create_task", o.skipCreateTask)
        .flagIfSet("skip_request_deposit", o.skipRequestDeposit)
        .flagIfSet("confirm_supersede", o.confirmSupersede)
        .opt("payment_action", o.paymentAction)
        .flagIfSet("refund_difference", o.refundDifference)
        .opt("activity_overrides", o.activityOverrides);
    return quoteCall(ApiConstants::quoteMarkAccepted(id), body.build());
}

QCoro::Task<Quote> CrmDataSource::cancelQuoteAcceptance(QString id, std::optional<QString> reason) const {
    return quoteCall(ApiConstants::quoteCancelAcceptance(id),
                     BodyBuilder().nonEmpty("reason", reason).set("confirm_cancel_with_orders", true));
}

// ---- deposits, payments and payment links

QCoro::Task<Json> CrmDataSource::sendDepositRequest(QString quoteId, QStringList cc, QString email) const {
    BodyBuilder body;
    body.nonEmpty("email", email);
    if (!cc.isEmpty()) body.set("cc", cc);
    const QString path = ApiConstants::quoteDepositRequest(quoteId);
    const HttpResponse response = co_await post(path, body.build());
    co_return Env::dataOrBody(response.data);
}

QCoro::Task<Json> CrmDataSource::depositRequestPreview(QString quoteId) const {
    const QString path = ApiConstants::quoteDepositRequestPreview(quoteId);
    const HttpResponse response = co_await post(path);
    co_return Env::dataOrBody(response.data);
}

QCoro::Task<Quote> CrmDataSource::recordManualQuoteDeposit(ManualQuoteDeposit d) const {
    const Json body = BodyBuilder()
                          .set("payment_method", d.paymentMethod)
                          .set("payment_date", FormBuilder::text(d.paymentDate))
                          .set("export_quickbooks", d.exportToQuickBooks)
                          .set("amount", d.amount)
                          .opt("reference_number", d.referenceNumber)
                          .opt("notes", d.notes);
    const QString path = ApiConstants::quoteRecordDeposit(d.quoteId);
    const HttpResponse response = co_await post(path, body);
    // "data" before "quote" here, unlike the other quote answers.
    const Json record = Env::dataOrBody(response.data);
    co_return Quote::fromJson(Env::has(record, "quote") ? Env::map(Env::find(record, "quote"), false)
                                                        : record);
}

QCoro::Task<Order> CrmDataSource::recordPayment(QString orderId, double amount, QString method,
                                                std::optional<QString> reference) const {
    const Json body = BodyBuilder().set("amount", amount).set("method", method).opt("reference", reference);
    return orderCall(Method::Post, ApiConstants::orderRecordPayment(orderId), RequestBody(body));
}

QCoro::Task<Json> CrmDataSource::sendPaymentLink(QString projectId, double amount,
                                                 std::optional<QString> description) const {
    const Json body = BodyBuilder().set("amount", amount).opt("description", description);
    const QString path = ApiConstants::projectById(projectId) + QStringLiteral("/send-payment-link");
    const HttpResponse response = co_await post(path, body);
    co_return Env::dataOrBody(response.data);
}

// ---- orders and accounting export

QCoro::Task<FirstPage<Order>> CrmDataSource::getOrders(std::optional<QString> clientId,
                                                       std::optional<QString> paymentStatus,
                                                       std::optional<QString> projectId,
                                                       std::optional<QString> status) const {
    const QueryParameters query = QueryBuilder()
                                      .add(QStringLiteral("page"), 1)
                                      .opt(QStringLiteral("status"), status)
                                      .opt(QStringLiteral("payment_status"), paymentStatus)
                                      .opt(QStringLiteral("project_id"), projectId)
                                      .opt(QStringLiteral("client_id"), clientId);
    const QString path = QStringLiteral("/orders");
    const HttpResponse response = co_await get(path, query);
    co_return parseFirstPage<Order>(response, &Order::fromJson);
}

QCoro::Task<Order> CrmDataSource::getOrder(QString id) const {
    return orderCall(Method::Get, ApiConstants::orderById(id), RequestBody());
}

QCoro::Task<Json> CrmDataSource::getOrdersStats() const {
    const QString path = QStringLiteral("/orders/stats");
    const HttpResponse response = co_await get(path);
    co_return Env::map(Env::find(Env::body(response.data), "data"));
}

QCoro::Task<Order> CrmDataSource::updateOrder(QString id, Json fields) const {
    return orderCall(Method::Patch, ApiConstants::orderById(id), RequestBody(std::move(fields)));
}

QCoro::Task<Order> CrmDataSource::cancelOrder(QString id) const {
    return orderCall(Method::Post, ApiConstants::orderCancel(id), RequestBody(Json::object()));
}

QCoro::Task<void> CrmDataSource::deleteOrder(QString id) const {
    const QString path = ApiConstants::orderById(id);
    co_await del(path);
}

QCoro::Task<Order> CrmDataSource::createOrderFromQuote(QString quoteId, OrderFromQuoteOptions o) const {
    const Json body = BodyBuilder()
                          .set("payment_terms", o.paymentTerms)
                          .set("deposit_required", o.depositRequired)
                          .opt("deposit_percentage", o.depositPercentage)
                          .opt("deposit_amount", o.depositAmount)
                          .opt("installments_count", o.installmentsCount)
                          .flagIfSet("skip_contract", o.skipContract)
                          .flagIfSet("skip_deposit_requirement", o.skipDepositRequirement)
                          .flagIfSet("credit_limit_override", o.creditLimitOverride)
                          .opt("po_number", o.poNumber);
    return orderCall(Method::Post, ApiConstants::orderFromQuote(quoteId), RequestBody(body));
}

QCoro::Task<Order> CrmDataSource::exportToQuickBooks(QString id) const {
    return orderCall(Method::Post, ApiConstants::orderExportQuickbooks(id), RequestBody());
}

QCoro::Task<Order> CrmDataSource::retryQuickBooksExport(QString id) const {
    return orderCall(Method::Post, ApiConstants::orderRetryQuickbooks(id), RequestBody());
}

QCoro::Task<Order> CrmDataSource::disableQuickBooksExport(QString id) const {
    return orderCall(Method::Post, ApiConstants::orderDisableQuickbooks(id), RequestBody());
}

}  // namespace hm
