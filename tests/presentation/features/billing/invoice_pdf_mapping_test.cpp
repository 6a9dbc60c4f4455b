#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/project/project.h"
#include "data/models/quotes/quote.h"
#include "presentation/features/billing/utils/invoice_pdf.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

Invoice pdfInvoice(const char* extra = "{}") {
    Json json = Json::parse(R"({
        "id": "9", "company_id": "1", "client_id": "7", "invoice_number": "INV-77", "currency": "EUR",
        "issue_date": "2026-02-01T12:00:00Z", "due_date": "2026-03-03T12:00:00Z", "status": "sent",
        "subtotal": 200, "tax": 10, "discount_amount": 0, "total": 210, "notes": "Thanks",
        "line_items": [
          {"description": "Tile", "quantity": 2, "unit_price": 50, "total": 100, "unit": "sqft",
           "tax_category": "material", "is_taxable": true, "hidden_on_quote": true, "area_name": "Pool"},
          {"description": "Grout", "quantity": 1, "unit_price": 40, "total": 40,
           "tax_category": "material", "is_taxable": false},
          {"description": "Crew", "quantity": 1, "unit_price": 60, "total": 60,
           "tax_category": "labor", "is_taxable": true},
          {"description": "Install trim", "quantity": 1, "unit_price": 0, "total": 0,
           "tax_category": "other", "is_taxable": true}
        ],
        "created_at": "2026-02-01T12:00:00Z", "updated_at": "2026-02-01T12:00:00Z"})");
    json.update(Json::parse(extra));
    return Invoice::fromJson(json);
}

Payment pdfPayment(const char* status, const char* reference, const char* transaction) {
    Json json = Json::parse(R"({"id": "p", "company_id": "1", "invoice_id": "9", "amount": 50,
        "payment_method": "check", "payment_date": "2026-02-10T12:00:00Z",
        "created_at": "2026-02-10T12:00:00Z", "updated_at": "2026-02-10T12:00:00Z"})");
    json["status"] = status;
    if (reference) json["reference_number"] = reference;
    if (transaction) json["transaction_id"] = transaction;
    return Payment::fromJson(json);
}

TEST(InvoicePdfMappingTest, TheDocumentUsesTheInvoicesOwnCurrencyAndFigures) {
    const Quote quote = invoiceAsQuoteDocument(pdfInvoice(), {}, std::nullopt);
    EXPECT_EQ(quote.currency, QStringLiteral("EUR"));
    EXPECT_EQ(quote.number, QStringLiteral("INV-77"));
    EXPECT_EQ(quote.status, QuoteStatus::accepted);
    EXPECT_EQ(quote.projectId, QString());
    EXPECT_DOUBLE_EQ(quote.total, 210.0);
    EXPECT_EQ(quote.discountType, QStringLiteral("none"));
    const Quote discounted =
        invoiceAsQuoteDocument(pdfInvoice(R"({"discount_amount": 0.01})"), {}, std::nullopt);
    EXPECT_EQ(discounted.discountType, QStringLiteral("fixed"));
    EXPECT_DOUBLE_EQ(discounted.discountAmount, 0.01);
}

TEST(InvoicePdfMappingTest, LineTypesAndTaxFollowTheLineRules) {
    struct Case {
        const char* invoiceExtra;
        std::vector<QString> types;
    };
    const std::vector<Case> cases = {
        // Without a job, lines without a unit print as "other".
        {"{}",
         {QStringLiteral("material"), QStringLiteral("other"), QStringLiteral("other"),
          QStringLiteral("other")}},
        {R"({"project_id": ""})",
         {QStringLiteral("material"), QStringLiteral("material"), QStringLiteral("labor"),
          QStringLiteral("other")}},
    };
    for (const Case& c : cases) {
        const Quote quote = invoiceAsQuoteDocument(pdfInvoice(c.invoiceExtra), {}, std::nullopt);
        ASSERT_EQ(quote.lineItems.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(quote.lineItems[i].type, c.types[i]) << c.invoiceExtra << " #" << i;
    }
    const Quote quote = invoiceAsQuoteDocument(pdfInvoice(), {}, std::nullopt);
    EXPECT_TRUE(quote.lineItems[0].isTaxable);
    EXPECT_FALSE(quote.lineItems[1].isTaxable) << "the line's own flag counts";
    EXPECT_FALSE(quote.lineItems[2].isTaxable) << "labour is never taxed";
    EXPECT_FALSE(quote.lineItems[3].isTaxable) << "installation work is never taxed";
    EXPECT_TRUE(quote.lineItems[0].hiddenOnQuote);
    EXPECT_EQ(quote.lineItems[0].unit, QStringLiteral("sqft"));
    EXPECT_EQ(quote.lineItems[0].areaName, QStringLiteral("Pool"));
    EXPECT_FALSE(quote.lineItems[0].taxCategory.has_value());
}

TEST(InvoicePdfMappingTest, OnlyCountedPaymentsArePrinted) {
    const QList<Payment> payments = {
        pdfPayment("completed", "CHK-1", "TX-1"), pdfPayment("pending", nullptr, nullptr),
        pdfPayment("partially_refunded", nullptr, "TX-2"), pdfPayment("refunded", nullptr, nullptr),
        pdfPayment("failed", nullptr, nullptr)};
    const Quote quote = invoiceAsQuoteDocument(pdfInvoice(), payments, std::nullopt);
    ASSERT_EQ(quote.payments.size(), 2u);
    EXPECT_EQ(quote.payments[0].reference, QStringLiteral("CHK-1"));
    EXPECT_EQ(quote.payments[1].reference, QStringLiteral("TX-2"));
    EXPECT_DOUBLE_EQ(quote.payments[1].refundedAmount, 0.0);
    EXPECT_EQ(quote.payments[0].method, QStringLiteral("check"));
}

}  // namespace
}  // namespace hm
