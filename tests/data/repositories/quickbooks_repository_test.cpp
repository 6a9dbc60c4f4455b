#include <gtest/gtest.h>

#include "core/network/transport_error.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/quickbooks_repository.h"

namespace hm::test {
namespace {

const char* kConnection =
    R"({"id": "7", "companyId": "c", "realmId": "r", "isActive": true, "tokenExpiresAt": "2030-01-01T00:00:00Z",
        "refreshTokenExpiresAt": "2030-01-01T00:00:00Z", "createdAt": "2024-01-01T00:00:00Z",
        "updatedAt": "2024-01-01T00:00:00Z")";

TEST(QuickBooksRepositoryTest, Requests) {
    ClientFixture f;
    const auto repo = std::make_shared<QuickBooksRepository>(f.http);
    const Json settings = Json::parse(R"({"auto_export_orders": true, "unknown": 1})");
    const QStringList exportOnly{"export_orders"};
    const QStringList noOrders;
    const QStringList orders{"o1", "o2"};
    QuickBooksPaymentLinkDetails link;
    link.paymentDate = "2024-05-01";
    link.amount = 125.5;
    QuickBooksTaxCategoryAssignment assignment{{"labor", QStringLiteral("12")}, {"material", std::nullopt}};
    QuickBooksInvoiceImport noInvoiceFields;
    QuickBooksCustomerImport customer;
    customer.email = "a@b.c";
    customer.address = "Main St";
    // clang-format off
    const std::vector<CallCase> rows = {
        {"status", ignoring<std::optional<QuickBooksConnection>>([=] { return repo->getConnection(); }), "GET", "/api/v1/quickbooks/status", "", ""},
        {"auth url", ignoring<QString>([=] { return repo->getAuthUrl(); }), "GET", "/api/v1/quickbooks/auth-url", "platform=web", ""},
        {"disconnect", ignoring<void>([=] { return repo->disconnect(); }), "POST", "/api/v1/quickbooks/disconnect", "", ""},
        {"settings", ignoring<void>([=] { return repo->updateSyncSettings(settings); }), "PUT", "/api/v1/quickbooks/settings", "", R"({"auto_export_invoices": true})"},
        {"preview", ignoring<Json>([=] { return repo->syncPreview(); }), "GET", "/api/v1/quickbooks/sync-preview", "", ""},
        {"execute without orders", ignoring<Json>([=] { return repo->syncExecute(exportOnly, noOrders); }), "POST", "/api/v1/quickbooks/sync-execute", "", R"({"operations": ["export_orders"]})"},
        {"execute", ignoring<Json>([=] { return repo->syncExecute(exportOnly, orders); }), "POST", "/api/v1/quickbooks/sync-execute", "", R"({"operations": ["export_orders"], "order_ids": ["o1", "o2"]})"},
        {"sync all", ignoring<Json>([=] { return repo->syncAll(); }), "POST", "/api/v1/quickbooks/sync-all", "", ""},
        {"import updates", ignoring<Json>([=] { return repo->importUpdates(); }), "POST", "/api/v1/quickbooks/import-updates", "", ""},
        {"history", ignoring<std::vector<QuickBooksSyncLog>>([=] { return repo->getSyncHistory(); }), "GET", "/api/v1/quickbooks/sync-history", "page=1&per_page=20", ""},
        {"history filtered", ignoring<std::vector<QuickBooksSyncLog>>([=] { return repo->getSyncHistory(QuickBooksSyncType::taxRate, std::nullopt, QuickBooksSyncStatus::failed); }),
         "GET", "/api/v1/quickbooks/sync-history", "sync_type=tax_rate&status=failed&page=1&per_page=20", ""},
        {"retry", ignoring<void>([=] { return repo->retryExport("e/1"); }), "POST", "/api/v1/quickbooks/retry/e%2F1", "", ""},
        {"bulk export", ignoring<void>([=] { return repo->bulkExportOrders(orders); }), "POST", "/api/v1/quickbooks/bulk-export", "", R"({"order_ids": ["o1", "o2"]})"},
        {"approve", ignoring<void>([=] { return repo->approvePendingChange("p1"); }), "POST", "/api/v1/quickbooks/pending-changes/p1/approve", "", ""},
        {"approve all", ignoring<QuickBooksApproveAllResult>([=] { return repo->approveAllPendingChanges(); }), "POST", "/api/v1/quickbooks/pending-changes/approve-all", "", ""},
        {"customer link", ignoring<void>([=] { return repo->createCustomerMapping("c1", "q1"); }), "POST", "/api/v1/quickbooks/mappings/customers", "", R"({"client_id": "c1", "quickbooks_customer_id": "q1"})"},
        {"customer unlink by qb id", ignoring<void>([=] { return repo->deleteCustomerMappingByQbId("q1"); }), "DELETE", "/api/v1/quickbooks/mappings/customers/by-qb-id/q1", "", ""},
        {"payment link, ids only", ignoring<QuickBooksPaymentMapping>([=] { return repo->createPaymentMapping("p1", "q1"); }),
         "POST", "/api/v1/quickbooks/mappings/payments", "", R"({"payment_id": "p1", "quickbooks_payment_id": "q1"})"},
        {"payment link", ignoring<QuickBooksPaymentMapping>([=] { return repo->createPaymentMapping("p1", "q1", link); }),
         "POST", "/api/v1/quickbooks/mappings/payments", "", R"({"payment_id": "p1", "quickbooks_payment_id": "q1", "payment_date": "2024-05-01", "amount": 125.5})"},
        {"tax rate link", ignoring<QuickBooksTaxRateMapping>([=] { return repo->linkTaxRate("t1", "q1"); }), "POST", "/api/v1/quickbooks/mappings/tax-rates", "", R"({"tax_rate_id": "t1", "quickbooks_tax_rate_id": "q1"})"},
        {"tax rate unlink", ignoring<void>([=] { return repo->unlinkTaxRate("m1"); }), "DELETE", "/api/v1/quickbooks/mappings/tax-rates/m1", "", ""},
        {"tax categories", ignoring<std::vector<QuickBooksTaxCategoryMapping>>([=] { return repo->updateAllTaxCategoryMappings(assignment); }),
         "PUT", "/api/v1/quickbooks/mappings/tax-categories", "",
         R"({"mappings": [{"category": "labor", "tax_code_id": "12"}, {"category": "material", "tax_code_id": null}]})"},
        {"browse", ignoring<Json>([=] { return repo->browseData("customers", 25, QStringLiteral("  "), 26, QString()); }),
         "GET", "/api/v1/quickbooks/browse/customers", "limit=25&offset=26&search=  ", ""},
        {"browse without search", ignoring<Json>([=] { return repo->browseData("items", 25, QString()); }),
         "GET", "/api/v1/quickbooks/browse/items", "limit=25&offset=1", ""},
        {"import customer", ignoring<Json>([=] { return repo->importSingleCustomer("q1", "Ana", customer); }),
         "POST", "/api/v1/quickbooks/import-customer", "", R"({"quickbooks_customer_id": "q1", "name": "Ana", "email": "a@b.c", "address": "Main St"})"},
        {"import invoice", ignoring<Json>([=] { return repo->importInvoiceAsOrder("q1", "Ana", 10.0, noInvoiceFields); }),
         "POST", "/api/v1/quickbooks/import-invoice", "", R"({"quickbooks_invoice_id": "q1", "customer_name": "Ana", "total_amount": 10.0})"},
        {"reconciliation", ignoring<QbReconciliation>([=] { return repo->getProjectReconciliation("p1"); }), "GET", "/api/v1/projects/p1/quickbooks/reconciliation", "", ""},
        {"reconciliation refreshed", ignoring<QbReconciliation>([=] { return repo->getProjectReconciliation("p1", true); }), "GET", "/api/v1/projects/p1/quickbooks/reconciliation", "refresh=1", ""},
        {"associate", ignoring<void>([=] { return repo->associateDocumentToProject("e1", "invoice", "p1"); }),
         "POST", "/api/v1/quickbooks/associate-project", "", R"({"entity_type": "invoice", "entity_id": "e1", "project_id": "p1"})"},
        {"sync customer", ignoring<Json>([=] { return repo->syncCustomer("c1"); }), "PUT", "/api/v1/quickbooks/customers/c1/sync", "", ""},
        {"export supplier", ignoring<QuickBooksVendorMapping>([=] { return repo->exportSupplier("s1"); }), "POST", "/api/v1/suppliers/s1/export-quickbooks", "", ""},
        {"instalment link", ignoring<void>([=] { return repo->linkInstallmentQuickBooksPayment("i1", "q1"); }), "POST", "/api/v1/installments/i1/quickbooks/link", "", R"({"quickbooks_payment_id": "q1"})"},
        {"profit and loss", ignoring<Json>([=] { return repo->getReportProfitAndLoss("2024-01-01", "2024-12-31"); }),
         "GET", "/api/v1/quickbooks/reports/profit-and-loss", "start_date=2024-01-01&end_date=2024-12-31&summarize_by=Month", ""},
        {"cash flow", ignoring<Json>([=] { return repo->getReportCashFlow("2024-01-01", "2024-12-31"); }),
         "GET", "/api/v1/quickbooks/reports/cash-flow", "start_date=2024-01-01&end_date=2024-12-31", ""},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": {}})");
}

TEST(QuickBooksRepositoryTest, ConnectionReadsOnlyARealLink) {
    const std::string connection = kConnection;
    struct Case {
        const char* name;
        std::string body;
        bool connected;
    };
    const std::vector<Case> cases = {
        {"no data", R"({"data": null})", false},
        {"reported not connected", R"({"data": {"connected": false}})", false},
        {"record not connected", R"({"data": )" + connection + R"(, "connected": false}})", true},
        {"record", R"({"data": )" + connection + "}}", true},
        {"empty list", R"({"data": []})", false},
        {"two records", R"({"data": [)" + connection + "}, " + connection + "}]}", false},
        {"one record", R"({"data": [)" + connection + "}]}", true},
        {"text", R"({"data": "x"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuickBooksRepository::readConnection(Json::parse(c.body)).has_value(), c.connected);
    }
    EXPECT_THROW(QuickBooksRepository::readConnection(Json::parse(R"({"data": {"id": "7"}})")),
                 JsonReadError);
}

TEST(QuickBooksRepositoryTest, AnswersRead) {
    ClientFixture f;
    QuickBooksRepository repo(f.http);
    f.backend.on("POST", "/api/v1/quickbooks/pending-changes/approve-all",
                 Answer::rawJson(R"({"data": {"applied": "3", "failed": 1.9}})"));
    EXPECT_EQ(runTask(repo.approveAllPendingChanges()).value, (QuickBooksApproveAllResult{3, 1}));
    f.backend.on("POST", "/api/v1/quickbooks/pending-changes/approve-all", Answer::rawJson("{}"));
    EXPECT_EQ(runTask(repo.approveAllPendingChanges()).value, (QuickBooksApproveAllResult{0, 0}));

    EXPECT_TRUE(QuickBooksRepository::readSyncHistory(Json::parse(R"({"data": {"data": null}})")).empty());
    EXPECT_EQ(QuickBooksRepository::readSyncHistory(
                  Json::parse(
                      R"({"data": [{"id": 1, "company_id": 2, "sync_type": "tax_rate", "direction": "import",
                                "status": "failed", "created_at": "2024-01-01T00:00:00Z"}]})"))
                  .at(0)
                  .syncType,
              QuickBooksSyncType::taxRate);

