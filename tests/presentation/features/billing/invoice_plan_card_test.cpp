#include "presentation/features/billing/detail/invoice_plan_card.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/state/provider_subscription.h"
#include "core/state/settled_value.h"
#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/state/billing/billing_fixture.h"
#include "data/state/billing/billing_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/billing/detail/installment_actions.h"
#include "presentation/features/billing/detail/installment_reminder_dialog.h"
#include "presentation/features/billing/detail/invoice_detail_screen.h"
#include "presentation/features/billing/detail/invoice_pdf_options_dialog.h"
#include "presentation/features/billing/detail/invoice_plan_rules.h"
#include "presentation/features/billing/detail/payment_plan_editor_dialog.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject planInstallmentJson(const QString& id, int number, double amount, const char* status,
                                const QJsonValue& paymentId = QJsonValue::Null) {
    return QJsonObject{{"id", id},
                       {"payment_plan_id", "plan-9"},
                       {"invoice_id", "9"},
                       {"installment_number", number},
                       {"due_date", QStringLiteral("2026-0%1-15T12:00:00Z").arg(number + 3)},
                       {"amount", amount},
                       {"status", status},
                       {"payment_id", paymentId},
                       {"created_at", "2026-03-01T12:00:00Z"},
                       {"updated_at", "2026-03-01T12:00:00Z"}};
}

QJsonObject planJson(const char* status, int total, const QJsonArray& installments) {
    return QJsonObject{{"id", "plan-9"},
                       {"invoice_id", "9"},
                       {"total_installments", total},
                       {"installment_amount", 100},
                       {"frequency", "monthly"},
                       {"start_date", "2026-03-01T12:00:00Z"},
                       {"status", status},
                       {"installments", installments},
                       {"created_at", "2026-03-01T12:00:00Z"},
                       {"updated_at", "2026-03-01T12:00:00Z"}};
}

Installment planInstallment(double amount, InstallmentStatus status, std::optional<QString> paymentId = {}) {
    Installment installment;
    installment.id = QStringLiteral("i1");
    installment.installmentNumber = 1;
    installment.amount = amount;
    installment.status = status;
    installment.paymentId = std::move(paymentId);
    return installment;
}

Payment planPayment(const QString& id, PaymentStatus status, double amount = 50,
                    bool appliedDeposit = false) {
    Payment payment;
    payment.id = id;
    payment.status = status;
    payment.amount = amount;
    payment.isAppliedDeposit = appliedDeposit;
    return payment;
}

