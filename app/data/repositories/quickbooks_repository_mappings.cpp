// The entity links, payment methods, tax rates, tax codes and tax categories of the QuickBooks link.
#include "core/config/api_constants.h"
#include "core/log/debug_console.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"
#include "data/repositories/quickbooks_repository.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

const QString kMappings = QStringLiteral("/quickbooks/mappings/");

QString mappingPath(const char* kind, const QString& id = {}) {
    QString path = kMappings + QLatin1String(kind);
    if (!id.isNull()) path += u'/' + ApiConstants::segment(id);
    return path;
}

template <class T>
std::vector<T> recordsOf(const std::vector<Json>& rows) {
    std::vector<T> out;
    for (const Json& row : rows) {
        if (!row.is_object()) Env::typeFailure("data", "expected a list of objects");
        out.push_back(T::fromJson(row));
    }
    return out;
}

std::vector<Json> rowsOf(const Json& list) {
    return std::vector<Json>(list.begin(), list.end());
}

// The records of a link list ("data" must be a list of objects).
template <class T>
QCoro::Task<std::vector<T>> linkList(std::shared_ptr<HttpClient> client, QString path) {
    const HttpResponse response = co_await sendDirect(client, "GET", std::move(path));
    co_return answers::toRecords<T>(answers::requiredMapList(answers::body(response), "data"));
}

// The link a POST created, from the answer's "data" object.
template <class T>
QCoro::Task<T> newLink(std::shared_ptr<HttpClient> client, QString path, Json body) {
    const HttpResponse response = co_await sendDirect(client, "POST", std::move(path), std::move(body));
    co_return T::fromJson(answers::dataMap(response));
}

void unexpected(const char* operation, const Json* data) {
    if (data)
        debugPrint(QStringLiteral("🔌 %1: Unexpected data format: %2")
                       .arg(QLatin1String(operation), QLatin1String(data->type_name())));
}

}  // namespace

std::vector<Json> QuickBooksRepository::taxCodeRows(const Json& body) {
    if (body.is_array()) return rowsOf(body);
    const Json* data = Env::find(body, "data");
    if (data && data->is_array()) return rowsOf(*data);
    if (data && data->is_object() && data->contains("data")) {
        const Json& inner = (*data)["data"];
        return inner.is_array() ? rowsOf(inner) : std::vector<Json>{};
    }
    unexpected("getTaxCodes", data);
    return {};
}

std::vector<Json> QuickBooksRepository::importedTaxCodeRows(const Json& body) {
    if (body.is_array()) return rowsOf(body);
    if (!body.is_object()) return {};
    const Json* data = Env::find(body, "data");
    if (data && data->is_object()) {
        if (const Json* codes = Env::find(*data, "tax_codes"); codes && codes->is_array())
            return rowsOf(*codes);
    }
    if (const Json* codes = Env::find(body, "tax_codes"); codes && codes->is_array()) return rowsOf(*codes);
    if (data && data->is_array()) return rowsOf(*data);
    debugPrint(QStringLiteral("🔌 importTaxCodes: Unexpected format, returning empty list"));
    return {};
}

std::vector<Json> QuickBooksRepository::taxCategoryRows(const Json& body, bool mapsToList,
                                                        const char* operation) {
    if (body.is_array()) return rowsOf(body);
    const Json* data = Env::find(body, "data");
    if (data && data->is_array()) return rowsOf(*data);
    if (mapsToList && data && data->is_object()) {
        debugPrint(QStringLiteral("🔌 %1: Converting Map to List (%2)")
                       .arg(QLatin1String(operation))
                       .arg(data->size()));
        std::vector<Json> out;
        for (const auto& [key, value] : data->items()) out.push_back(value);
        return out;
    }
    unexpected(operation, data);
    return {};
}

QCoro::Task<std::vector<Json>> QuickBooksRepository::getCustomerMappings() const {
    co_return co_await requiredRows(mappingPath("customers"));
}

QCoro::Task<void> QuickBooksRepository::createCustomerMapping(QString clientId,
                                                              QString quickbooksCustomerId) const {
    const Json body =
        BodyBuilder().set("client_id", clientId).set("quickbooks_customer_id", quickbooksCustomerId);
    co_await send("POST", mappingPath("customers"), body);
}

