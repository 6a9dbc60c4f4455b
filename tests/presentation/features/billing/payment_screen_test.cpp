#include "data/state/billing/billing_fixture.h"

#include "data/json/json.h"

#include <QDir>
#include <QJsonDocument>
#include <QLineEdit>

#include "core/log/debug_console.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/billing/payment_detail_screen.h"
#include "presentation/features/billing/payment_details_sheet.h"
#include "presentation/features/billing/payment_screen.h"
#include "presentation/features/payments/card_entry_section.h"
#include "presentation/shared/state/financial_visibility.h"

namespace hm {
namespace {

using test::Answer;

const QJsonArray kPaymentMethods{
    QJsonObject{{"id", "1"}, {"company_id", "co1"}, {"name", "Cash"}, {"sequence", 1}, {"is_active", true}},
    QJsonObject{{"id", "4"},
                {"company_id", "co1"},
                {"name", "Credit card"},
                {"sequence", 2},
                {"is_active", true},
                {"payment_gateway_id", "gw1"},
                {"gateway_name", "QuickBooks Payments"}}};

class PaymentScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/invoices/42",
                    Answer::json(QJsonObject{{"data", test::invoiceJson("42", invoiceExtra)}}));
        backend->on("GET", "/api/v1/invoices/7",
                    Answer::json(
                        QJsonObject{{"data", test::invoiceJson("7", {{"total", 30}, {"currency", "USD"}})}}));
        backend->on("GET", "/api/v1/payment-methods", Answer::json(QJsonObject{{"data", kPaymentMethods}}));
        backend->on("GET", "/api/v1/invoices", Answer::json(test::invoicePage({})));
        backend->on("GET", "/api/v1/invoices/stats", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
        backend->on("GET", "/api/v1/payments", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/payments/stats", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
        backend->on("GET", "/api/v1/invoices/:id/payments",
                    Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("POST", "/api/v1/payments",
                    Answer::json(QJsonObject{{"data", test::paymentJson("p9")}}, 201));
        backend->on("POST", "/api/v1/payments/split",
                    Answer::json(QJsonObject{{"data", QJsonObject{}}}, 201));
        hooks.nav.close = [this](const std::any& answer) { answers << (answeredTrue(answer) ? 1 : 0); };
        hooks.pickInvoice = [](QWidget*, QSet<QString>, QString) -> QCoro::Task<std::optional<Invoice>> {
            Invoice other;
            other.id = QStringLiteral("7");
            other.invoiceNumber = QStringLiteral("INV-7");
            other.total = 30;
            co_return other;
        };
    }
    std::unique_ptr<PaymentScreen> open() {
        auto screen = std::make_unique<PaymentScreen>(*container, QStringLiteral("42"), std::nullopt, hooks);
        screen->resize(900, 900);
        screen->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen->amountField() != nullptr; }, 5000));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/payment-methods") > 0; }, 5000));
        // The selector picks the first active method by itself once it has them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen->method().has_value(); }, 5000));
        return screen;
    }
    PaymentMethod method(int index) const {
        return PaymentMethod::fromJson(
            Json::parse(QJsonDocument(kPaymentMethods.at(index).toObject()).toJson().toStdString()));
    }
    QJsonObject lastBody(const char* path) const {
        return QJsonDocument::fromJson(lastTo("POST", QString::fromLatin1(path)).body).object();
    }

    QJsonObject invoiceExtra{{"total", 100}, {"total_paid", 40}, {"balance_due", 60}};
    PaymentScreenHooks hooks;
    QList<int> answers;
};

TEST_F(PaymentScreenTest, ASinglePaymentSendsTheOpenBalanceAndClosesWithTrue) {
    auto screen = open();
    EXPECT_EQ(screen->amountField()->text(), QStringLiteral("60.00")) << "the open balance by default";
    screen->chooseMethod(method(0));
    screen->setPaymentDate(QDate(2026, 3, 4));
    QCoro::waitFor(screen->record());
    ASSERT_EQ(requestCount("POST", "/api/v1/payments"), 1);
    const QJsonObject body = lastBody("/api/v1/payments");
    EXPECT_EQ(body.value("invoice_id").toString(), "42");
    EXPECT_DOUBLE_EQ(body.value("amount").toDouble(), 60);
    EXPECT_EQ(body.value("payment_method").toString(), "Cash") << "the method's name, not its id";
    EXPECT_EQ(body.value("payment_date").toString(), "2026-03-04");
    EXPECT_TRUE(body.contains("reference_number") && body.value("reference_number").isNull());
    EXPECT_TRUE(body.contains("notes") && body.value("notes").isNull());
    EXPECT_EQ(body.value("status").toString(), "completed");
    EXPECT_FALSE(body.contains("check_photo_path"));
    EXPECT_EQ(answers, (QList<int>{1}));
}

