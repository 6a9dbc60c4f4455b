#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/json/json.h"
#include "data/models/integration/quickbooks_mappings.h"
#include "data/models/integration/quickbooks_tax_mappings.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

constexpr const char* kInvoiceMapping =
    R"({"id": "m1", "company_id": "c1", "order_id": "o1", "quickbooks_invoice_id": "145"})";

TEST(QuickBooksMappings, SyncStatusDefaultsAndWireValues) {
    struct Case {
        Json value;
        std::optional<QuickBooksMappingSyncStatus> status;  // none: the read fails
    };
    for (const Case& c : {Case{nullptr, QuickBooksMappingSyncStatus::synced},
                          Case{"needs_update", QuickBooksMappingSyncStatus::needsUpdate},
                          Case{"converted", QuickBooksMappingSyncStatus::converted},
                          Case{"needsUpdate", std::nullopt}, Case{"SYNCED", std::nullopt}}) {
        Json json = parse(kInvoiceMapping);
        json["sync_status"] = c.value;
        if (c.status) {
            EXPECT_EQ(QuickBooksInvoiceMapping::fromJson(json).syncStatus, *c.status) << c.value.dump();
        } else {
            EXPECT_NE(
                readError<QuickBooksInvoiceMapping>(json).find("is not one of the supported values: synced, "
                                                               "pending, conflict, needs_update, converted"),
                std::string::npos)
                << c.value.dump();
        }
    }
    const auto read = QuickBooksInvoiceMapping::fromJson(parse(kInvoiceMapping));
    EXPECT_EQ(read.toJson()["sync_status"], "synced");
    EXPECT_EQ(test::roundTrip(read), read);
    EXPECT_EQ(enumTextForm(QuickBooksMappingSyncStatus::needsUpdate),
              QStringLiteral("QuickBooksMappingSyncStatus.needsUpdate"));
}

TEST(QuickBooksMappings, IdsMustBeTextAndDataAnObject) {
    Json numberId = parse(kInvoiceMapping);
    numberId["quickbooks_invoice_id"] = 145;
    EXPECT_EQ(readError<QuickBooksInvoiceMapping>(numberId),
              "quickbooks_invoice_id: expected text, found an integer");
    Json listData = parse(kInvoiceMapping);
    listData["quickbooks_data"] = Json::array();
    EXPECT_EQ(readError<QuickBooksInvoiceMapping>(listData),
              "quickbooks_data: expected an object, found an array");
    EXPECT_EQ(readError<QuickBooksVendorMapping>(R"({"id": "v", "company_id": "c", "supplier_id": "s"})"),
              "quickbooks_vendor_id: a value is required");

    const auto estimate = QuickBooksEstimateMapping::fromJson(
        parse(R"({"id": "e", "company_id": "c", "quote_id": "q", "quickbooks_estimate_id": "77"})"));
    EXPECT_FALSE(estimate.quickbooksInvoiceId || estimate.convertedAt);
    EXPECT_EQ(test::roundTrip(estimate), estimate);
}

TEST(QuickBooksPaymentMapping, NestedPayment) {
    const char* base = R"({"id": "m", "company_id": "c", "payment_id": "p", "quickbooks_payment_id": "9"})";
    Json nullPayment = parse(base);
    nullPayment["payment"] = nullptr;
    EXPECT_FALSE(QuickBooksPaymentMapping::fromJson(nullPayment).payment);

    struct Case {
        Json amount;
        double expected;
    };
    for (const Case& c : {Case{"12.50", 12.5}, Case{"twelve", 0.0}, Case{nullptr, 0.0}, Case{7, 7.0}}) {
        Json json = parse(base);
        json["payment"] = parse(R"({"id": "p", "invoice_id": "i", "payment_method": "cash",
            "payment_date": "2024-03-01T00:00:00Z", "status": "completed"})");
        json["payment"]["amount"] = c.amount;
        const auto mapping = QuickBooksPaymentMapping::fromJson(json);
        EXPECT_EQ(mapping.payment->amount, c.expected) << c.amount.dump();
        EXPECT_EQ(test::roundTrip(mapping), mapping);
    }
    Json badPayment = parse(base);
    badPayment["payment"] = parse(R"({"id": "p", "invoice_id": null, "payment_method": "cash",
        "payment_date": "2024-03-01T00:00:00Z", "status": "completed"})");
    EXPECT_EQ(readError<QuickBooksPaymentMapping>(badPayment), "payment.invoice_id: a value is required");
}