QCoro::Task<void> QuickBooksRepository::deleteCustomerMapping(QString mappingId) const {
    co_await sendEmpty("DELETE", mappingPath("customers", mappingId));
}

QCoro::Task<void> QuickBooksRepository::deleteCustomerMappingByQbId(QString quickbooksCustomerId) const {
    co_await sendEmpty("DELETE", mappingPath("customers/by-qb-id", quickbooksCustomerId));
}

QCoro::Task<std::vector<Json>> QuickBooksRepository::getProductMappings() const {
    co_return co_await requiredRows(mappingPath("products"));
}

QCoro::Task<void> QuickBooksRepository::deleteProductMapping(QString mappingId) const {
    co_await sendEmpty("DELETE", mappingPath("products", mappingId));
}

QCoro::Task<std::vector<QuickBooksVendorMapping>> QuickBooksRepository::getVendorMappings() const {
    co_return co_await linkList<QuickBooksVendorMapping>(client_, mappingPath("vendors"));
}

QCoro::Task<QuickBooksVendorMapping> QuickBooksRepository::createVendorMapping(
    QString supplierId, QString quickbooksVendorId) const {
    const Json body =
        BodyBuilder().set("supplier_id", supplierId).set("quickbooks_vendor_id", quickbooksVendorId);
    co_return co_await newLink<QuickBooksVendorMapping>(client_, mappingPath("vendors"), body);
}

QCoro::Task<std::vector<QuickBooksEstimateMapping>> QuickBooksRepository::getEstimateMappings() const {
    co_return co_await linkList<QuickBooksEstimateMapping>(client_, mappingPath("estimates"));
}

QCoro::Task<QuickBooksEstimateMapping> QuickBooksRepository::createEstimateMapping(
    QString quoteId, QString quickbooksEstimateId) const {
    const Json body =
        BodyBuilder().set("quote_id", quoteId).set("quickbooks_estimate_id", quickbooksEstimateId);
    co_return co_await newLink<QuickBooksEstimateMapping>(client_, mappingPath("estimates"), body);
}

QCoro::Task<std::vector<QuickBooksInvoiceMapping>> QuickBooksRepository::getInvoiceMappings() const {
    co_return co_await linkList<QuickBooksInvoiceMapping>(client_, mappingPath("invoices"));
}

QCoro::Task<QuickBooksInvoiceMapping> QuickBooksRepository::createInvoiceMapping(
    QString orderId, QString quickbooksInvoiceId) const {
    const Json body =
        BodyBuilder().set("order_id", orderId).set("quickbooks_invoice_id", quickbooksInvoiceId);
    co_return co_await newLink<QuickBooksInvoiceMapping>(client_, mappingPath("invoices"), body);
}

QCoro::Task<std::vector<QuickBooksPaymentMapping>> QuickBooksRepository::getPaymentMappings() const {
    co_return co_await linkList<QuickBooksPaymentMapping>(client_, mappingPath("payments"));
}

QCoro::Task<QuickBooksPaymentMapping> QuickBooksRepository::createPaymentMapping(
    QString paymentId, QString quickbooksPaymentId, QuickBooksPaymentLinkDetails details) const {
    const Json body = BodyBuilder()
                          .set("payment_id", paymentId)
                          .set("quickbooks_payment_id", quickbooksPaymentId)
                          .opt("quickbooks_doc_number", details.docNumber)
                          .opt("payment_date", details.paymentDate)
                          .opt("amount", details.amount)
                          .opt("payment_method", details.paymentMethod);
    co_return co_await newLink<QuickBooksPaymentMapping>(client_, mappingPath("payments"), body);
}

QCoro::Task<std::vector<QuickBooksPaymentMethod>> QuickBooksRepository::getQuickBooksPaymentMethods() const {
    co_return co_await linkList<QuickBooksPaymentMethod>(client_,
                                                         QStringLiteral("/quickbooks/payment-methods"));
}

QCoro::Task<Json> QuickBooksRepository::importPaymentMethods() const {
    auto call = sendEmpty("POST", QStringLiteral("/quickbooks/import-payment-methods"));
    co_return co_await answers::dataMapOf(std::move(call));
}