TEST(InvoicePlanRulesTest, TheSheetOffersWhatTheInstalmentAllows) {
    struct Case {
        Installment installment;
        bool linkable;
        bool quickBooks;
        QStringList entries;
    };
    const std::vector<Case> cases = {
        {planInstallment(100, InstallmentStatus::paid, QStringLiteral("gone")),
         true,
         true,
         {"paid", "unlink"}},
        {planInstallment(100, InstallmentStatus::pending), false, false, {"pay", "edit", "send"}},
        {planInstallment(100, InstallmentStatus::overdue),
         true,
         true,
         {"pay", "link", "link_qb", "edit", "send"}},
        {planInstallment(0.004, InstallmentStatus::pending), false, false, {"pay", "edit", "send", "delete"}},
        {planInstallment(-0.004, InstallmentStatus::pending),
         false,
         false,
         {"pay", "edit", "send", "delete"}},
        {planInstallment(0.01, InstallmentStatus::pending), false, false, {"pay", "edit", "send"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(invoice_plan::sheetEntries(c.installment, c.linkable, c.quickBooks), c.entries)
            << c.installment.amount;
    }
    // Changing the plan needs its own right, recording the instalment's payment the right to take payments.
    const auto recorder = [](const QString& permission) { return permission == u"payments.create"; };
    EXPECT_EQ(
        invoice_plan::sheetEntries(planInstallment(0, InstallmentStatus::pending), true, true, recorder),
        (QStringList{"pay", "send"}));
    EXPECT_EQ(invoice_plan::sheetEntries(planInstallment(5, InstallmentStatus::paid, QStringLiteral("p1")),
                                         true, true, recorder),
              QStringList{"paid"});
    const auto planner = [](const QString& permission) { return permission == u"payments.manage_plans"; };
    EXPECT_EQ(
        invoice_plan::sheetEntries(planInstallment(5, InstallmentStatus::overdue), true, false, planner),
        (QStringList{"link", "edit", "send"}));
}

TEST(InvoicePlanRulesTest, APaymentLinkedAnywhereInThePlanIsNotOfferedAgain) {
    PaymentPlan plan;
    plan.installments = {planInstallment(50, InstallmentStatus::paid, QStringLiteral("p1")),
                         planInstallment(50, InstallmentStatus::pending)};
    const QList<Payment> payments{
        planPayment("p1", PaymentStatus::completed), planPayment("p2", PaymentStatus::pending),
        planPayment("p3", PaymentStatus::completed, 20),
        planPayment("p3", PaymentStatus::completed, 30, true), planPayment("p4", PaymentStatus::refunded)};
    const QList<Payment> linkable = invoice_plan::linkablePayments(plan, payments);
    ASSERT_EQ(linkable.size(), 1);
    EXPECT_EQ(linkable[0].id, QStringLiteral("p3"));
    EXPECT_DOUBLE_EQ(linkable[0].amount, 30) << "a later payment with the same id stands for it";
    EXPECT_DOUBLE_EQ(invoice_plan::appliedDepositTotal(payments), 30);
    EXPECT_EQ(invoice_plan::settlingPayment(plan.installments[0], payments)->id, QStringLiteral("p1"));
    EXPECT_FALSE(invoice_plan::settlingPayment(plan.installments[1], payments));
    plan.installments[0].paymentId = QStringLiteral("elsewhere");
    EXPECT_FALSE(invoice_plan::settlingPayment(plan.installments[0], payments))
        << "a payment the invoice's list lacks gives no \"Paid via\" line";
}

TEST(InvoicePlanRulesTest, RemindersAndMonthSteps) {
    struct Channels {
        const char* answer;
        QString word;
    };
    for (const Channels& c : {Channels{R"({"email_sent": true, "sms_sent": true})", "Email & SMS"},
                              Channels{R"({"email_sent": false, "sms_sent": true})", "SMS"},
                              Channels{R"({"email_sent": true})", "Email"},
                              Channels{R"({"email_sent": false, "sms_sent": false})", "Email"},
                              Channels{R"({})", "Email"}, Channels{R"([])", "Email"}}) {
        EXPECT_EQ(invoice_plan::reminderChannels(Json::parse(c.answer)), c.word) << c.answer;
    }
    EXPECT_EQ(invoice_plan::nextMonthSameDay(QDate(2026, 1, 31)), QDate(2026, 3, 3));
    EXPECT_EQ(invoice_plan::nextMonthSameDay(QDate(2028, 1, 31)), QDate(2028, 3, 2));
    EXPECT_EQ(invoice_plan::nextMonthSameDay(QDate(2026, 12, 15)), QDate(2027, 1, 15));
}

TEST(InvoicePlanRulesTest, TheEditorSavesOnlyWhatAddsUpToTheUnpaidRest) {
    const PaymentPlan plan = PaymentPlan::fromJson(
        Json::parse(QJsonDocument(planJson("active", 3,
                                           {planInstallmentJson("i1", 1, 80, "paid", "p1"),
                                            planInstallmentJson("i2", 2, 100, "pending"),
                                            planInstallmentJson("i3", 3, 100, "overdue")}))
                        .toJson()
                        .toStdString()));
    PaymentPlanEditorRows rows(plan, QStringLiteral("USD"));
    ASSERT_EQ(rows.rows().size(), 2u) << "paid instalments are left out";
    EXPECT_DOUBLE_EQ(rows.target(), 200);
    EXPECT_TRUE(rows.balanced());
    rows.setAmountText(0, QStringLiteral("150.00"));
    EXPECT_DOUBLE_EQ(rows.remainder(), -50);
    EXPECT_FALSE(rows.balanced());
    rows.setAmountText(0, QStringLiteral("50.00"));
    EXPECT_DOUBLE_EQ(rows.remainder(), 50);
    rows.add();
    EXPECT_EQ(rows.rows().back().dueDate, invoice_plan::nextMonthSameDay(rows.rows()[1].dueDate));
    rows.setAmountText(2, QStringLiteral("50.00"));
    EXPECT_TRUE(rows.balanced());
    const Json entries = rows.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["id"], "i2");
    EXPECT_DOUBLE_EQ(entries[0]["amount"].get<double>(), 50);
    EXPECT_EQ(entries[1]["due_date"], "2026-06-15");
    EXPECT_FALSE(entries[2].contains("id")) << "a row added in the editor has no id";
    rows.remove(2);
    rows.remove(1);
    EXPECT_FALSE(rows.mayRemove());
    rows.remove(0);
    EXPECT_EQ(rows.rows().size(), 1u) << "the last row stays";
}

TEST(InvoicePlanRulesTest, TheEditorDialogEnablesSaveOnlyWhenBalanced) {
    const PaymentPlan plan = PaymentPlan::fromJson(
        Json::parse(QJsonDocument(planJson("active", 2,
                                           {planInstallmentJson("i2", 1, 100, "pending"),
                                            planInstallmentJson("i3", 2, 100, "pending")}))
                        .toJson()
                        .toStdString()));
    auto rows = std::make_shared<PaymentPlanEditorRows>(plan, QStringLiteral("USD"));
    PaymentPlanEditorDialog dialog(rows, QStringLiteral("USD"));
    EXPECT_TRUE(dialog.saveButton()->isEnabled());
    dialog.setAmount(0, QStringLiteral("5000"));
    EXPECT_FALSE(dialog.saveButton()->isEnabled());
    EXPECT_TRUE(dialog.remainderLabel()->text().contains(QStringLiteral("50.00")));
    dialog.addRow();
    dialog.setAmount(2, QStringLiteral("5000"));
    EXPECT_TRUE(dialog.saveButton()->isEnabled());
    EXPECT_EQ(rows->rows().size(), 3u);
}

TEST(InstallmentReminderDialogTest, SendHandsBackTrimmedTextsAndKeepsTheSmsText) {
    InstallmentReminderDialog dialog({QStringLiteral("Ana"), QStringLiteral("ana@mail.test"), QString()});
    EXPECT_EQ(dialog.emailField()->text(), QStringLiteral("ana@mail.test"));
    EXPECT_FALSE(dialog.smsField()->isVisibleTo(&dialog));
    InstallmentReminder reminder = dialog.reminder();
    EXPECT_FALSE(reminder.customMessage) << "an empty message is none";
    EXPECT_FALSE(reminder.sendSms);
    dialog.emailField()->setText(QStringLiteral("  bo@mail.test "));
    dialog.messageField()->setText(QStringLiteral("  See you soon  "));
    dialog.smsSwitch()->setChecked(true);
    EXPECT_TRUE(dialog.smsField()->isVisibleTo(&dialog));
    dialog.smsField()->setText(QStringLiteral(" Pay today "));
    dialog.smsSwitch()->setChecked(false);
    reminder = dialog.reminder();
    EXPECT_EQ(reminder.email, QStringLiteral("bo@mail.test"));
    EXPECT_EQ(reminder.customMessage, QStringLiteral("See you soon"));
    EXPECT_FALSE(reminder.sendSms);
    EXPECT_EQ(reminder.smsMessage, QStringLiteral("Pay today"));
    dialog.smsField()->setText(QString(400, QLatin1Char('x')));
    EXPECT_EQ(dialog.smsField()->text().size(), 320) << "a text message carries at most 320 characters";
}

TEST(InvoicePdfOptionsDialogTest, OffersOnlyWhatTheInvoiceHasAndTagsTheCompanyDefault) {
    InvoicePdfOptionsDialog bare(
        {false, false, true, QStringLiteral("total_only"), QStringLiteral("detailed")});
    EXPECT_EQ(bare.drawingBox(), nullptr);
    EXPECT_EQ(bare.attachmentsBox(), nullptr);
    EXPECT_EQ(bare.choices().pricingMode, QStringLiteral("total_only"));
    auto* detailed = bare.findChild<QRadioButton*>(QStringLiteral("invoicePdfPricing_detailed"));
    ASSERT_TRUE(detailed);
    EXPECT_TRUE(detailed->text().endsWith(QStringLiteral("(Default)"))) << detailed->text().toStdString();
    InvoicePdfOptionsDialog full({true, true, false, QStringLiteral("detailed"), QStringLiteral("detailed")});
    ASSERT_TRUE(full.drawingBox() && full.attachmentsBox());
    EXPECT_FALSE(full.drawingBox()->isChecked());
    full.attachmentsBox()->setChecked(true);
    full.choosePricing(QStringLiteral("per_area"));
    const InvoicePdfChoices choices = full.choices();
    EXPECT_TRUE(choices.includeAttachments);
    EXPECT_FALSE(choices.includeDrawing);
    EXPECT_EQ(choices.pricingMode, QStringLiteral("per_area"));
}

class InstallmentActionsTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        serveInvoice("active");
        backend->on("GET", "/api/v1/invoices/9/payments",
                    Answer::json(
                        QJsonObject{{"data", QJsonArray{test::paymentJson("p1"), test::paymentJson("p2")}}}));
        services.hooks.push = [this](const QString& location, std::function<void()> onClosed) {
            pushed << location;
            closers << onClosed;
        };
        services.pickRecordedPayment =
            [this](QWidget*, QList<Payment> linkable) -> QCoro::Task<std::optional<Payment>> {
            offered = linkable;
            if (linkable.isEmpty()) co_return std::nullopt;
            co_return linkable.front();
        };
        services.askInstallmentChange =
            [this](QWidget*, Installment, QString) -> QCoro::Task<std::optional<std::pair<double, QDate>>> {
            co_return change;
        };
        services.askReminder =
            [this](QWidget*,
                   InstallmentReminderSetup setup) -> QCoro::Task<std::optional<InstallmentReminder>> {
            reminderSetup = setup;
            co_return reminder;
        };
        services.confirmDelete = [](QWidget*, QString, QString) -> QCoro::Task<bool> { co_return true; };
        host.resize(600, 400);
        actions = std::make_unique<InstallmentActions>(*container, &host, QStringLiteral("9"), services);
        // The invoice page keeps both watched while it is open.
        keep.push_back(std::make_unique<state::ProviderSubscription>(
            container->listen(invoiceProvider(QStringLiteral("9")), [](const auto&) {})));
        keep.push_back(std::make_unique<state::ProviderSubscription>(
            container->listen(invoicePaymentsProvider(QStringLiteral("9")), [](const auto&) {})));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return container->read(invoiceProvider(QStringLiteral("9"))).hasValue() &&
                       container->read(invoicePaymentsProvider(QStringLiteral("9"))).hasValue();
            },
            5000));
    }
    void TearDown() override {
        for (auto& subscription : keep) subscription->close();
        keep.clear();
        CrmStateTest::TearDown();
    }
    void serveInvoice(const char* planStatus) {
        backend->on(
            "GET", "/api/v1/invoices/9",
            Answer::json(QJsonObject{
                {"data",
                 test::invoiceJson(
                     "9", {{"client_name", "Ana"},
                           {"client_email", "ana@mail.test"},
                           {"payment_plan", planJson(planStatus, 6,
                                                     {planInstallmentJson("i1", 1, 50, "paid", "p1"),
                                                      planInstallmentJson("i2", 2, 50, "pending"),
                                                      planInstallmentJson("i3", 3, 0, "pending"),
                                                      planInstallmentJson("i4", 4, 0, "paid", "p9")})}})}}));
    }
    Installment installment(const QString& id) {
        const auto held = container->read(invoiceProvider(QStringLiteral("9")));
        const Invoice* invoice = held.valueOrNull();
        if (!invoice || !invoice->paymentPlan) return {};
        for (const Installment& row : invoice->paymentPlan->installments)
            if (row.id == id) return row;
        return {};
    }
    std::shared_ptr<const QList<Payment>> payments() {
        (void)QTest::qWaitFor(
            [&] { return container->read(invoicePaymentsProvider(QStringLiteral("9"))).hasValue(); }, 5000);
        const auto held = container->read(invoicePaymentsProvider(QStringLiteral("9")));
        return std::make_shared<const QList<Payment>>(held.valueOrNull() ? *held.valueOrNull()
                                                                         : QList<Payment>());
    }
    void run(const char* entry, const QString& id) {
        QCoro::waitFor([](InstallmentActions& target, QString value, Installment row,
                          std::shared_ptr<const QList<Payment>> list) -> QCoro::Task<> {
            try {
                co_await target.run(value, row, list, true);
            } catch (...) {
            }
        }(*actions, QString::fromLatin1(entry), installment(id), payments()));
    }
    QJsonObject lastBody(const QByteArray& method, const QString& path) {
        return QJsonDocument::fromJson(lastTo(method, path).body).object();
    }

    std::vector<std::unique_ptr<state::ProviderSubscription>> keep;
    InstallmentActionServices services;
    QWidget host;
    std::unique_ptr<InstallmentActions> actions;
    QStringList pushed;
    QList<std::function<void()>> closers;
    QList<Payment> offered;
    std::optional<std::pair<double, QDate>> change;
    InstallmentReminderSetup reminderSetup;
    std::optional<InstallmentReminder> reminder;
};

