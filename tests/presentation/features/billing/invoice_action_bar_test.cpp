#include "presentation/features/billing/detail/invoice_action_bar.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "presentation/features/communication/email_cc_field.h"
#include "presentation/features/communication/email_recipients_editor.h"

#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "presentation/features/billing/detail/send_invoice_dialog.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

Invoice actionInvoice(const char* extra) {
    Json json = Json::parse(R"({"id": "9", "company_id": "1", "invoice_number": "INV-9",
        "issue_date": "2026-02-01T12:00:00Z", "due_date": "2026-03-03T12:00:00Z", "total": 100, "currency": "USD",
        "created_at": "2026-02-01T12:00:00Z", "updated_at": "2026-02-01T12:00:00Z"})");
    json.update(Json::parse(extra));
    return Invoice::fromJson(json);
}

TEST(InvoiceActionBarTest, StepsFollowTheStatus) {
    struct Case {
        const char* invoice;
        bool quickBooks;
        QString main;
        QStringList menu;
    };
    const QString plan = QStringLiteral("plan");
    const std::vector<Case> cases = {
        {R"({"status": "draft"})", false, QStringLiteral("send"), {QStringLiteral("activate")}},
        {R"({"status": "draft"})",
         true,
         QStringLiteral("send"),
         {QStringLiteral("activate"), QStringLiteral("qb")}},
        {R"({"status": "sent"})", false, QStringLiteral("pay"), {QStringLiteral("resend"), plan}},
        {R"({"status": "overdue", "payment_url": "https://pay.test/1"})",
         false,
         QStringLiteral("pay"),
         {QStringLiteral("open"), QStringLiteral("copy"), QStringLiteral("resend"), plan}},
        {R"({"status": "partially_paid", "payment_plan": {"id": "p", "invoice_id": "9", "status": "active", "total_installments": 2, "installment_amount": 50, "frequency": "monthly", "installments": [],
            "start_date": "2026-02-01T12:00:00Z", "created_at": "2026-02-01T12:00:00Z",
            "updated_at": "2026-02-01T12:00:00Z"}})",
         false,
         QStringLiteral("pay"),
         {QStringLiteral("resend")}},
        {R"({"status": "sent", "payment_plan": {"id": "p", "invoice_id": "9", "status": "cancelled", "total_installments": 2, "installment_amount": 50, "frequency": "monthly", "installments": [],
            "start_date": "2026-02-01T12:00:00Z", "created_at": "2026-02-01T12:00:00Z",
            "updated_at": "2026-02-01T12:00:00Z"}})",
         false,
         QStringLiteral("pay"),
         {QStringLiteral("resend"), plan}},
        {R"({"status": "paid"})", true, QStringLiteral("qb"), {}},
        {R"({"status": "paid", "quickbooks_sync_status": "synced"})", true, QString(), {}},
        {R"({"status": "paid"})", false, QString(), {}},
        {R"({"status": "cancelled", "quickbooks_sync_status": "failed"})", false, QStringLiteral("qb"), {}},
    };
    for (const Case& c : cases) {
        const Invoice invoice = actionInvoice(c.invoice);
        EXPECT_EQ(InvoiceActionBar::mainStep(invoice, c.quickBooks), c.main) << c.invoice;
        EXPECT_EQ(InvoiceActionBar::menuSteps(invoice, c.quickBooks), c.menu) << c.invoice;
    }
}

TEST(InvoiceActionBarTest, TextingTheLinkNeedsAnOpenInvoiceAndTheRight) {
    struct Case {
        const char* invoice;
        bool allowed;
        bool offered;
    };
    for (const Case& c :
         {Case{R"({"status": "sent"})", true, true}, Case{R"({"status": "overdue"})", true, true},
          Case{R"({"status": "partially_paid"})", true, true}, Case{R"({"status": "sent"})", false, false},
          Case{R"({"status": "draft"})", true, false}, Case{R"({"status": "paid"})", true, false}}) {
        const QStringList steps = InvoiceActionBar::menuSteps(actionInvoice(c.invoice), false, c.allowed);
        EXPECT_EQ(steps.contains(QStringLiteral("text")), c.offered) << c.invoice << c.allowed;
    }
    const QStringList open = InvoiceActionBar::menuSteps(
        actionInvoice(R"({"status": "sent", "payment_url": "https://pay.test/1"})"), false, true);
    EXPECT_EQ(open, (QStringList{"open", "copy", "text", "resend", "plan"}));
}

TEST(InvoiceActionBarTest, ASendInFlightDisablesTheButtonAndAnEmptyBarHides) {
    QStringList ran;
    InvoiceActionBar draft(actionInvoice(R"({"status": "draft"})"),
                           {.quickBooksKnown = false, .run = [&ran](const QString& value) { ran << value; }});
    ASSERT_NE(draft.mainButton(), nullptr);
    draft.mainButton()->click();
    EXPECT_EQ(ran, QStringList{QStringLiteral("send")});
    draft.setBusy(QStringLiteral("send"), true);
    EXPECT_FALSE(draft.mainButton()->isEnabled());
    draft.setBusy(QStringLiteral("send"), false);
    EXPECT_TRUE(draft.mainButton()->isEnabled());

    InvoiceActionBar paid(actionInvoice(R"({"status": "paid", "quickbooks_sync_status": "synced"})"), {});
    EXPECT_TRUE(paid.isHidden());
}

TEST(SendInvoiceDialogTest, SendNeedsAUsableAddressAndTrimsWhatItReturns) {
    struct Case {
        const char* address;
        bool sendable;
    };
    for (const Case c : {Case{"ana@mail.test", true}, Case{"  ana@mail.test ", true}, Case{"", false},
                         Case{"   ", false}, Case{"ana@mail", false}, Case{"ana.mail.test", false}}) {
        EXPECT_EQ(SendInvoiceDialog::isSendableAddress(QString::fromLatin1(c.address)), c.sendable)
            << c.address;
    }
    SendInvoiceSetup setup;
    setup.clientName = QStringLiteral("Ana");
    setup.invoiceId = QStringLiteral("9");
    SendInvoiceDialog dialog(setup);
    EXPECT_FALSE(dialog.sendButton()->isEnabled());
    dialog.toField()->setText(QStringLiteral(" ana@mail.test "));
    EXPECT_TRUE(dialog.sendButton()->isEnabled());
    // The first copy goes in the single input; further ones in the chip editor that replaces it.
    ASSERT_TRUE(dialog.ccField()->input());
    dialog.ccField()->input()->setText(QStringLiteral("bo@mail.test"));
    dialog.ccField()->addTyped();
    ASSERT_TRUE(dialog.ccField()->editor());
    for (const char* typed : {" ", "cy@mail.test"}) {
        dialog.ccField()->editor()->input()->setText(QString::fromLatin1(typed));
        dialog.ccField()->editor()->add(false);
    }
    const SendInvoiceResult result = dialog.result();
    EXPECT_EQ(result.email, QStringLiteral("ana@mail.test"));
    EXPECT_EQ(result.cc, (QStringList{QStringLiteral("bo@mail.test"), QStringLiteral("cy@mail.test")}));
    EXPECT_FALSE(result.customMessage.has_value()) << "an empty message is none";
    EXPECT_TRUE(result.sendBody->empty());
}

}  // namespace
}  // namespace hm
