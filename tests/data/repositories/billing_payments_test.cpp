#include <gtest/gtest.h>

#include "core/errors/app_exception_kinds.h"
#include "data/datasources/datasource_test_support.h"
#include "data/repositories/billing_repository.h"

namespace hm::test {
namespace {

const char* const kPayment =
    R"({"id": "p1", "company_id": "c", "payment_method": "card", "payment_date": "2025-01-01", "status": "completed", "created_at": "2025-01-01", "updated_at": "2025-01-01"})";
const char* const kInstallment =
    R"({"id": "n1", "payment_plan_id": "pp", "installment_number": 1, "due_date": "2025-02-01", "status": "pending",
        "created_at": "2025-01-01", "updated_at": "2025-01-01"})";

QByteArray answerWith(const std::string& data) {
    return QByteArray::fromStdString(R"({"data": )" + data + "}");
}

std::string messageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppException& e) {
        return e.message().toStdString();
    } catch (...) {
        return "not an AppException";
    }
}

TEST(BillingPaymentsTest, Requests) {
    ClientFixture f;
    const auto b = std::make_shared<BillingRepository>(f.api);
    const Json parts = Json::array({Json{{"amount", 50}}, Json{{"amount", 25.5}}});
    // clang-format off
    const std::vector<CallCase> rows = {
        {"payments", ignoring<QList<Payment>>([=] { return b->getPayments(50, QStringLiteral("c1"), QStringLiteral("j1"), QStringLiteral("completed")); }),
         "GET", "/api/v1/payments", "project_id=j1&client_id=c1&status=completed&page=1&per_page=50", ""},
        {"payments unfiltered", ignoring<QList<Payment>>([=] { return b->getPayments(100); }),
         "GET", "/api/v1/payments", "page=1&per_page=100", ""},
        {"payment", ignoring<Payment>([=] { return b->getPayment(QStringLiteral("p/1")); }),
         "GET", "/api/v1/payments/p%2F1", "", ""},
        {"stats", ignoring<Json>([=] { return b->getPaymentStats(); }), "GET", "/api/v1/payments/stats", "", ""},
        {"invoice payments", ignoring<QList<Payment>>([=] { return b->getInvoicePayments(QStringLiteral("i1")); }),
         "GET", "/api/v1/invoices/i1/payments", "", ""},
        {"create", ignoring<Payment>([=] { return b->createPayment(Json{{"amount", 10}}); }),
         "POST", "/api/v1/payments", "", R"({"amount": 10})"},
        {"split", ignoring<void>([=] { return b->createSplitPayment(Json{{"splits", Json::array()}}); }),
         "POST", "/api/v1/payments/split", "", R"({"splits": []})"},
        {"update", ignoring<Payment>([=] { return b->updatePayment(QStringLiteral("p1"), Json{{"notes", "n"}}); }),
         "PUT", "/api/v1/payments/p1", "", R"({"notes": "n"})"},
        {"refund", ignoring<Payment>([=] { return b->refundPayment(QStringLiteral("p1"), 12.5); }),
         "POST", "/api/v1/payments/p1/refund", "", R"({"amount": 12.5})"},
        {"delete", ignoring<void>([=] { return b->deletePayment(QStringLiteral("p1")); }),
         "DELETE", "/api/v1/payments/p1", "", ""},
        {"delete in QuickBooks", ignoring<void>([=] { return b->deletePayment(QStringLiteral("p1"), true); }),
         "DELETE", "/api/v1/payments/p1", "delete_in_quickbooks=1", ""},
        {"export", ignoring<void>([=] { return b->exportPaymentToQuickBooks(QStringLiteral("p1")); }),
         "POST", "/api/v1/payments/p1/export-quickbooks", "", ""},
        {"gateway sync", ignoring<PaymentGatewaySync>([=] { return b->syncPaymentGatewayStatus(QStringLiteral("p1")); }),
         "POST", "/api/v1/payments/p1/sync-gateway-status", "", ""},
        {"instalment nothing changed", ignoring<Installment>([=] { return b->updateInstallment(QStringLiteral("n1")); }),
         "PUT", "/api/v1/installments/n1", "", "{}"},
        {"instalment", ignoring<Installment>([=] { return b->updateInstallment(QStringLiteral("n1"), 40.0, QStringLiteral("2025-03-01")); }),
         "PUT", "/api/v1/installments/n1", "", R"({"amount": 40.0, "due_date": "2025-03-01"})"},
        {"instalment delete", ignoring<void>([=] { return b->deleteInstallment(QStringLiteral("n1")); }),
         "DELETE", "/api/v1/installments/n1", "", ""},
        {"split instalment", ignoring<void>([=] { return b->splitInstallment(QStringLiteral("n1"), parts); }),
         "POST", "/api/v1/installments/n1/split", "", R"({"installments": [{"amount": 50}, {"amount": 25.5}]})"},
        {"save instalments", ignoring<void>([=] { return b->saveInstallments(QStringLiteral("pp"), parts); }),
         "PUT", "/api/v1/payment-plans/pp/installments", "", R"({"installments": [{"amount": 50}, {"amount": 25.5}]})"},
        {"send instalment bare", ignoring<Json>([=] { return b->sendInstallmentInvoice(QStringLiteral("n1"), std::nullopt, QString()); }),
         "POST", "/api/v1/installments/n1/send", "", ""},
        {"send instalment", ignoring<Json>([=] { return b->sendInstallmentInvoice(QStringLiteral("n1"), QString(), QStringLiteral("a@x"), true, QStringLiteral("hi")); }),
         "POST", "/api/v1/installments/n1/send", "", R"({"email": "a@x", "custom_message": "", "send_sms": true, "sms_message": "hi"})"},
        {"link", ignoring<Installment>([=] { return b->linkInstallmentPayment(QStringLiteral("n1"), QStringLiteral("p1")); }),
         "POST", "/api/v1/installments/n1/link-payment", "", R"({"payment_id": "p1"})"},
        {"unlink", ignoring<Installment>([=] { return b->unlinkInstallmentPayment(QStringLiteral("n1")); }),
         "DELETE", "/api/v1/installments/n1/link-payment", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, answerWith(kPayment));
}

TEST(BillingPaymentsTest, PaymentListShapes) {
    ClientFixture f;
    BillingRepository b(f.api);
    const std::string list = std::string("[") + kPayment + "]";
    struct Case {
        const char* name;
        const char* path;
        std::string answer;
        qsizetype expected;  // -1: fails with the prefix
        const char* prefix;
    };
    const std::vector<Case> cases = {
        {"plain list", "/api/v1/payments", R"({"data": )" + list + "}", 1, ""},
        {"paginated object", "/api/v1/payments", R"({"data": {"data": )" + list + "}}", 1, ""},
        {"paginated without list", "/api/v1/payments", R"({"data": {"data": null}})", 0, ""},
        {"text", "/api/v1/payments", R"({"data": "x"})", 0, ""},
        {"no data", "/api/v1/payments", "{}", 0, ""},
        {"malformed payment", "/api/v1/payments", R"({"data": [{"id": "p"}]})", -1,
         "Failed to load payments: "},
        {"invoice: list", "/api/v1/invoices/i/payments", R"({"data": )" + list + "}", 1, ""},
        {"invoice: payments member", "/api/v1/invoices/i/payments", R"({"data": {"payments": )" + list + "}}",
         1, ""},
        {"invoice: empty object", "/api/v1/invoices/i/payments", R"({"data": {}})", 0, ""},
        {"invoice: no data", "/api/v1/invoices/i/payments", "{}", -1, "Failed to load invoice payments: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.backend.on("GET", c.path, Answer::rawJson(QByteArray::fromStdString(c.answer)));
        const bool ofInvoice = QByteArray(c.path).contains("invoices");
        const auto result =
            runTask(ofInvoice ? b.getInvoicePayments(QStringLiteral("i")) : b.getPayments(50));
        if (c.expected < 0) {
            ASSERT_TRUE(result.failedWith<AppException>());
            EXPECT_EQ(messageOf(result.failure).rfind(c.prefix, 0), 0u) << messageOf(result.failure);
        } else {
            ASSERT_TRUE(result.value) << result.failureText();
            EXPECT_EQ(result.value->size(), c.expected);
        }
    }
}

TEST(BillingPaymentsTest, RefundAndGatewayAnswers) {
    ClientFixture f;
    BillingRepository b(f.api);
    f.backend.on("POST", "/api/v1/payments/p/refund", Answer::rawJson(answerWith(kPayment)));
    const auto refund = runTask(b.refundPayment(QStringLiteral("p"), 5));
    ASSERT_TRUE(refund.failedWith<AppException>());
    EXPECT_EQ(messageOf(refund.failure).rfind("Failed to refund payment: ", 0), 0u)
        << messageOf(refund.failure);

    f.backend.on("POST", "/api/v1/payments/p/refund",
                 Answer::rawJson(answerWith(std::string(R"({"payment": )") + kPayment + "}")));
    const auto refunded = runTask(b.refundPayment(QStringLiteral("p"), 5));
    ASSERT_TRUE(refunded.value) << refunded.failureText();
    EXPECT_EQ(refunded.value->id, QStringLiteral("p1"));

    // Only the JSON true reports a refund.
    const std::vector<std::pair<const char*, bool>> flags = {
        {"true", true}, {"false", false}, {"1", false}, {R"("true")", false}, {"null", false}};
    for (const auto& [flag, expected] : flags) {
        SCOPED_TRACE(flag);
        f.backend.on("POST", "/api/v1/payments/p/sync-gateway-status",
                     Answer::rawJson(answerWith(std::string(R"({"payment": )") + kPayment +
                                                R"(, "refund_detected": )" + flag + "}")));
        const auto sync = runTask(b.syncPaymentGatewayStatus(QStringLiteral("p")));
        ASSERT_TRUE(sync.value) << sync.failureText();
        EXPECT_EQ(sync.value->refundDetected, expected);
    }

    f.backend.on("POST", "/api/v1/installments/n/send", Answer::rawJson(R"({"data": null})"));
    const auto sent = runTask(b.sendInstallmentInvoice(QStringLiteral("n")));
    ASSERT_TRUE(sent.value) << sent.failureText();
    EXPECT_EQ(*sent.value, Json::object());

    f.backend.on("POST", "/api/v1/installments/n/link-payment", Answer::rawJson(answerWith(kInstallment)));
    const auto linked = runTask(b.linkInstallmentPayment(QStringLiteral("n"), QStringLiteral("p")));
    ASSERT_TRUE(linked.value) << linked.failureText();
    EXPECT_EQ(linked.value->id, QStringLiteral("n1"));

    f.backend.on("DELETE", "/api/v1/payments/p", Answer::error(404, QStringLiteral("gone")));
    EXPECT_TRUE(failsWith<NotFoundException>(b.deletePayment(QStringLiteral("p"))));
}

}  // namespace
}  // namespace hm::test
