#include "data/state/billing/billing_fixture.h"

#include <QJsonDocument>
#include <QLabel>
#include <QTest>

#include "data/state/integrations/qb_payments_status_state.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/payments/card_entry_section.h"
#include "presentation/features/payments/card_scanner_screen.h"
#include "presentation/features/payments/qb_payment_screen.h"

namespace hm {
namespace {

TEST(CardEntrySectionTest, ThePictureStandsBesideTheFieldsFrom600Pixels) {
    CardEntrySection section(QStringLiteral("Stripe"), {});
    section.resize(599, 500);
    section.show();
    QTest::qWait(10);
    EXPECT_FALSE(section.isSideBySide());
    section.resize(600, 500);
    QTest::qWait(10);
    EXPECT_TRUE(section.isSideBySide());
}

TEST(CardEntrySectionTest, AScanFillsOnlyWhatItBroughtAndWipeEmptiesEverything) {
    CardEntrySection section(std::nullopt, {});
    section.nameField()->setText(QStringLiteral("Ana Souza"));
    section.monthField()->setText(QStringLiteral("03"));
    section.fillFromScan(
        {QStringLiteral("4111111111111111"), std::nullopt, std::nullopt, QStringLiteral("2031")});
    EXPECT_EQ(section.numberField()->text(), QStringLiteral("4111 1111 1111 1111"));
    EXPECT_EQ(section.nameField()->text(), QStringLiteral("Ana Souza")) << "an absent name leaves the field";
    EXPECT_EQ(section.monthField()->text(), QStringLiteral("03"));
    EXPECT_EQ(section.yearField()->text(), QStringLiteral("2031"));
    const TypedCard card = section.typedCard();
    EXPECT_EQ(card.number, QStringLiteral("4111111111111111"));
    EXPECT_EQ(card.nameOnCard, QStringLiteral("Ana Souza"));
    section.cvvField()->setText(QStringLiteral("123"));
    section.wipe();
    for (AppFormField* field : {section.numberField(), section.cvvField(), section.monthField(),
                                section.yearField(), section.nameField()})
        EXPECT_TRUE(field->text().isEmpty());
}

TEST(CardScannerScreenTest, OnlyAPlausibleNumberAndExpiryAreHandedBack) {
    struct Case {
        const char* name;
        QString number, month, year;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"eleven digits", "42424242424", "", "", false},
        {"twelve digits, nothing else", "424242424242", "", "", true},
        {"month 13", "4242424242424242", "13", "", false},
        {"three-digit year", "4242424242424242", "12", "203", false},
        {"two-digit year", "4242424242424242", "12", "31", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardScannerScreen scanner;
        scanner.numberField()->setText(c.number);
        scanner.monthField()->setText(c.month);
        scanner.yearField()->setText(c.year);
        scanner.submit();
        EXPECT_EQ(scanner.result().has_value(), c.accepted);
        if (scanner.result()) {
            EXPECT_EQ(scanner.result()->number, c.number);
            EXPECT_FALSE(scanner.result()->holderName) << "an empty name is absent";
        }
    }
}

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