TEST_F(InstallmentActionsTest, PayOpensThePaymentPageForTheInstalmentAndRereadsAfterIt) {
    run("pay", QStringLiteral("i2"));
    ASSERT_EQ(pushed, QStringList{QStringLiteral("/payment/9?installmentId=i2")});
    const int reads = requestCount("GET", "/api/v1/invoices/9");
    closers.front()();
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/invoices/9") > reads; }, 5000));
}

TEST_F(InstallmentActionsTest, LinkingOffersOnlyFreePaymentsAndUnlinkingSendsTheDelete) {
    backend->on("POST", "/api/v1/installments/i2/link-payment",
                Answer::json(QJsonObject{{"data", planInstallmentJson("i2", 2, 50, "paid", "p2")}}));
    const int paymentReads = requestCount("GET", "/api/v1/invoices/9/payments");
    run("link", QStringLiteral("i2"));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].id, QStringLiteral("p2"));
    EXPECT_EQ(lastBody("POST", "/api/v1/installments/i2/link-payment"), (QJsonObject{{"payment_id", "p2"}}));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            container->read(invoicePaymentsProvider(QStringLiteral("9")));
            return requestCount("GET", "/api/v1/invoices/9/payments") > paymentReads;
        },
        5000))
        << "the invoice's payments are read again";

    backend->on("DELETE", "/api/v1/installments/i1/link-payment",
                Answer::json(QJsonObject{{"message", "no"}}, 422));
    const int invoiceReads = requestCount("GET", "/api/v1/invoices/9");
    run("unlink", QStringLiteral("i1"));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/installments/i1/link-payment"), 1);
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices/9"), invoiceReads) << "a refused unlink reloads nothing";
}

