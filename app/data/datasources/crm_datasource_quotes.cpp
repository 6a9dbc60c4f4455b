// The project type and quote operations of CrmDataSource.
#include <chrono>

#include "core/config/api_constants.h"
#include "core/utils/number_text.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/crm_datasource.h"
#include "data/datasources/form_builder.h"
#include "data/models/project/project_type.h"
#include "data/models/quotes/quote.h"

namespace hm {

namespace {

using Env = ResponseEnvelope;

ProjectType readProjectType(const HttpResponse& response) {
    return ProjectType::fromJson(Env::dataOrBody(response.data));
}

Json projectTypeBody(const QString& name, const std::optional<QString>& icon,
                     const std::optional<QString>& color) {
    return BodyBuilder().set("name", name).opt("icon", icon).opt("color", color);
}

// User ids travel as whole numbers; an id that is none is sent as null.
Json userId(const QString& id) {
    const std::optional<qint64> number = parseIntegerText(id);
    return number ? Json(*number) : Json(nullptr);
}

std::optional<QString> quoteDateText(const std::optional<QDate>& date) {
    return date ? std::optional<QString>(FormBuilder::text(*date)) : std::nullopt;
}

}  // namespace

// ---- project types

QCoro::Task<QList<ProjectType>> CrmDataSource::getProjectTypes() const {
    const QString path = QStringLiteral("/project-types");
    const HttpResponse response = co_await get(path);
    co_return convertAll<ProjectType>(Env::rows(response.data));
}

QCoro::Task<ProjectType> CrmDataSource::createProjectType(QString name, std::optional<QString> icon,
                                                          std::optional<QString> color) const {
    const QString path = QStringLiteral("/project-types");
    const HttpResponse response = co_await post(path, projectTypeBody(name, icon, color));
    co_return readProjectType(response);
}

QCoro::Task<ProjectType> CrmDataSource::updateProjectType(QString id, QString name,
                                                          std::optional<QString> icon,
                                                          std::optional<QString> color) const {
    const QString path = QStringLiteral("/project-types/") + segment(id);
    const HttpResponse response = co_await put(path, projectTypeBody(name, icon, color));
    co_return readProjectType(response);
}

QCoro::Task<void> CrmDataSource::deleteProjectType(QString id) const {
    const QString path = QStringLiteral("/project-types/") + segment(id);
    co_await del(path);
}

QCoro::Task<void> CrmDataSource::reorderProjectTypes(QStringList ids) const {
    const QString path = QStringLiteral("/project-types/reorder");
    co_await post(path, BodyBuilder().set("ids", ids).build());
}

// ---- quotes

Quote CrmDataSource::readQuote(const HttpResponse& response) {
    return Quote::fromJson(Env::keyed(response.data, "quote"));
}

QCoro::Task<WholeList<Quote>> CrmDataSource::getQuotes(std::optional<QString> projectId,
                                                       std::optional<QString> status,
                                                       std::optional<QString> clientId) const {
    const QueryParameters filters = QueryBuilder()
                                        .opt(QStringLiteral("project_id"), projectId)
                                        .opt(QStringLiteral("client_id"), clientId)
                                        .opt(QStringLiteral("status"), status);
    const QString path = QStringLiteral("/quotes");
    const WholeList<Json> rows = co_await fetchAllPages(path, filters);
    co_return convertWholeList<Quote>(rows, &Quote::fromJson);
}

QCoro::Task<Quote> CrmDataSource::getQuote(QString id) const {
    const QString path = ApiConstants::quoteById(id);
    const HttpResponse response = co_await get(path);
    co_return readQuote(response);
}

QCoro::Task<Quote> CrmDataSource::createQuote(QuoteFields f) const {
    BodyBuilder body;
    body.opt("project_id", f.projectId).opt("client_id", f.clientId);
    if (f.salespersonId) body.set("salesperson_id", userId(*f.salespersonId));
    if (f.assignedTo) body.set("assigned_to", userId(*f.assignedTo));
    body.opt("bill_to_type", f.billToType)
        .opt("bill_to_account_id", f.billToAccountId)
        .opt("price_list_id", f.priceListId)
        .opt("name", f.name)
        .set("status", f.status)
        .set("currency", f.currency)
        .set("subtotal", f.subtotal)
        .set("tax", f.tax)
        .set("total", f.total)
        .opt("valid_until", quoteDateText(f.validUntil))
        .set("line_items", f.lineItems)
        .opt("notes", f.notes)
        .opt("discount_type", f.discountType)
        .set("discount_value", f.discountValue)
        .set("discount_amount", f.discountAmount)
        .set("payment_terms", f.paymentTerms)
        .opt("payment_terms_description", f.paymentTermsDescription)
        .set("deposit_required", f.depositRequired)
        .opt("deposit_percentage", f.depositPercentage)
        .opt("deposit_amount", f.depositAmount)
        .opt("installments_count", f.installmentsCount)
        .opt("installments_schedule", f.installmentsSchedule)
        .opt("tax_allocation_strategy", f.taxAllocationStrategy)
        .opt("invoice_display_mode", f.invoiceDisplayMode);
    const QString path = QStringLiteral("/quotes");
    const HttpResponse response = co_await post(path, body.build());
    co_return readQuote(response);
}

QCoro::Task<Quote> CrmDataSource::updateQuote(QString id, QuoteChanges c) const {
    BodyBuilder body;
    if (c.projectId || c.clearProject) body.always("project_id", c.projectId);
    body.opt("client_id", c.clientId);
    if (c.salespersonId)
        body.set("salesperson_id", userId(*c.salespersonId));
    else if (c.clearSalesperson)
        body.setNull("salesperson_id");
    if (c.assignedTo)
        body.set("assigned_to", userId(*c.assignedTo));
    else if (c.clearAssigned)
        body.setNull("assigned_to");
    body.opt("bill_to_type", c.billToType);
    if (c.billToAccountId || c.billToType == QStringLiteral("client"))
        body.always("bill_to_account_id", c.billToAccountId);
    body.opt("price_list_id", c.priceListId)
        .opt("name", c.name)
        .opt("status", c.status)
        .opt("currency", c.currency)
        .opt("subtotal", c.subtotal)
        .opt("tax", c.tax)
        .opt("total", c.total)
        .opt("valid_until", quoteDateText(c.validUntil))
        .opt("line_items", c.lineItems)
        .opt("notes", c.notes);
    if (c.clearDiscount) {
        for (const char* key : {"discount_type", "discount_value", "discount_amount", "discount_preset_id",
                                "discount_applies_to_tax"})
            body.setNull(key);
    } else {
        body.opt("discount_type", c.discountType)
            .opt("discount_value", c.discountValue)
            .opt("discount_amount", c.discountAmount)
            .opt("discount_applies_to_tax", c.discountAppliesToTax);
    }
    body.opt("payment_terms", c.paymentTerms)
        .opt("payment_terms_description", c.paymentTermsDescription)
        .opt("deposit_required", c.depositRequired)
        .opt("deposit_percentage", c.depositPercentage)
        .opt("deposit_amount", c.depositAmount)
        .opt("deposit_paid", c.depositPaid)
        .opt("deposit_paid_at", quoteDateText(c.depositPaidAt))
        .opt("deposit_payment_method", c.depositPaymentMethod)
        .opt("deposit_payment_reference", c.depositPaymentReference)
        .opt("installments_count", c.installmentsCount)
        .opt("installments_schedule", c.installmentsSchedule);
    if (c.clearPaymentDueDate)
        body.setNull("payment_due_date");
    else
        body.opt("payment_due_date", quoteDateText(c.paymentDueDate));
    if (c.clearTaxAllocationStrategy)
        body.setNull("tax_allocation_strategy");
    else
        body.opt("tax_allocation_strategy", c.taxAllocationStrategy);
    body.opt("invoice_display_mode", c.invoiceDisplayMode)
        .opt("show_price_details", c.showPriceDetails)
        .opt("material_options", c.materialOptions);
    const QString path = ApiConstants::quoteById(id);
    const HttpResponse response = co_await put(path, body.build());
    co_return readQuote(response);
}

QCoro::Task<void> CrmDataSource::deleteQuote(QString id) const {
    const QString path = ApiConstants::quoteById(id);
    co_await del(path);
}

QCoro::Task<QList<Json>> CrmDataSource::getQuoteRawLineItems(QString id) const {
    const QString path = ApiConstants::quoteById(id);
    const HttpResponse response = co_await get(path);
    const Json quote = Env::keyed(response.data, "quote");
    QList<Json> items;
    const Json* lineItems = Env::find(quote, "line_items");
    if (!lineItems || !lineItems->is_array()) co_return items;
    for (const Json& item : *lineItems) {
        if (item.is_object()) items.append(item);
    }
    co_return items;
}

QCoro::Task<QString> CrmDataSource::shareQuotePdf(QString id, QString fileName, bool includeDrawing,
                                                  QByteArray pdf, QString pricingMode,
                                                  std::optional<QDate> validUntil) const {
    FormBuilder form;
    form.file({QStringLiteral("pdf"), fileName, "application/pdf", pdf, {}})
        .add(QStringLiteral("include_drawing"), includeDrawing ? 1 : 0)
        .add(QStringLiteral("pricing_mode"), pricingMode)
        .opt(QStringLiteral("valid_until"), quoteDateText(validUntil));
    // A PDF upload may take long on a slow line.
    Options options;
    options.contentType = "multipart/form-data";
    options.sendTimeout = std::chrono::seconds(120);
    options.receiveTimeout = std::chrono::seconds(120);
    Request request{Method::Post, ApiConstants::quoteSharePdf(id), {}, RequestBody(form.build()), options};
    const HttpResponse response = co_await send(std::move(request));
    const Json record = Env::dataIfObject(Env::body(response.data));
    const Json* url = Env::find(record, "url");
    if (!url || !url->is_string()) Env::typeFailure("url", "expected a text");
    co_return QString::fromStdString(url->get<std::string>());
}

QCoro::Task<QString> CrmDataSource::getQuoteAcceptLink(QString id) const {
    const QString path = ApiConstants::quoteShareLink(id);
    const HttpResponse response = co_await post(path);
    const Json record = Env::dataOrBody(response.data);
    const Json* url = Env::find(record, "url");
    if (!url || !url->is_string()) Env::typeFailure("url", "expected a text");
    co_return QString::fromStdString(url->get<std::string>());
}

QCoro::Task<void> CrmDataSource::setQuoteFollowUpsStopped(QString id, bool stopped) const {
    const QString path = ApiConstants::quoteFollowUps(id);
    co_await put(path, BodyBuilder().set("stopped", stopped).build());
}

}  // namespace hm
