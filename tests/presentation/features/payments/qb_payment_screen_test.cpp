#include "data/state/billing/billing_fixture.h"

#include <QJsonDocument>
#include <QLabel>

#include "data/state/integrations/qb_payments_status_state.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/payments/card_entry_section.h"
#include "presentation/features/payments/qb_payment_screen.h"

namespace hm {
namespace {

using test::Answer;

class QbPaymentScreenTest : public test::CrmStateTest {
protected:
    std::unique_ptr<QbPaymentScreen> open(const QJsonObject& status) {
        backend->on("GET", "/api/v1/quickbooks/payments/status", Answer::json(QJsonObject{{"data", status}}));
        AccountNavigation nav;
        nav.close = [this](const std::any& answer) { answers << (answeredTrue(answer) ? 1 : 0); };
        auto screen = std::make_unique<QbPaymentScreen>(
            *container, CardChargeRequest{50, QStringLiteral("c1"), QStringLiteral("p1"), std::nullopt}, nav);
        screen->resize(900, 900);
        screen->show();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return requestCount("GET", "/api/v1/quickbooks/payments/status") > 0; }, 5000));
        QTest::qWait(100);
        return screen;
    }
    QStringList texts(QWidget& root) const {
        QStringList shown;
        for (const QLabel* label : root.findChildren<QLabel*>())
            if (label->isVisibleTo(&root)) shown << label->text();
        return shown;
    }
    QList<int> answers;
};

TEST_F(QbPaymentScreenTest, WhyCardPaymentsAreNotAvailable) {
    struct Case {
        const char* name;
        QJsonObject status;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"scope missing",
         {{"payments_enabled", true}, {"is_connected", true}},
         "QuickBooks Payments is not enabled"},
        {"reauthorisation wins over the scope",
         {{"payments_enabled", true}, {"payments_scope_granted", true}, {"needs_reauthorization", true}},
         "needs reauthorization"},
        {"scope granted, not connected",
         {{"payments_enabled", true}, {"payments_scope_granted", true}},
         "Online payments are not available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container->invalidate(qbPaymentsStatusProvider);
        auto screen = open(c.status);
        EXPECT_TRUE(texts(*screen).join('\n').contains(QString::fromLatin1(c.shown)))
            << texts(*screen).join('|').toStdString();
        EXPECT_EQ(screen->cardSection(), nullptr);
    }
}

TEST_F(QbPaymentScreenTest, ADeclineStaysOnTheScreenAndABadCardIsNotSent) {
    auto screen = open({{"payments_enabled", true},
                        {"payments_scope_granted", true},
                        {"is_connected", true},
                        {"needs_reauthorization", true}});
    ASSERT_NE(screen->cardSection(), nullptr) << "all three flags true: payments can be taken";
    EXPECT_TRUE(texts(*screen).contains(QStringLiteral("$50.00")));
    CardEntrySection* card = screen->cardSection();
    card->numberField()->setText(QStringLiteral("424242424242"));
    card->monthField()->setText(QStringLiteral("12"));
    card->yearField()->setText(QStringLiteral("2031"));
    card->cvvField()->setText(QStringLiteral("123"));
    QCoro::waitFor(screen->payWithNewCard());
    EXPECT_EQ(screen->errorMessage(), QStringLiteral("Please enter a valid card number."));
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/payments/charge-direct"), 0);

    backend->on("POST", "/api/v1/quickbooks/payments/charge-direct",
                Answer::rawJson(R"({"message": "Card declined"})", 402));
    card->numberField()->setText(QStringLiteral("4000000000000002"));
    screen->zipField()->setText(QStringLiteral("94086"));
    QCoro::waitFor(screen->payWithNewCard());
    EXPECT_EQ(screen->errorMessage(), QStringLiteral("Card declined"));
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_FALSE(screen->isProcessing());
    const QJsonObject body =
        QJsonDocument::fromJson(lastTo("POST", "/api/v1/quickbooks/payments/charge-direct").body).object();
    EXPECT_EQ(body.value("billing_postal_code").toString(), "94086");
    EXPECT_FALSE(body.contains("billing_street")) << "an empty street is left out";
    EXPECT_FALSE(body.contains("invoice_id"));
}

}  // namespace
}  // namespace hm