TEST_F(InstallmentActionsTest, EditSendsTheNewAmountAndDayOnlyWhenAsked) {
    run("edit", QStringLiteral("i2"));
    EXPECT_EQ(requestCount("PUT", "/api/v1/installments/i2"), 0) << "a cancelled dialog sends nothing";
    change = std::make_pair(75.5, QDate(2026, 7, 1));
    backend->on("PUT", "/api/v1/installments/i2",
                Answer::json(QJsonObject{{"data", planInstallmentJson("i2", 2, 75.5, "pending")}}));
    run("edit", QStringLiteral("i2"));
    EXPECT_EQ(lastBody("PUT", "/api/v1/installments/i2"),
              (QJsonObject{{"amount", 75.5}, {"due_date", "2026-07-01"}}));
}

TEST_F(InstallmentActionsTest, AReminderGoesToTheClientWithWhatWasTyped) {
    reminder =
        InstallmentReminder{QStringLiteral("bo@mail.test"), QStringLiteral("Thanks"), true, std::nullopt};
    backend->on("POST", "/api/v1/installments/i2/send",
                Answer::json(QJsonObject{{"data", QJsonObject{{"email_sent", true}, {"sms_sent", true}}}}));
    run("send", QStringLiteral("i2"));
    EXPECT_EQ(reminderSetup.email, QStringLiteral("ana@mail.test"));
    EXPECT_EQ(reminderSetup.clientName, QStringLiteral("Ana"));
    EXPECT_EQ(lastBody("POST", "/api/v1/installments/i2/send"),
              (QJsonObject{{"email", "bo@mail.test"}, {"custom_message", "Thanks"}, {"send_sms", true}}));
}

