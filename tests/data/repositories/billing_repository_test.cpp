#include "data/repositories/billing_repository.h"

#include <gtest/gtest.h>

#include "core/errors/app_exception_kinds.h"
#include "data/datasources/datasource_test_support.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

QByteArray invoiceJson(const char* id) {
    return QByteArray(R"({"id": ")") + id +
           R"(", "company_id": "c", "invoice_number": "INV-1", "issue_date": "2025-01-01T00:00:00Z", "due_date": "2025-02-01T00:00:00Z",
               "currency": "USD", "status": "draft", "created_at": "2025-01-01T00:00:00Z", "updated_at": "2025-01-01T00:00:00Z"})";
}

std::string failureMessage(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppException& e) {
        return e.message().toStdString();
    } catch (...) {
        return "not an AppException";
    }
}

TEST(BillingRepositoryTest, Requests) {
    ClientFixture f;
    const auto b = std::make_shared<BillingRepository>(f.api);
    QMap<int, double> percents{{0, 50.0}, {2, 25.5}};
    // clang-format off
    const std::vector<CallCase> rows = {
        {"overdue", ignoring<WholeList<Invoice>>([=] { return b->getInvoices(std::nullopt, std::nullopt, QString(), QStringLiteral("overdue")); }),
         "GET", "/api/v1/invoices", "overdue=true&page=1&per_page=100", ""},
        {"outstanding", ignoring<WholeList<Invoice>>([=] { return b->getInvoices(QStringLiteral("c1"), std::nullopt, std::nullopt, QStringLiteral("outstanding")); }),
         "GET", "/api/v1/invoices", "unpaid=true&client_id=c1&page=1&per_page=100", ""},
        {"paid", ignoring<WholeList<Invoice>>([=] { return b->getInvoices(std::nullopt, QStringLiteral("p1"), QStringLiteral("x"), QStringLiteral("paid")); }),
         "GET", "/api/v1/invoices", "status=paid&project_id=p1&search=x&page=1&per_page=100", ""},
        {"stats", ignoring<Json>([=] { return b->getInvoiceStats(QDate(2025, 1, 7)); }),
         "GET", "/api/v1/invoices/stats", "date_from=2025-01-07", ""},
        {"send", ignoring<Invoice>([=] { return b->sendInvoice(QStringLiteral("i1"), {"a@x"}, QStringLiteral(" hi "), QString(), Json{{"cc", "b@x"}, {"pdf_url", "u"}}); }),
         "POST", "/api/v1/invoices/i1/send", "", R"({"cc": "b@x", "custom_message": " hi ", "pdf_url": "u"})"},
        {"preview blank message", ignoring<Json>([=] { return b->invoiceEmailPreview(QStringLiteral("i1"), QStringLiteral("  ")); }),
         "POST", "/api/v1/invoices/i1/email-preview", "", "{}"},
        {"from order", ignoring<Invoice>([=] { return b->createInvoiceFromOrder(QStringLiteral("o1"), true); }),
         "POST", "/api/v1/invoices/from-order/o1", "", R"({"mode": "deposit_first"})"},
        {"progress invoice", ignoring<QString>([=] { return b->createProgressInvoice(QStringLiteral("o1"), percents); }),
         "POST", "/api/v1/orders/o1/progress-invoice", "", R"({"percents": {"0": 50.0, "2": 25.5}})"},
    };
    // clang-format on
    expectRequests(f, rows, "{\"data\": " + invoiceJson("i1") + "}");
}

TEST(BillingRepositoryTest, FailuresAndPages) {
    ClientFixture f;
    BillingRepository b(f.api);
    f.backend.on("GET", "/api/v1/invoices", Answer::rawJson("{}"));
    const auto missing = runTask(b.getInvoices());
    ASSERT_TRUE(missing.failedWith<AppException>());
    EXPECT_EQ(failureMessage(missing.failure).rfind("Failed to load invoices: ", 0), 0u)
        << failureMessage(missing.failure);

    f.backend.on("GET", "/api/v1/invoices", [](const RecordedRequest&) {
        return Answer::rawJson("{\"data\": [" + invoiceJson("i") + "], \"meta\": {\"last_page\": 80}}");
    });
    f.backend.clearRequests();
    const auto capped = runTask(b.getInvoices());
    ASSERT_TRUE(capped.value) << capped.failureText();
    EXPECT_EQ(f.backend.requests().size(), 50);
    EXPECT_TRUE(capped.value->capped);

    f.backend.on("GET", "/api/v1/invoices/defaults", Answer::error(500, QStringLiteral("down")));
    EXPECT_EQ(runTask(b.getInvoiceDefaults()).value, Json::object());

    f.backend.on("GET", "/api/v1/invoices/i", Answer::error(404, QStringLiteral("gone")));
    EXPECT_TRUE(runTask(b.getInvoice(QStringLiteral("i"))).failedWith<NotFoundException>());

    f.backend.on("POST", "/api/v1/invoices/from-order/o",
                 Answer::rawJson("{\"invoice\": " + invoiceJson("old") + "}", 422));
    const auto exists = runTask(b.createInvoiceFromOrder(QStringLiteral("o")));
    ASSERT_TRUE(exists.failedWith<InvoiceAlreadyExistsException>()) << exists.failureText();
    try {
        std::rethrow_exception(exists.failure);
    } catch (const InvoiceAlreadyExistsException& e) {
        EXPECT_EQ(e.invoice().id, QStringLiteral("old"));
        EXPECT_EQ(e.error(), QStringLiteral("Invoice already exists for this order"));
    }
    f.backend.on("POST", "/api/v1/invoices/from-order/o",
                 Answer::rawJson(R"({"message": "Invalid", "errors": {"mode": ["Bad"]}})", 422));
    EXPECT_TRUE(runTask(b.createInvoiceFromOrder(QStringLiteral("o"))).failedWith<ValidationException>());

    f.backend.on("POST", "/api/v1/invoices/i/share-pdf", Answer::rawJson("{}"));
    EXPECT_FALSE(taskFailure(
        b.shareInvoicePdf(QStringLiteral("i"), QStringLiteral("i.pdf"), QString(), "%PDF", false)));
    const QList<MultipartPart> parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1].name, QStringLiteral("replace"));
    EXPECT_EQ(parts[1].data, "0");
}

}  // namespace
}  // namespace hm::test