TEST_F(PaymentScreenTest, TooMuchOrNothingIsNeverSent) {
    auto screen = open();
    screen->chooseMethod(method(0));
    for (const char* typed : {"60.01", "0.00", ""}) {
        SCOPED_TRACE(typed);
        screen->amountField()->setText(QString::fromLatin1(typed));
        QCoro::waitFor(screen->record());
    }
    EXPECT_EQ(requestCount("POST", "/api/v1/payments"), 0);
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(PaymentScreenTest, HiddenAmountsAreStillCheckedAgainstTheBalance) {
    invoiceExtra = {{"total", 100}, {"total_paid", 100}, {"balance_due", 0}, {"status", "paid"}};
    backend->on("GET", "/api/v1/invoices/42",
                Answer::json(QJsonObject{{"data", test::invoiceJson("42", invoiceExtra)}}));
    // The holder reads the stored preference right after it is built; hide the figures after that.
    const auto visibility = container->notifier(financialVisibilityProvider);
    QTest::qWait(20);
    visibility->setState(false);
    auto screen = open();
    EXPECT_FALSE(screen->amountField()->isVisibleTo(screen.get())) << "the entry is hidden with the figures";
    screen->chooseMethod(method(0));
    QCoro::waitFor(screen->record());
    EXPECT_EQ(requestCount("POST", "/api/v1/payments"), 0) << "a paid invoice's 0 is never sent";
}

TEST_F(PaymentScreenTest, ASplitPaymentAllocatesThisInvoiceFirst) {
    auto screen = open();
    screen->chooseMethod(method(0));
    QCoro::waitFor(screen->addExtraInvoice());
    ASSERT_EQ(screen->extraCount(), 1);
    EXPECT_EQ(screen->extraAmountField(0)->text(), QStringLiteral("30.00"));
    screen->amountField()->setText(QStringLiteral("50.00"));
    screen->extraAmountField(0)->setText(QStringLiteral("30.01"));
    QCoro::waitFor(screen->record());
    EXPECT_EQ(requestCount("POST", "/api/v1/payments/split"), 0) << "a share above its invoice's balance";
    screen->extraAmountField(0)->setText(QStringLiteral("25.00"));
    QCoro::waitFor(screen->record());
    ASSERT_EQ(requestCount("POST", "/api/v1/payments/split"), 1);
    const QJsonObject body = lastBody("/api/v1/payments/split");
    const QJsonArray allocations = body.value("allocations").toArray();
    ASSERT_EQ(allocations.size(), 2);
    EXPECT_EQ(allocations.at(0).toObject().value("invoice_id").toString(), "42");
    EXPECT_DOUBLE_EQ(allocations.at(0).toObject().value("amount").toDouble(), 50);
    EXPECT_EQ(allocations.at(1).toObject().value("invoice_id").toString(), "7");
    EXPECT_DOUBLE_EQ(allocations.at(1).toObject().value("amount").toDouble(), 25);
    EXPECT_FALSE(body.contains("status"));
    EXPECT_FALSE(body.contains("invoice_id"));
    EXPECT_EQ(requestCount("POST", "/api/v1/payments"), 0);
}

TEST_F(PaymentScreenTest, CardChargesReportTheirThreeOutcomesAndNeverLogTheCard) {
    QStringList lines;
    DebugConsole::setSink([&lines](const QString& line) { lines << line; });
    auto screen = open();
    screen->chooseMethod(method(1));
    ASSERT_NE(screen->cardSection(), nullptr);
    const auto typeCard = [&screen] {
        CardEntrySection* card = screen->cardSection();
        card->numberField()->setText(QStringLiteral("4242424242424242"));
        card->monthField()->setText(QStringLiteral("12"));
        card->yearField()->setText(QStringLiteral("2031"));
        card->cvvField()->setText(QStringLiteral("987"));
    };
    const QByteArray declined =
        R"({"data": {"transaction": {"id": "t1", "type": "charge", "status": "declined", "amount": 60, "decline_message": "Do not honor"}}})";
    backend->on("POST", "/api/v1/quickbooks/payments/charge-direct", Answer::rawJson(declined, 402));
    typeCard();
    QCoro::waitFor(screen->record());
    EXPECT_TRUE(answers.isEmpty()) << "a decline keeps the screen open";
    EXPECT_EQ(screen->cardSection()->numberText(), QStringLiteral("4242424242424242"))
        << "entries kept to retry";

    backend->on("POST", "/api/v1/quickbooks/payments/charge-direct", Answer::rawJson(R"({"data": {}})"));
    QCoro::waitFor(screen->record());
    EXPECT_TRUE(answers.isEmpty()) << "an unreadable success is not a success";
    EXPECT_TRUE(screen->cardSection()->numberText().isEmpty()) << "cleared, so it cannot be charged twice";

    backend->on(
        "POST", "/api/v1/quickbooks/payments/charge-direct",
        Answer::json(QJsonObject{{"data", QJsonObject{{"transaction", QJsonObject{{"id", "t3"},
                                                                                  {"type", "charge"},
                                                                                  {"status", "captured"},
                                                                                  {"amount", 60}}}}}}));
    typeCard();
    QCoro::waitFor(screen->record());
    EXPECT_EQ(answers, (QList<int>{1}));
    const QJsonObject body = lastBody("/api/v1/quickbooks/payments/charge-direct");
    EXPECT_EQ(body.value("currency").toString(), "USD") << "the invoice's own currency";
    EXPECT_EQ(body.value("invoice_id").toString(), "42");
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/payments/charge-direct"), 3);
    DebugConsole::setSink(nullptr);
    for (const QString& line : lines) EXPECT_FALSE(line.contains("4242424242424242")) << line.toStdString();
}

TEST_F(PaymentScreenTest, ACardWithABadFieldIsNotSent) {
    auto screen = open();
    screen->chooseMethod(method(1));
    screen->cardSection()->numberField()->setText(QStringLiteral("424242424242"));
    QCoro::waitFor(screen->record());
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/payments/charge-direct"), 0);
}

TEST_F(PaymentScreenTest, LinkingToAQuickBooksPaymentRereadsOnlyWhenLinked) {
    backend->on("GET", "/api/v1/payments/p1", Answer::json(QJsonObject{{"data", test::paymentJson("p1")}}));
    PaymentDetailHooks hooks;
    bool linked = false;
    QStringList asked;
    hooks.linkQuickBooksPayment = [&](QWidget*, QString paymentId) -> QCoro::Task<bool> {
        asked << paymentId;
        co_return linked;
    };
    PaymentDetailScreen detail(*container, QStringLiteral("p1"), hooks);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail.payment().has_value(); }, 5000));
    const int reads = requestCount("GET", "/api/v1/payments/p1");
    QCoro::waitFor(detail.linkToQuickBooks());
    EXPECT_EQ(asked, QStringList{QStringLiteral("p1")});
    QTest::qWait(50);
    EXPECT_EQ(requestCount("GET", "/api/v1/payments/p1"), reads) << "nothing linked, nothing to read";
    linked = true;
    QCoro::waitFor(detail.linkToQuickBooks());
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/payments/p1") > reads; }, 5000));
}