QCoro::Task<std::vector<QuickBooksPaymentMethodMapping>> QuickBooksRepository::getPaymentMethodMappings()
    const {
    co_return co_await linkList<QuickBooksPaymentMethodMapping>(client_, mappingPath("payment-methods"));
}

QCoro::Task<QuickBooksPaymentMethodMapping> QuickBooksRepository::linkPaymentMethod(
    QString paymentMethodId, QString quickbooksPaymentMethodId) const {
    const Json body = BodyBuilder()
                          .set("payment_method_id", paymentMethodId)
                          .set("quickbooks_payment_method_id", quickbooksPaymentMethodId);
    co_return co_await newLink<QuickBooksPaymentMethodMapping>(client_, mappingPath("payment-methods"), body);
}

QCoro::Task<void> QuickBooksRepository::unlinkPaymentMethod(QString mappingId) const {
    co_await sendEmpty("DELETE", mappingPath("payment-methods", mappingId));
}

QCoro::Task<std::vector<QuickBooksTaxRate>> QuickBooksRepository::getQuickBooksTaxRates() const {
    co_return co_await linkList<QuickBooksTaxRate>(client_, QStringLiteral("/quickbooks/tax-rates"));
}

QCoro::Task<Json> QuickBooksRepository::importTaxRates() const {
    auto call = sendEmpty("POST", QStringLiteral("/quickbooks/import-tax-rates"));
    co_return co_await answers::dataMapOf(std::move(call));
}

QCoro::Task<std::vector<QuickBooksTaxRateMapping>> QuickBooksRepository::getTaxRateMappings() const {
    co_return co_await linkList<QuickBooksTaxRateMapping>(client_, mappingPath("tax-rates"));
}

QCoro::Task<QuickBooksTaxRateMapping> QuickBooksRepository::linkTaxRate(QString taxRateId,
                                                                        QString quickbooksTaxRateId) const {
    const Json body =
        BodyBuilder().set("tax_rate_id", taxRateId).set("quickbooks_tax_rate_id", quickbooksTaxRateId);
    co_return co_await newLink<QuickBooksTaxRateMapping>(client_, mappingPath("tax-rates"), body);
}

QCoro::Task<void> QuickBooksRepository::unlinkTaxRate(QString mappingId) const {
    co_await sendEmpty("DELETE", mappingPath("tax-rates", mappingId));
}

QCoro::Task<std::vector<QuickBooksTaxCode>> QuickBooksRepository::getTaxCodes() const {
    const HttpResponse response = co_await sendEmpty("GET", QStringLiteral("/quickbooks/tax-codes"));
    co_return recordsOf<QuickBooksTaxCode>(taxCodeRows(response.data));
}

QCoro::Task<std::vector<QuickBooksTaxCode>> QuickBooksRepository::importTaxCodes() const {
    const HttpResponse response = co_await sendEmpty("POST", QStringLiteral("/quickbooks/import-tax-codes"));
    co_return recordsOf<QuickBooksTaxCode>(importedTaxCodeRows(response.data));
}

QCoro::Task<std::vector<QuickBooksTaxCategoryMapping>> QuickBooksRepository::getTaxCategoryMappings() const {
    const HttpResponse response = co_await sendEmpty("GET", mappingPath("tax-categories"));
    co_return recordsOf<QuickBooksTaxCategoryMapping>(
        taxCategoryRows(response.data, true, "getTaxCategoryMappings"));
}

QCoro::Task<std::vector<QuickBooksTaxCategoryMapping>> QuickBooksRepository::updateAllTaxCategoryMappings(
    QuickBooksTaxCategoryAssignment assignment) const {
    Json mappings = Json::array();
    for (const auto& [category, taxCodeId] : assignment)
        mappings.push_back(BodyBuilder().set("category", category).always("tax_code_id", taxCodeId).build());
    const Json body = BodyBuilder().set("mappings", mappings);
    const HttpResponse response = co_await send("PUT", mappingPath("tax-categories"), body);
#ifndef NDEBUG
    debugPrint(QStringLiteral("🔌 updateAllTaxCategoryMappings answer: ") +
               QString::fromStdString(response.data.dump()));
#endif
    co_return recordsOf<QuickBooksTaxCategoryMapping>(
        taxCategoryRows(response.data, false, "updateAllTaxCategoryMappings"));
}

}  // namespace hm