TEST_F(InstallmentActionsTest, AZeroInstalmentIsRemovedAfterAsking) {
    backend->on("DELETE", "/api/v1/installments/i3", Answer::empty(204));
    run("delete", QStringLiteral("i3"));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/installments/i3"), 1);
}

TEST_F(InstallmentActionsTest, TheCardShowsStateCountsAndThePencilOnlyWhileEditable) {
    struct Case {
        const char* status;
        bool pencil;
        QString chip;
    };
    for (const Case& c : {Case{"active", true, "Active"}, Case{"cancelled", false, "Cancelled"},
                          Case{"completed", false, "Completed"}}) {
        serveInvoice(c.status);
        const int reads = requestCount("GET", "/api/v1/invoices/9");
        container->invalidate(invoiceProvider(QStringLiteral("9")));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return requestCount("GET", "/api/v1/invoices/9") > reads &&
                       !container->read(invoiceProvider(QStringLiteral("9"))).isLoading();
            },
            5000));
        const auto held = container->read(invoiceProvider(QStringLiteral("9")));
        const Invoice invoice = *held.valueOrNull();
        std::unique_ptr<QWidget> card(invoicePlanCard(invoice, payments(), true, actions.get()));
        EXPECT_EQ(card->findChild<QToolButton*>(QStringLiteral("planEditButton")) != nullptr, c.pencil)
            << c.status;
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("planStatusChip"))->text(), c.chip);
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("planSummaryLine"))->text(),
                  QStringLiteral("Monthly · 2/6 Paid"))
            << "the total comes from the plan, not from the rows listed";
        const auto viaLines = card->findChildren<QLabel*>(QStringLiteral("planPaidVia"));
        EXPECT_EQ(viaLines.size(), 1) << "p9 is not among the invoice's payments";
    }
    const auto heldInvoice = container->read(invoiceProvider(QStringLiteral("9")));
    const Invoice invoice = *heldInvoice.valueOrNull();
    std::unique_ptr<QWidget> hidden(invoicePlanCard(invoice, nullptr, false, actions.get()));
    EXPECT_TRUE(hidden->findChildren<QLabel*>(QStringLiteral("planPaidVia")).isEmpty())
        << "no \"Paid via\" while the payments are not loaded";
    bool masked = false;
    for (QLabel* label : hidden->findChildren<QLabel*>()) masked = masked || label->text() == u"***";
    EXPECT_TRUE(masked);
}