// Pictures of a manual, a split and a card payment and of a payment's detail, in English and Portuguese;
// only when HM_SCREENSHOT_DIR names a folder to write them to.
TEST_F(PaymentScreenTest, Screenshots) {
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    QJsonObject shown = test::paymentJson("p1", 1250);
    shown.insert("payment_method", "Credit card");
    shown.insert("gateway", "quickbooks");
    shown.insert("transaction_id", "tx-889201");
    shown.insert("reference_number", "REF-3001");
    shown.insert("notes", "Paid at the counter");
    shown.insert(
        "gateway_response",
        QJsonObject{{"status", "CAPTURED"}, {"authCode", "A1B2C3"}, {"cardType", "VISA"}, {"last4", "4242"}});
    shown.insert("related", QJsonObject{{"client", QJsonObject{{"id", "1"}, {"label", "Ana Beatriz Souza"}}},
                                        {"invoice", QJsonObject{{"id", "42"}, {"label", "INV-42"}}}});
    backend->on("GET", "/api/v1/payments/p1", Answer::json(QJsonObject{{"data", shown}}));
    backend->on("GET", "/api/v1/quickbooks/status", Answer::json(QJsonObject{{"data", QJsonValue()}}));
    for (const char* language : {"en", "pt"}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(language)));
        const QString suffix = QStringLiteral("-") + QString::fromLatin1(language) + QStringLiteral(".png");
        {
            auto screen = open();
            screen->grab().save(dir + QStringLiteral("/payment-manual") + suffix);
            QCoro::waitFor(screen->addExtraInvoice());
            QTest::qWait(100);
            screen->grab().save(dir + QStringLiteral("/payment-split") + suffix);
            screen->chooseMethod(method(1));
            screen->cardSection()->numberField()->setText(QStringLiteral("4242424242424242"));
            screen->cardSection()->nameField()->setText(QStringLiteral("Ana Souza"));
            screen->cardSection()->monthField()->setText(QStringLiteral("12"));
            screen->cardSection()->yearField()->setText(QStringLiteral("2031"));
            QTest::qWait(100);
            screen->grab().save(dir + QStringLiteral("/payment-card") + suffix);
        }
        PaymentDetailScreen detail(*container, QStringLiteral("p1"), {});
        detail.resize(900, 1000);
        detail.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return detail.payment().has_value(); }, 5000));
        QTest::qWait(150);
        detail.grab().save(dir + QStringLiteral("/payment-detail") + suffix);
        QWidget window;
        window.resize(900, 1000);
        window.show();
        PaymentDetailsSheetServices services;
        services.hooks.may = [](const QString&) { return true; };
        QJsonObject invoiced = shown;
        invoiced.insert("invoice_id", "42");
        auto sheet = showPaymentDetailsSheet(
            &window, *container,
            Payment::fromJson(Json::parse(QJsonDocument(invoiced).toJson().toStdString())), services);
        QTest::qWait(300);
        window.grab().save(dir + QStringLiteral("/payment-sheet") + suffix);
        if (auto* open = window.findChild<AppBottomSheet*>()) open->finish();
        QCoro::waitFor(std::move(sheet));
    }
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
}

}  // namespace
}  // namespace hm