    f.backend.on("GET", "/api/v1/quickbooks/mappings/customers", Answer::rawJson(R"({"data": null})"));
    EXPECT_TRUE(runTask(repo.getCustomerMappings()).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/quickbooks/tax-codes", Answer::rawJson(R"({"data": null})"));
    EXPECT_TRUE(runTask(repo.getTaxCodes()).value->empty());
    f.backend.on("GET", "/api/v1/payments/p1/quickbooks/candidate-payments",
                 Answer::rawJson(R"({"data": null})"));
    EXPECT_TRUE(runTask(repo.candidateQuickBooksPayments("p1")).value->empty());
    f.backend.on("GET", "/api/v1/quickbooks/browse/customers", Answer::rawJson(R"({"data": null})"));
    EXPECT_EQ(runTask(repo.browseData("customers", 25, std::nullopt)).value, Json::object());
    f.backend.on("POST", "/api/v1/clients/c1/quickbooks/import-history",
                 Answer::rawJson(R"({"imported": 3})"));
    EXPECT_EQ(runTask(repo.importClientHistory("c1")).value, Json::parse(R"({"imported": 3})"));
    f.backend.on("GET", "/api/v1/quickbooks/sync-summary", Answer::error(500, "down"));
    EXPECT_TRUE(runTask(repo.getSyncSummary()).failedWith<TransportError>());
}

TEST(QuickBooksRepositoryTest, TaxLayouts) {
    const std::string code = R"({"id": "1", "company_id": "c", "quickbooks_id": "q", "name": "Tax"})";
    struct Case {
        const char* name;
        std::string body;
        size_t read, imported;
    };
    const std::vector<Case> codes = {
        {"bare list", "[" + code + "]", 1, 1},
        {"data list", R"({"data": [)" + code + "]}", 1, 1},
        {"nested data", R"({"data": {"data": [)" + code + "]}}", 1, 0},
        {"nested null", R"({"data": {"data": null}})", 0, 0},
        {"imported under data", R"({"data": {"tax_codes": [)" + code + "]}}", 0, 1},
        {"imported at top", R"({"tax_codes": [)" + code + "]}", 0, 1},
        {"text", R"({"data": "x"})", 0, 0},
    };
    for (const Case& c : codes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuickBooksRepository::taxCodeRows(Json::parse(c.body)).size(), c.read);
        EXPECT_EQ(QuickBooksRepository::importedTaxCodeRows(Json::parse(c.body)).size(), c.imported);
    }

    const Json byCategory =
        Json::parse(R"({"data": {"labor": {"category": "labor"}, "material": {"category": "material"}}})");
    const std::vector<Json> read = QuickBooksRepository::taxCategoryRows(byCategory, true, "read");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]["category"], "labor");
    EXPECT_EQ(read[1]["category"], "material");
    EXPECT_TRUE(QuickBooksRepository::taxCategoryRows(byCategory, false, "save").empty());
}

TEST(QuickBooksRepositoryTest, SettingsKeepGivenNullsAndRenameKeys) {
    const Json body = QuickBooksRepository::syncSettingsBody(Json::parse(
        R"({"max_retry_attempts": 3, "auto_sync_interval_minutes": null, "auto_sync_enabled": true, "extra": 1})"));
    EXPECT_EQ(body.dump(), R"({"auto_sync_enabled":true,"auto_sync_interval":null,"max_retry_attempts":3})");
    EXPECT_EQ(QuickBooksRepository::syncSettingsBody(Json::object()), Json::object());
}

}  // namespace
}  // namespace hm::test
