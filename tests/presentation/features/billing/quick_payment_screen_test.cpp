#include "data/state/billing/billing_fixture.h"

#include <QJsonDocument>

#include "data/json/json.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/billing/quick_payment_screen.h"
#include "presentation/features/payments/card_entry_section.h"

namespace hm {
namespace {

using test::Answer;

PaymentMethod quickMethod(const QString& name, std::optional<QString> gateway = std::nullopt) {
    PaymentMethod method;
    method.id = name;
    method.name = name;
    method.paymentGatewayId = gateway;
    return method;
}

class QuickPaymentScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/payment-methods", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/quickbooks/payments/methods/:client",
                    Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("POST", "/api/v1/payments",
                    Answer::json(QJsonObject{{"data", test::paymentJson("p9")}}, 201));
        hooks.nav.close = [this](const std::any& answer) { answers << (answeredTrue(answer) ? 1 : 0); };
    }
    std::unique_ptr<QuickPaymentScreen> open(QuickPaymentInputs inputs = {}) {
        auto screen = std::make_unique<QuickPaymentScreen>(*container, std::move(inputs), hooks);
        screen->resize(900, 900);
        screen->show();
        QTest::qWait(30);
        return screen;
    }

    PaymentScreenHooks hooks;
    QList<int> answers;
};

TEST_F(QuickPaymentScreenTest, AnEstimatesReceiptNamesTheEstimateAndRefusesCards) {
    auto screen = open({QStringLiteral("q5"), QStringLiteral("EST-5")});
    EXPECT_EQ(screen->bannerText(), QStringLiteral("Estimate EST-5"));
    screen->amountField()->setText(QStringLiteral("80.00"));
    screen->chooseMethod(quickMethod(QStringLiteral("Card"), QStringLiteral("gw1")));
    EXPECT_EQ(screen->cardSection(), nullptr) << "no card entry on an estimate";
    QCoro::waitFor(screen->record());
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/payments/charge-direct"), 0);
    EXPECT_EQ(requestCount("POST", "/api/v1/payments"), 0);

    screen->chooseMethod(quickMethod(QStringLiteral("Cash")));
    QCoro::waitFor(screen->record());
    ASSERT_EQ(requestCount("POST", "/api/v1/payments"), 1);
    const QJsonObject body = QJsonDocument::fromJson(lastTo("POST", "/api/v1/payments").body).object();
    EXPECT_EQ(body.value("quote_id").toString(), "q5");
    EXPECT_FALSE(body.contains("client_id"));
    EXPECT_FALSE(body.contains("invoice_id"));
    EXPECT_TRUE(body.contains("description") && body.value("description").isNull());
    EXPECT_EQ(answers, (QList<int>{1}));
}

TEST_F(QuickPaymentScreenTest, SavedCardModeWithoutACardNeverChargesTheHiddenFields) {
    auto screen = open();
    screen->amountField()->setText(QStringLiteral("25.00"));
    screen->chooseMethod(quickMethod(QStringLiteral("Card"), QStringLiteral("gw1")));
    ASSERT_NE(screen->cardSection(), nullptr);
    screen->cardSection()->numberField()->setText(QStringLiteral("4242424242424242"));
    screen->chooseClient(QStringLiteral("c1"), QStringLiteral("Ana"));
    screen->setSavedCardMode(true);
    EXPECT_EQ(screen->cardSection(), nullptr) << "the typed card is wiped with its section";
    QCoro::waitFor(screen->record());
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/payments/charge-direct"), 0);
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/payments/charge-saved"), 0);
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(QuickPaymentScreenTest, AReceiptNeedsAnAmountAboveZero) {
    auto screen = open();
    screen->chooseMethod(quickMethod(QStringLiteral("Cash")));
    for (const char* typed : {"", "0.00"}) {
        screen->amountField()->setText(QString::fromLatin1(typed));
        QCoro::waitFor(screen->record());
    }
    EXPECT_EQ(requestCount("POST", "/api/v1/payments"), 0);
}

}  // namespace
}  // namespace hm
