#include "billing_fixture.h"

#include <QJsonDocument>

#include "core/errors/app_exception.h"
#include "data/json/json.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/invoice_actions.h"
#include "data/state/billing/invoices_state.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/billing/payment_plan_actions.h"
#include "data/state/billing/payments_state.h"
#include "data/state/billing/pending_invoice_deletions_notifier.h"
#include "data/state/crm/record_ids.h"
#include "support/task_failure.h"

namespace hm {
namespace {

using test::idsOf;

using test::Answer;

Json jsonOf(const char* text) {
    return Json::parse(text);
}

class BillingActionsTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/invoices", Answer::json(test::invoicePage({"1", "2"})));
        backend->on("GET", "/api/v1/invoices/stats", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
        backend->on("GET", "/api/v1/invoices/:id", [](const test::RecordedRequest& request) {
            return Answer::json(QJsonObject{{"data", test::invoiceJson(request.params.value("id"))}});
        });
        backend->on("GET", "/api/v1/invoices/:id/payments",
                    Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/payments", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/payments/stats", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
    }
    // Keeps the lists and the given invoices watched and settled, then forgets the requests so far.
    void watchInvoices(const QStringList& ids) {
        settled(invoicesProvider(InvoiceListQuery()));
        settled(invoiceStatsProvider);
        settled(paymentsProvider(PaymentListQuery()));
        for (const QString& id : ids) {
            settled(invoiceProvider(id));
            settled(invoicePaymentsProvider(id));
        }
        backend->clearRequests();
    }
    // The paths of the GET requests made until `count` of them arrived, in order.
    QStringList reloadedPaths(int count) {
        EXPECT_TRUE(backend->waitForRequests(count));
        QStringList paths;
        for (const test::RecordedRequest& request : backend->requests())
            if (request.method == "GET") paths << request.path.mid(QStringLiteral("/api/v1").size());
        return paths;
    }
};

TEST_F(BillingActionsTest, ARefusedSendStillReloadsTheListsAndTheInvoice) {
    watchInvoices({"1"});
    backend->on("POST", "/api/v1/invoices/1/send", Answer::error(422, QStringLiteral("No e-mail on file")));
    auto actions = container->notifier(invoiceActionsProvider);
    const auto failure = test::taskFailure(actions->sendInvoice(QStringLiteral("1"), {}, QString(), QString(),
                                                                jsonOf(R"({"email":"x@y.test"})")));
    ASSERT_TRUE(test::isFailureOf<AppException>(failure));
    EXPECT_TRUE(container->read(invoiceActionsProvider).hasError());
    const QStringList paths = reloadedPaths(4);
    EXPECT_TRUE(paths.contains("/invoices")) << paths.join(' ').toStdString();
    EXPECT_TRUE(paths.contains("/invoices/stats"));
    EXPECT_TRUE(paths.contains("/invoices/1"));
    const QJsonObject body = QJsonDocument::fromJson(lastTo("POST", "/api/v1/invoices/1/send").body).object();
    EXPECT_EQ(body.value("email").toString(), QStringLiteral("x@y.test")) << "a further field wins";
    EXPECT_FALSE(body.contains("custom_message")) << "an empty message is not sent";
    EXPECT_FALSE(body.contains("cc"));
}

TEST_F(BillingActionsTest, DeletingHidesAtOnceAndOnlyARefusalBringsTheInvoiceBack) {
    watchInvoices({});
    auto actions = container->notifier(invoiceActionsProvider);
    backend->on("DELETE", "/api/v1/invoices/1", Answer::empty());
    backend->on("DELETE", "/api/v1/invoices/2", Answer::error(409, QStringLiteral("Has payments")));
    auto deletingOne = actions->deleteInvoice(QStringLiteral("1"));
    // Before the backend could answer: hidden and reloading.
    EXPECT_TRUE(container->read(pendingInvoiceDeletionsProvider).contains(QStringLiteral("1")));
    EXPECT_TRUE(container->read(invoicesProvider(InvoiceListQuery())).isLoading());

    const auto refused = test::taskFailure(actions->deleteInvoice(QStringLiteral("2")));
    EXPECT_TRUE(test::isFailureOf<AppException>(refused));
    EXPECT_FALSE(test::taskFailure(std::move(deletingOne)));
    const auto& pending = container->read(pendingInvoiceDeletionsProvider);
    EXPECT_TRUE(pending.contains(QStringLiteral("1"))) << "a deleted invoice stays hidden for the run";
    EXPECT_FALSE(pending.contains(QStringLiteral("2")));
    EXPECT_EQ(idsOf(settled(invoicesProvider(InvoiceListQuery())).value()), (QStringList{"2"}));
}

TEST_F(BillingActionsTest, ACreatedPaymentReloadsTheListsThenTheInvoiceItNames) {
    watchInvoices({"42"});
    backend->on("POST", "/api/v1/payments", Answer::json(QJsonObject{{"data", test::paymentJson("p9")}}));
    auto actions = container->notifier(paymentActionsProvider);
    const Payment created =
        QCoro::waitFor(actions->createPayment(jsonOf(R"({"invoice_id":42,"amount":50})")));
    EXPECT_EQ(created.id, QStringLiteral("p9"));
    const QStringList paths = reloadedPaths(6);
    EXPECT_TRUE(paths.contains("/invoices/42")) << paths.join(' ').toStdString();
    EXPECT_TRUE(paths.contains("/invoices/42/payments"));
    EXPECT_TRUE(paths.contains("/payments"));

    backend->clearRequests();
    QCoro::waitFor(actions->createPayment(jsonOf(R"({"invoice_id":null,"amount":50})")));
    QTest::qWait(100);
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices/42"), 0) << "no invoice named, none reloaded";
}

TEST_F(BillingActionsTest, ASplitPaymentReloadsEachAllocatedInvoiceAndARefusedOneNothing) {
    watchInvoices({"1", "2"});
    backend->on("POST", "/api/v1/payments/split", Answer::error(422, QStringLiteral("Over the balance")));
    auto actions = container->notifier(paymentActionsProvider);
    const Json split = jsonOf(
        R"({"amount":80,"allocations":[{"invoice_id":"2","amount":30},{"invoice_id":"1","amount":50}]})");
    EXPECT_TRUE(test::isFailureOf<AppException>(test::taskFailure(actions->createSplitPayment(split))));
    QTest::qWait(100);
    EXPECT_EQ(reloadedPaths(0), QStringList());

    backend->on("POST", "/api/v1/payments/split", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
    EXPECT_FALSE(test::taskFailure(actions->createSplitPayment(split)));
    // The reloads run side by side, so their order varies: wait for the two invoices rather than a count.
    QStringList paths;
    for (int waited = 0; waited < 5000; waited += 20) {
        paths = reloadedPaths(0);
        if (paths.contains("/invoices/1") && paths.contains("/invoices/2")) break;
        QTest::qWait(20);
    }
    EXPECT_TRUE(paths.contains("/invoices/1") && paths.contains("/invoices/2"))
        << paths.join(' ').toStdString();
}

TEST_F(BillingActionsTest, DeletingAPaymentInQuickBooksToo) {
    backend->on("DELETE", "/api/v1/payments/p1", Answer::empty());
    auto actions = container->notifier(paymentActionsProvider);
    QCoro::waitFor(actions->deletePayment(QStringLiteral("p1")));
    EXPECT_FALSE(lastTo("DELETE", "/api/v1/payments/p1").hasQuery(QStringLiteral("delete_in_quickbooks")));
    QCoro::waitFor(actions->deletePayment(QStringLiteral("p1"), true));
    EXPECT_EQ(lastTo("DELETE", "/api/v1/payments/p1").queryValue(QStringLiteral("delete_in_quickbooks")),
              QStringLiteral("1"));
}

TEST_F(BillingActionsTest, PlanCommandsReloadTheInvoiceAsEachPromises) {
    watchInvoices({"1"});
    auto plan = container->notifier(paymentPlanActionsProvider);
    backend->on("PUT", "/api/v1/installments/i1", Answer::error(422, QStringLiteral("Too much")));
    backend->on("DELETE", "/api/v1/installments/i1", Answer::error(409, QStringLiteral("Paid")));
    backend->on("POST", "/api/v1/installments/i1/send",
                Answer::json(QJsonObject{{"data", QJsonObject{{"email_sent", true}}}}));

    EXPECT_TRUE(test::taskFailure(
        plan->updateInstallment(QStringLiteral("i1"), 10.0, std::nullopt, QStringLiteral("1"))));
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices/1"), 1)
        << "reloaded before the failure reached the caller";

    backend->clearRequests();
    EXPECT_TRUE(test::taskFailure(plan->deleteInstallment(QStringLiteral("i1"), QStringLiteral("1"))));
    QTest::qWait(50);
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices/1"), 0);

    const Json sent = QCoro::waitFor(
        plan->sendInstallmentInvoice(QStringLiteral("i1"), std::nullopt, QString(), false, std::nullopt));
    EXPECT_TRUE(sent.at("email_sent").get<bool>());
    EXPECT_TRUE(lastTo("POST", "/api/v1/installments/i1/send").body.isEmpty()) << "nothing to send, no body";
}

TEST_F(BillingActionsTest, CreatingAPlanPostsTheScheduleAndReloadsTheInvoiceAndTheListsOnlyAfterSuccess) {
    watchInvoices({"1"});
    auto plan = container->notifier(paymentPlanActionsProvider);
    const Json schedule = Json::parse(R"({"number_of_installments": 2, "frequency": "monthly",
        "first_payment_date": "2026-04-01", "installments": [
        {"installment_number": 1, "amount": 50.0, "due_date": "2026-04-01"},
        {"installment_number": 2, "amount": 50.0, "due_date": "2026-05-01"}]})");
    backend->on("POST", "/api/v1/invoices/1/payment-plan",
                Answer::error(422, QStringLiteral("Already on a plan")));
    EXPECT_TRUE(test::taskFailure(plan->createPlan(QStringLiteral("1"), schedule)));
    QTest::qWait(50);
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices/1"), 0) << "a refused plan changes nothing";
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices"), 0);

    backend->clearRequests();
    backend->on("POST", "/api/v1/invoices/1/payment-plan",
                Answer::json(QJsonObject{{"data", QJsonObject{{"id", "pp1"},
                                                              {"invoice_id", "1"},
                                                              {"total_installments", 2},
                                                              {"installment_amount", 50},
                                                              {"frequency", "monthly"},
                                                              {"installments", QJsonArray{}},
                                                              {"status", "active"},
                                                              {"start_date", "2026-04-01T12:00:00Z"},
                                                              {"created_at", "2026-03-01T12:00:00Z"},
                                                              {"updated_at", "2026-03-01T12:00:00Z"}}}},
                             201));
    const PaymentPlan created = QCoro::waitFor(plan->createPlan(QStringLiteral("1"), schedule));
    EXPECT_EQ(created.id, QStringLiteral("pp1"));
    EXPECT_EQ(Json::parse(lastTo("POST", "/api/v1/invoices/1/payment-plan").body.toStdString()), schedule);
    EXPECT_GE(requestCount("GET", "/api/v1/invoices/1"), 1) << "the caller goes on with the invoice reloaded";
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/invoices") >= 1; }, 5000))
        << "a plan moves the overdue date, so the lists reload too";
}

TEST_F(BillingActionsTest, ADisposedPlanHolderRefusesNewCommands) {
    auto plan = container->notifier(paymentPlanActionsProvider);
    container->invalidate(paymentPlanActionsProvider);
    QTest::qWait(10);
    const auto failure =
        test::taskFailure(plan->deleteInstallment(QStringLiteral("i1"), QStringLiteral("1")));
    ASSERT_TRUE(test::isFailureOf<std::logic_error>(failure));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/installments/i1"), 0);
}

}  // namespace
}  // namespace hm