TEST(QuickBooksTaxCategoryMapping, TaxCodeIdFallsBackToTheOlderKey) {
    struct Case {
        const char* json;
        std::optional<QString> taxCodeId;
    };
    for (const Case& c : {
             Case{R"({"category": "labor", "tax_code_id": "t1"})", QStringLiteral("t1")},
             Case{R"({"category": "labor", "quickbooks_tax_code_id": "q1", "tax_code_id": "t1"})",
                  QStringLiteral("q1")},
             Case{R"({"category": "labor", "quickbooks_tax_code_id": null, "tax_code_id": "t1"})",
                  QStringLiteral("t1")},
             Case{R"({"category": "labor"})", std::nullopt},
         }) {
        const auto mapping = QuickBooksTaxCategoryMapping::fromJson(parse(c.json));
        EXPECT_EQ(mapping.quickbooksTaxCodeId, c.taxCodeId) << c.json;
        const Json written = mapping.toJson();
        EXPECT_FALSE(written.contains("tax_code_id")) << c.json;
        EXPECT_EQ(test::roundTrip(mapping), mapping);
    }
    const auto bare = QuickBooksTaxCategoryMapping::fromJson(parse(R"({"category": "material"})"));
    EXPECT_TRUE(bare.id.isEmpty() && bare.companyId.isEmpty());
    EXPECT_EQ(readError<QuickBooksTaxCategoryMapping>(R"({"category": "labor", "tax_code_id": 5})"),
              "tax_code_id: expected text, found an integer");
}

TEST(QuickBooksTaxRecords, DefaultsAndLenientRates) {
    const auto code =
        QuickBooksTaxCode::fromJson(parse(R"({"id": "t", "company_id": "c", "quickbooks_id": "2",
        "name": "TAX", "tax_rates": [{"rate": 8.25}, 3]})"));
    EXPECT_TRUE(code.isTaxable && code.isActive);
    EXPECT_EQ(code.taxRates->get(), parse(R"([{"rate": 8.25}, 3])"));
    EXPECT_EQ(test::roundTrip(code), code);
    EXPECT_EQ(
        readError<QuickBooksTaxCode>(R"({"id": "t", "company_id": "c", "quickbooks_id": "2", "name": "T",
        "tax_rates": {}})"),
        "tax_rates: expected an array, found an object");

    EXPECT_EQ(QuickBooksTaxRate::fromJson(parse(R"({"id": "r", "name": "State"})")).rateValue, 0.0);
    EXPECT_EQ(readError<QuickBooksTaxRate>(R"({"id": "r", "name": "State", "rate_value": "8"})"),
              "rate_value: expected a number, found text");
    const auto method = QuickBooksPaymentMethod::fromJson(parse(R"({"id": "1", "name": "Visa"})"));
    EXPECT_TRUE(method.active && !method.isMapped);

    struct Case {
        Json rate;
        std::optional<double> expected;
    };
    for (const Case& c : {Case{"8.25", 8.25}, Case{"n/a", std::nullopt}, Case{nullptr, std::nullopt},
                          Case{true, std::nullopt}, Case{6, 6.0}}) {
        Json json = parse(R"({"id": "m", "company_id": "c", "tax_rate_id": "l", "quickbooks_tax_rate_id": "q",
            "quickbooks_name": "State", "tax_rate": {"id": "l", "name": "Local", "sequence": 2.9}})");
        json["quickbooks_rate"] = c.rate;
        const auto mapping = QuickBooksTaxRateMapping::fromJson(json);
        EXPECT_EQ(mapping.quickbooksRate, c.expected) << c.rate.dump();
        EXPECT_EQ(mapping.taxRate->taxPercentage, 0.0);
        EXPECT_EQ(mapping.taxRate->sequence, 2);
        EXPECT_EQ(test::roundTrip(mapping), mapping);
    }
    EXPECT_EQ(readError<PaymentMethodNested>(R"({"id": "p", "name": "Cash", "sequence": "1"})"),
              "sequence: expected a number, found text");
    const auto link = QuickBooksPaymentMethodMapping::fromJson(parse(R"({"id": "m", "company_id": "c",
        "payment_method_id": "p", "quickbooks_payment_method_id": "3", "quickbooks_name": "Visa",
        "payment_method": {"id": "p", "name": "Card"}})"));
    EXPECT_TRUE(link.paymentMethod->isActive);
    EXPECT_EQ(test::roundTrip(link), link);
}

}  // namespace
}  // namespace hm
