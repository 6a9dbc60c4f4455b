#include <QJsonDocument>

#include "core/log/debug_console.h"
#include "data/state/billing/billing_fixture.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payment_methods_state.h"
#include "data/state/billing/payments_state.h"
#include "data/state/integrations/qb_payment_actions.h"

namespace hm {
namespace {

using test::Answer;

const QJsonObject kChargedTransaction{
    {"id", "tx7"}, {"type", "charge"}, {"status", "captured"}, {"amount", 50}};

TypedCard typedTestCard() {
    return {"4111111111111111", "12", "2030", "123", std::nullopt};
}

class QbPaymentActionsTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/invoices", Answer::json(test::invoicePage({"1"})));
        backend->on("GET", "/api/v1/invoices/stats", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
        backend->on("GET", "/api/v1/invoices/:id", [](const test::RecordedRequest& request) {
            return Answer::json(QJsonObject{{"data", test::invoiceJson(request.params.value("id"))}});
        });
        backend->on("GET", "/api/v1/invoices/:id/payments",
                    Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/payments", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/payments/stats", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
        settled(paymentsProvider(PaymentListQuery()));
        settled(invoiceProvider(QStringLiteral("i1")));
        backend->clearRequests();
    }
    QbPaymentResult charge(const QByteArray& answer, int status, std::optional<QString> invoiceId) {
        backend->on("POST", "/api/v1/quickbooks/payments/charge-direct", Answer::rawJson(answer, status));
        auto actions = container->notifier(qbPaymentActionsProvider);
        ChargeDetails details;
        details.invoiceId = invoiceId;
        return QCoro::waitFor(
            actions->chargeCardDirect(typedTestCard(), 50, QStringLiteral("BRL"), false, details));
    }
};

TEST_F(QbPaymentActionsTest, TheThreeOutcomesOfACharge) {
    const QByteArray charged =
        QJsonDocument(QJsonObject{{"data", QJsonObject{{"transaction", kChargedTransaction}}}}).toJson();
    QJsonObject declinedTx = kChargedTransaction;
    declinedTx.insert("status", "declined");
    declinedTx.insert("decline_message", "Card declined");
    const QByteArray declined =
        QJsonDocument(QJsonObject{{"data", QJsonObject{{"transaction", declinedTx}}}}).toJson();
    struct Case {
        const char* name;
        QByteArray answer;
        int status;
        bool succeeded;
        bool unknown;
        bool reloads;
    };
    const std::vector<Case> cases = {
        {"charged", charged, 200, true, false, true},
        {"declined", declined, 402, false, false, false},
        {"accepted but unreadable", R"({"data": {"transaction": "??"}})", 200, false, true, true},
        {"gateway time-out", R"({"message": "timeout"})", 504, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend->clearRequests();
        const QbPaymentResult result = charge(c.answer, c.status, QStringLiteral("i1"));
        EXPECT_EQ(result.succeeded, c.succeeded);
        EXPECT_EQ(result.outcomeUnknown, c.unknown);
        EXPECT_FALSE(container->read(qbPaymentActionsProvider).hasError()) << "a decline is not an error";
        QTest::qWait(150);
        EXPECT_EQ(requestCount("GET", "/api/v1/payments") > 0, c.reloads);
        EXPECT_EQ(requestCount("GET", "/api/v1/invoices/i1") > 0, c.reloads);
    }
    const QJsonObject body =
        QJsonDocument::fromJson(lastTo("POST", "/api/v1/quickbooks/payments/charge-direct").body).object();
    EXPECT_EQ(body.value("currency").toString(), QStringLiteral("BRL")) << "the company's currency, not USD";
    EXPECT_EQ(body.value("invoice_id").toString(), QStringLiteral("i1"));
    EXPECT_FALSE(body.contains("save_card"));
}

TEST_F(QbPaymentActionsTest, TheCardNeverReachesTheLog) {
    QStringList lines;
    DebugConsole::setSink([&lines](const QString& line) { lines << line; });
    charge(R"({"message": "Declined"})", 402, std::nullopt);
    DebugConsole::setSink(nullptr);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith("QB Payments: Charging card direct for invoice null"));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains("4111")) << line.toStdString();
        EXPECT_FALSE(line.contains("123 ")) << line.toStdString();
    }
}

TEST_F(QbPaymentActionsTest, ARefundReloadsTheListsButNoSingleInvoice) {
    backend->on("POST", "/api/v1/quickbooks/payments/refund/ch1",
                Answer::json(QJsonObject{{"data", QJsonObject{{"transaction", kChargedTransaction}}}}));
    auto actions = container->notifier(qbPaymentActionsProvider);
    EXPECT_TRUE(QCoro::waitFor(actions->refundCharge(QStringLiteral("ch1"), 10)).succeeded);
    QTest::qWait(150);
    EXPECT_GT(requestCount("GET", "/api/v1/payments"), 0);
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices/i1"), 0);
}

TEST_F(QbPaymentActionsTest, OnlyActivePaymentMethodsAreOfferedInSequence) {
    backend->on("GET", "/api/v1/payment-methods",
                Answer::json(QJsonObject{{"data", QJsonArray{
                                                      QJsonObject{{"id", "b"},
                                                                  {"company_id", "co1"},
                                                                  {"name", "Check"},
                                                                  {"sequence", 2},
                                                                  {"is_active", true}},
                                                      QJsonObject{{"id", "x"},
                                                                  {"company_id", "co1"},
                                                                  {"name", "PIX"},
                                                                  {"sequence", 0},
                                                                  {"is_active", false}},
                                                      QJsonObject{{"id", "a"},
                                                                  {"company_id", "co1"},
                                                                  {"name", "Cash"},
                                                                  {"sequence", 1},
                                                                  {"is_active", true}},
                                                  }}}));
    const auto all = settled(paymentMethodsListProvider);
    ASSERT_TRUE(all.valueOrNull());
    QStringList names;
    for (const PaymentMethod& method : *all.valueOrNull()) names << method.name;
    EXPECT_EQ(names, (QStringList{"PIX", "Cash", "Check"}));
    const auto active = settled(activePaymentMethodsProvider);
    ASSERT_TRUE(active.valueOrNull()) << "the active list waits for the whole list";
    names.clear();
    for (const PaymentMethod& method : *active.valueOrNull()) names << method.name;
    EXPECT_EQ(names, (QStringList{"Cash", "Check"}));
}

}  // namespace
}  // namespace hm
