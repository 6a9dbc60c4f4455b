#include <gtest/gtest.h>

#include "core/log/debug_console.h"
#include "core/network/transport_error.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/qb_payments_repository.h"

namespace hm::test {
namespace {

const char* kTransaction = R"({"id": "tx1", "type": "charge", "status": "declined", "amount": 10})";

TypedCard card() {
    return {"4111111111111111", "12", "2030", "123", QStringLiteral("Ana")};
}

TEST(QbPaymentsRepositoryTest, Requests) {
    ClientFixture f;
    const auto repo = std::make_shared<QbPaymentsRepository>(f.http);
    ChargeDetails forInvoice;
    forInvoice.invoiceId = "i1";
    BillingAddress billing;
    billing.postalCode = "90210";
    const ChargeDetails noDetails;
    const BillingAddress noBilling;
    // clang-format off
    const std::vector<CallCase> rows = {
        {"status", ignoring<QbPaymentsStatus>([=] { return repo->getPaymentsStatus(); }), "GET", "/api/v1/quickbooks/payments/status", "", ""},
        {"gateways", ignoring<std::vector<PaymentGatewayInfo>>([=] { return repo->getAvailableGateways(); }), "GET", "/api/v1/quickbooks/payments/gateways", "", ""},
        {"saved cards", ignoring<std::vector<QbPaymentToken>>([=] { return repo->getPaymentMethods("c1"); }), "GET", "/api/v1/quickbooks/payments/methods/c1", "", ""},
        {"save card", ignoring<QbPaymentToken>([=] { return repo->saveCardDirect("c1", card(), true); }),
         "POST", "/api/v1/quickbooks/payments/methods/card-direct", "",
         R"({"client_id": "c1", "card_number": "4111111111111111", "card_exp_month": "12", "card_exp_year": "2030",
             "card_cvc": "123", "card_name": "Ana", "set_as_default": true})"},
        {"save stripe card", ignoring<QbPaymentToken>([=] { return repo->saveStripeCard("c1", "pm_1", false); }),
         "POST", "/api/v1/quickbooks/payments/methods/card-direct", "",
         R"({"client_id": "c1", "stripe_payment_method_id": "pm_1", "gateway": "stripe", "set_as_default": false})"},
        {"default", ignoring<void>([=] { return repo->setDefaultPaymentMethod("m1"); }), "PUT", "/api/v1/quickbooks/payments/methods/m1/default", "", ""},
        {"delete", ignoring<void>([=] { return repo->deletePaymentMethod("m1"); }), "DELETE", "/api/v1/quickbooks/payments/methods/m1", "", ""},
        {"charge typed card", ignoring<QbPaymentResult>([=] { return repo->chargeCardDirect(card(), 25.5, "CAD", forInvoice, billing); }),
         "POST", "/api/v1/quickbooks/payments/charge-direct", "",
         R"({"card_number": "4111111111111111", "card_exp_month": "12", "card_exp_year": "2030", "card_cvc": "123",
             "amount": 25.5, "invoice_id": "i1", "currency": "CAD", "card_name": "Ana", "billing_postal_code": "90210"})"},
        {"charge and keep card", ignoring<QbPaymentResult>([=] { return repo->chargeCardDirect(card(), 1.0, "USD", noDetails, noBilling, true); }),
         "POST", "/api/v1/quickbooks/payments/charge-direct", "",
         R"({"card_number": "4111111111111111", "card_exp_month": "12", "card_exp_year": "2030", "card_cvc": "123",
             "amount": 1.0, "currency": "USD", "card_name": "Ana", "save_card": true})"},
        {"charge saved card", ignoring<QbPaymentResult>([=] { return repo->chargeWithSavedMethod("m1", 9.0, "BRL", forInvoice); }),
         "POST", "/api/v1/quickbooks/payments/charge-saved", "", R"({"payment_token_id": "m1", "amount": 9.0, "invoice_id": "i1", "currency": "BRL"})"},
        {"refund", ignoring<QbPaymentResult>([=] { return repo->refundCharge("ch1", 4.0); }), "POST", "/api/v1/quickbooks/payments/refund/ch1", "", R"({"amount": 4.0})"},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": []})");
}

