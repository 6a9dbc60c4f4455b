#include "presentation/features/billing/utils/invoice_pdf.h"

#include <QPointer>
#include <QWidget>

#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/project/project.h"
#include "data/models/quotes/quote.h"
#include "data/repositories/billing_repository.h"
#include "data/state/billing/billing_state.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/features/crm/utils/quote_pdf_generator.h"
#include "presentation/shared/state/document_settings_state.h"

namespace hm {
namespace {

QuoteLineItem invoiceLineAsQuoteLine(const InvoiceLineItem& line, bool invoiceHasProject) {
    QuoteLineItem item;
    item.type = !invoiceHasProject && !line.unit ? QStringLiteral("other") : line.taxCategory;
    item.name = line.description;
    item.qty = line.quantity;
    item.unitPrice = line.price;
    item.total = line.total;
    item.hiddenOnQuote = line.hiddenOnQuote;
    item.unit = line.unit;
    item.areaName = line.areaName;
    Json taxView = Json::object();
    taxView["description"] = line.description.toStdString();
    taxView["tax_category"] = line.taxCategory.toStdString();
    taxView["is_taxable"] = line.isTaxable;
    item.isTaxable = resolveInvoiceLineItemIsTaxable(taxView);
    item.discountType = QStringLiteral("none");
    item.discountValue = 0;
    item.taxRate = 0;
    item.taxAmount = 0;
    item.allowDiscount = true;
    item.editablePriceOnQuote = true;
    item.areaUnits = 1;
    item.taxCategory.reset();
    item.areaId.reset();
    return item;
}

std::optional<QString> invoicePdfMapText(const Json& map, const char* key) {
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

bool invoicePdfMapFlag(const Json& map, const char* key, bool fallback) {
    const auto it = map.find(key);
    return it != map.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

Quote invoiceAsQuoteDocument(const Invoice& invoice, const QList<Payment>& payments,
                             const std::optional<Project>& project) {
    Quote quote;
    quote.id = invoice.id;
    quote.companyId = invoice.companyId;
    quote.projectId = invoice.projectId.value_or(QString());
    quote.clientId = invoice.clientId;
    quote.source = QStringLiteral("manual");
    quote.billToType = invoice.billToType.isEmpty() ? QStringLiteral("client") : invoice.billToType;
    quote.billToAccountId = invoice.billToAccountId;
    quote.billToAccount = invoice.billToAccount;
    quote.number = invoice.invoiceNumber;
    quote.status = QuoteStatus::accepted;
    // The document shows the invoice's own money: a euro invoice must not print in dollars.
    quote.currency = invoice.currency.isEmpty() ? QStringLiteral("USD") : invoice.currency;
    quote.subtotal = invoice.subtotal;
    quote.tax = invoice.tax;
    quote.total = invoice.total;
    quote.notes = invoice.notes;
    quote.discountType = invoice.discountAmount > 0 ? QStringLiteral("fixed") : QStringLiteral("none");
    quote.discountValue = 0;
    quote.discountAmount = invoice.discountAmount;
    quote.createdAt = invoice.issueDate;
    const bool hasProject = invoice.projectId.has_value();
    for (const InvoiceLineItem& line : invoice.lineItems)
        quote.lineItems.push_back(invoiceLineAsQuoteLine(line, hasProject));
    for (const Payment& payment : payments) {
        if (payment.status != PaymentStatus::completed && payment.status != PaymentStatus::partiallyRefunded)
            continue;
        PaymentSummary summary;
        summary.id = payment.id;
        summary.amount = payment.amount;
        summary.refundedAmount = 0;
        summary.method = payment.paymentMethod;
        summary.reference = payment.referenceNumber ? payment.referenceNumber : payment.transactionId;
        summary.paymentDate = payment.paymentDate;
        quote.payments.push_back(summary);
    }
    quote.project = project;
    if (project) quote.salesperson = project->salesperson;
    quote.canBeSent = true;
    quote.canSubmitForApproval = true;
    quote.showPriceDetails = true;
    return quote;
}

QCoro::Task<std::optional<QuotePdfBuildResult>> buildInvoicePdf(
    QWidget* context, state::ProviderContainer& container, const AppLocalizations& texts,
    bool includeAttachments, QString invoiceId, QString pricingMode, InvoicePdfOptions options) {
    QPointer<QWidget> view(context);
    const Invoice invoice = co_await state::loadedValue(container, invoiceProvider(invoiceId));
    std::optional<Project> project;
    if (invoice.projectId && !invoice.projectId->isEmpty()) {
        try {
            project = co_await state::loadedValue(container, projectDetailProvider(*invoice.projectId));
        } catch (...) {
        }
    }
    std::optional<Client> billToClient;
    const QString clientId = invoice.clientId.value_or(QString());
    if (!clientId.isEmpty() && !(project && project->clientId == clientId)) {
        try {
            billToClient = co_await state::loadedValue(container, clientDetailProvider(clientId));
        } catch (...) {
        }
    }
    QList<Payment> payments;
    try {
        payments = co_await state::loadedValue(container, invoicePaymentsProvider(invoiceId));
    } catch (...) {
    }
    if (context && !view) co_return std::nullopt;
    QuotePdfOptions pdf;
    if (includeAttachments) {
        for (const JsonValue& value : invoice.attachments) {
            const Json& attachment = value.get();
            if (!attachment.is_object()) continue;
            if (!invoicePdfMapText(attachment, "mime_type").value_or(QString()).startsWith(u"image/"))
                continue;
            const QString name =
                invoicePdfMapText(attachment, "name")
                    .value_or(invoicePdfMapText(attachment, "file_name").value_or(QString()));
            const QString url = invoicePdfMapText(attachment, "url")
                                    .value_or(invoicePdfMapText(attachment, "file_url").value_or(QString()));
            if (!url.isEmpty()) pdf.attachmentUrls.push_back({name, url});
        }
    }
    pdf.documentKind = PdfDocumentKind::invoice;
    pdf.dueDate = invoice.dueDate;
    pdf.billToClient = billToClient;
    pdf.termsTextOverride = invoice.terms;
    pdf.showQuantities = options.showQuantities;
    pdf.showSignature = options.showSignature;
    pdf.headerTitleOverride = options.documentTitle;
    pdf.fileNameOverride = QStringLiteral("invoice_") + invoice.invoiceNumber;
    pdf.outputPdf = false;
    pdf.refreshSettings = options.refreshSettings;
    auto call =
        generateQuotePdf(view.data(), texts, {}, pricingMode,
                         invoiceAsQuoteDocument(invoice, payments, project), container, std::move(pdf));
    co_return co_await std::move(call);
}

QCoro::Task<Json> shareInvoicePdfsForSend(QWidget* context, state::ProviderContainer& container,
                                          const AppLocalizations& texts, QString invoiceId, Json sendBody) {
    QPointer<QWidget> view(context);
    std::vector<Json> layouts;
    if (sendBody.is_object() && sendBody.contains("pdf_layouts") && sendBody["pdf_layouts"].is_array()) {
        for (const Json& layout : sendBody["pdf_layouts"]) {
            if (layout.is_object()) layouts.push_back(layout);
        }
    }
    if (layouts.empty()) layouts.push_back(Json::object());
    QString defaultMode = QStringLiteral("total_only");
    try {
        const QuotePdfSettings settings = co_await state::loadedValue(container, quotePdfSettingsProvider);
        defaultMode = settings.defaultPricingMode;
    } catch (...) {
    }
    try {
        const std::shared_ptr<BillingRepository> repository = container.read(billingRepositoryProvider());
        bool first = true;
        for (const Json& layout : layouts) {
            if (context && !view) co_return sendBody;
            InvoicePdfOptions options;
            options.documentTitle = invoicePdfMapText(layout, "document_title");
            options.refreshSettings = first;
            options.showQuantities = invoicePdfMapFlag(layout, "show_quantities", true);
            options.showSignature = invoicePdfMapFlag(layout, "show_signature", false);
            auto build =
                buildInvoicePdf(view.data(), container, texts, true, invoiceId,
                                invoicePdfMapText(layout, "pricing_mode").value_or(defaultMode), options);
            const std::optional<QuotePdfBuildResult> result = co_await std::move(build);
            if (!result) co_return sendBody;
            auto upload = repository->shareInvoicePdf(
                invoiceId, result->fileName, invoicePdfMapText(layout, "label"), result->bytes, first);
            co_await std::move(upload);
            first = false;
        }
    } catch (...) {
        // The backend renders the PDFs from the layouts when ours could not all go up.
        co_return sendBody;
    }
    Json shared = sendBody.is_object() ? sendBody : Json::object();
    shared["use_shared_pdfs"] = true;
    co_return shared;
}

}  // namespace hm