// Pictures of the invoice page with its plan, an instalment's sheet, the plan editor, the reminder and the
// narrow PDF options, in English and Portuguese; only when HM_SCREENSHOT_DIR names a folder to write them to.
TEST_F(InstallmentActionsTest, Screenshots) {
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
    backend->on("GET", "/api/v1/invoices/9/payments",
                Answer::json(QJsonObject{{"data", QJsonArray{[] {
                                                                 QJsonObject paid = test::paymentJson("p1");
                                                                 paid.insert("payment_method",
                                                                             "Bank transfer");
                                                                 return paid;
                                                             }(),
                                                             test::paymentJson("p2")}}}));
    container->invalidate(invoicePaymentsProvider(QStringLiteral("9")));
    // With a job, the page also shows the communication history.
    backend->on(
        "GET", "/api/v1/invoices/9",
        Answer::json(QJsonObject{
            {"data", test::invoiceJson(
                         "9", {{"client_name", "Ana"},
                               {"client_email", "ana@mail.test"},
                               {"project_id", "15"},
                               {"payment_plan", planJson("active", 4,
                                                         {planInstallmentJson("i1", 1, 50, "paid", "p1"),
                                                          planInstallmentJson("i2", 2, 50, "overdue"),
                                                          planInstallmentJson("i3", 3, 0, "pending")})}})}}));
    backend->on(
        "GET", "/api/v1/email-logs",
        Answer::json(QJsonObject{
            {"data", QJsonArray{QJsonObject{{"id", "e1"},
                                            {"company_id", "co1"},
                                            {"project_id", "15"},
                                            {"type", "invoice"},
                                            {"status", "failed"},
                                            {"recipient_email",
                                             "accounts.payable.department@riverside-property-group.test"},
                                            {"subject", "Invoice INV-9 from Hollowmere Pools"},
                                            {"resendable", true},
                                            {"error_message", "Mailbox full"},
                                            {"sent_at", "2026-03-02T14:05:00Z"},
                                            {"created_at", "2026-03-02T14:04:00Z"}},
                                QJsonObject{{"id", "e2"},
                                            {"company_id", "co1"},
                                            {"project_id", "15"},
                                            {"type", "invoice"},
                                            {"status", "opened"},
                                            {"recipient_email", "ana@mail.test"},
                                            {"subject", "Invoice INV-9"},
                                            {"resendable", false},
                                            {"sent_at", "2026-03-01T14:05:00Z"},
                                            {"created_at", "2026-03-01T14:04:00Z"}}}}}));
    backend->on(
        "GET", "/api/v1/sms-logs",
        Answer::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "s1"},
                                                                 {"company_id", "co1"},
                                                                 {"project_id", "15"},
                                                                 {"type", "invoice"},
                                                                 {"status", "delivered"},
                                                                 {"recipient_phone", "(512) 555-7800"},
                                                                 {"message", "Your invoice is ready"},
                                                                 {"sent_at", "2026-03-03T16:20:00Z"},
                                                                 {"created_at", "2026-03-03T16:20:00Z"}}}}}));
    container->invalidate(invoiceProvider(QStringLiteral("9")));
    for (const char* language : {"en", "pt"}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(language)));
        const QString suffix = QStringLiteral("-") + QString::fromLatin1(language) + QStringLiteral(".png");
        InvoiceDetailServices detailServices;
        detailServices.hooks.push = [](const QString&, std::function<void()>) {};
        detailServices.hooks.may = [](const QString&) { return true; };
        for (const int width : {1200, 760}) {
            InvoiceDetailScreen screen(*container, QStringLiteral("9"), false, detailServices);
            screen.resize(width, width > 900 ? 1500 : 2300);
            screen.show();
            EXPECT_TRUE(QTest::qWaitFor([&] { return screen.actionBar() != nullptr; }, 5000));
            QTest::qWait(300);
            screen.grab().save(dir + QStringLiteral("/invoice-plan-") + QString::number(width) + suffix);
        }
        const PaymentPlan plan =
            container->read(invoiceProvider(QStringLiteral("9"))).valueOrNull()->paymentPlan.value();
        auto rows = std::make_shared<PaymentPlanEditorRows>(plan, QStringLiteral("USD"));
        {
            PaymentPlanEditorDialog editor(rows, QStringLiteral("USD"));
            editor.setAmount(0, QStringLiteral("2500"));
            editor.show();
            QTest::qWait(100);
            editor.grab().save(dir + QStringLiteral("/plan-editor") + suffix);
        }
        {
            InstallmentReminderDialog reminderDialog(
                {QStringLiteral("Ana Souza"), QStringLiteral("ana@mail.test"),
                 QStringLiteral("Installment 2 · $50.00 · Jun 15, 2026")});
            reminderDialog.smsSwitch()->setChecked(true);
            reminderDialog.show();
            QTest::qWait(100);
            reminderDialog.grab().save(dir + QStringLiteral("/plan-reminder") + suffix);
        }
        {
            InvoicePdfOptionsDialog options(
                {true, true, true, QStringLiteral("detailed"), QStringLiteral("detailed")});
            options.show();
            QTest::qWait(100);
            options.grab().save(dir + QStringLiteral("/invoice-pdf-options") + suffix);
        }
    }
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
}

}  // namespace
}  // namespace hm