TEST(QbPaymentsRepositoryTest, DeclinesAndFailuresAreResults) {
    ClientFixture f;
    QbPaymentsRepository repo(f.http);
    struct Case {
        const char* name;
        QByteArray answer;
        int status;
        bool hasTransaction;
        QString message;
    };
    const QByteArray declined = QByteArray(R"({"data": {"transaction": )") + kTransaction + "}}";
    QByteArray withMessage = declined;
    withMessage.replace(R"("amount": 10)", R"("amount": 10, "decline_message": "Insufficient funds")");
    const std::vector<Case> cases = {
        {"decline with message", withMessage, 402, true, "Insufficient funds"},
        {"decline", declined, 402, true, "Payment declined"},
        {"message", R"({"message": "Gateway down"})", 502, false, "Gateway down"},
        {"error", R"({"error": "Not allowed"})", 403, false, "Not allowed"},
        {"validation", R"({"errors": {"amount": ["Too small", "x"], "b": ["y"]}})", 422, false, "Too small"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.backend.on("POST", "/api/v1/quickbooks/payments/refund/ch1", Answer::rawJson(c.answer, c.status));
        const auto result = runTask(repo.refundCharge("ch1", 4.0));
        ASSERT_TRUE(result.value) << result.failureText();
        EXPECT_FALSE(result.value->succeeded);
        EXPECT_EQ(result.value->gatewayTransaction.has_value(), c.hasTransaction);
        EXPECT_EQ(result.value->failureMessage, c.message);
    }

    // An empty "errors" object falls through to the transport error's own message.
    f.backend.on("POST", "/api/v1/quickbooks/payments/refund/ch1", Answer::rawJson(R"({"errors": {}})", 422));
    const auto empty = runTask(repo.refundCharge("ch1", 4.0));
    ASSERT_TRUE(empty.value);
    EXPECT_FALSE(empty.value->failureMessage->isEmpty());

    f.backend.on("POST", "/api/v1/quickbooks/payments/refund/ch1",
                 Answer::rawJson(QByteArray(R"({"data": {"transaction": )") + kTransaction + "}}"));
    const auto accepted = runTask(repo.refundCharge("ch1", 4.0));
    ASSERT_TRUE(accepted.value) << accepted.failureText();
    EXPECT_TRUE(accepted.value->succeeded);
    EXPECT_EQ(accepted.value->gatewayTransaction->id, "tx1");
    // A wrong shape after a 2xx is not a decline either: the money may have moved.
    f.backend.on("POST", "/api/v1/quickbooks/payments/refund/ch1", Answer::rawJson(R"({"data": {}})"));
    const auto unreadable = runTask(repo.refundCharge("ch1", 4.0));
    ASSERT_TRUE(unreadable.value) << unreadable.failureText();
    EXPECT_FALSE(unreadable.value->succeeded);
    EXPECT_TRUE(unreadable.value->outcomeUnknown);
    // Other reads keep the transport error.
    f.backend.on("GET", "/api/v1/quickbooks/payments/status", Answer::error(500, "down"));
    EXPECT_TRUE(runTask(repo.getPaymentsStatus()).failedWith<TransportError>());
    f.backend.on("GET", "/api/v1/quickbooks/payments/gateways", Answer::rawJson(R"({"data": null})"));
    EXPECT_TRUE(runTask(repo.getAvailableGateways()).value->empty());
}

TEST(QbPaymentsRepositoryTest, AChargeWithoutAnAnswerHasAnUnknownOutcome) {
    ClientFixture slow(std::chrono::milliseconds(200));
    QbPaymentsRepository timedOut(slow.http);
    slow.backend.on("POST", "/api/v1/quickbooks/payments/charge-saved", Answer::hang());
    const auto result = runTask(timedOut.chargeWithSavedMethod("m1", 5.0, "USD"));
    ASSERT_TRUE(result.value) << result.failureText();
    EXPECT_FALSE(result.value->succeeded);
    EXPECT_TRUE(result.value->outcomeUnknown);
    EXPECT_FALSE(result.value->gatewayTransaction);
    EXPECT_FALSE(result.value->failureMessage->isEmpty());
}

TEST(QbPaymentsRepositoryTest, OnlyFailuresThatMayHaveReachedTheGatewayAreUnknown) {
    using Kind = TransportError::Kind;
    const auto withStatus = [](int status) {
        HttpResponse response;
        response.statusCode = status;
        return TransportError(Kind::BadResponse, {}, QStringLiteral("x"), response);
    };
    struct Case {
        const char* name;
        TransportError error;
        bool unknown;
    };
    const std::vector<Case> cases = {
        {"never connected", TransportError(Kind::ConnectionTimeout, {}), false},
        {"bad certificate", TransportError(Kind::BadCertificate, {}), false},
        {"sent, no answer", TransportError(Kind::ReceiveTimeout, {}), true},
        {"send timed out", TransportError(Kind::SendTimeout, {}), true},
        {"connection broke", TransportError(Kind::ConnectionError, {}), true},
        {"broken answer", TransportError(Kind::Unknown, {}), true},
        {"gateway time-out", withStatus(504), true},
        {"decline", withStatus(402), false},
        {"server error with a message", withStatus(502), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QbPaymentsRepository::mayHaveReachedGateway(c.error), c.unknown);
    }
}

TEST(QbPaymentsRepositoryTest, CardDataIsWipedAndNeverLogged) {
    ClientFixture f;
    QbPaymentsRepository repo(f.http);
    QStringList lines;
    DebugConsole::setSink([&lines](const QString& line) { lines << line; });
    f.backend.on("POST", "/api/v1/quickbooks/payments/charge-direct",
                 Answer::rawJson(R"({"message": "Declined"})", 402));

    TypedCard typed = card();
    TypedCard sent = typed;
    ASSERT_TRUE(runTask(repo.chargeCardDirect(std::move(sent), 5.0, "USD")).value);
    EXPECT_TRUE(sent.number.isEmpty());
    EXPECT_TRUE(sent.cvc.isEmpty());
    typed.wipe();
    EXPECT_TRUE(typed.number.isEmpty() && typed.cvc.isEmpty() && typed.expMonth.isEmpty() &&
                !typed.nameOnCard);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains("4111111111111111")) << line.toStdString();
        EXPECT_FALSE(line.contains("\"123\"")) << line.toStdString();
    }
    DebugConsole::setSink(nullptr);
}

TEST(QbPaymentsRepositoryTest, ACurrencyTheAppDoesNotChargeInIsRefusedBeforeSending) {
    ClientFixture f;
    QbPaymentsRepository repo(f.http);
    for (const char* code : {"", "usd", "JPY"}) {
        SCOPED_TRACE(code);
        const auto result = runTask(repo.chargeCardDirect(card(), 5.0, code));
        ASSERT_TRUE(result.value);
        EXPECT_FALSE(result.value->succeeded);
        EXPECT_TRUE(result.value->failureMessage->contains(QString::fromLatin1(code)));
        const auto saved = runTask(repo.chargeWithSavedMethod("m1", 5.0, code));
        EXPECT_FALSE(saved.value->succeeded);
    }
    EXPECT_TRUE(f.backend.requests().isEmpty());
}

}  // namespace
}  // namespace hm::test
