#include "presentation/features/billing/detail/send_invoice_dialog.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <stdexcept>

#include "data/json/json.h"
#include "presentation/common/web/html_preview_widget.h"
#include "presentation/features/communication/contact_pick_list.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

struct PreviewCalls {
    QStringList messages;
    bool fail = false;
    Json answer;
};

SendInvoiceSetup sendSetup(std::shared_ptr<PreviewCalls> calls, QList<DocumentTemplate> templates = {}) {
    SendInvoiceSetup setup;
    setup.clientName = QStringLiteral("Ana");
    setup.invoiceId = QStringLiteral("9");
    setup.invoiceNumber = QStringLiteral("INV-9");
    setup.templates = std::move(templates);
    setup.loadEmailPreview = [calls](QString message) -> QCoro::Task<Json> {
        calls->messages << message;
        if (calls->fail) throw std::runtime_error("preview refused");
        co_return calls->answer;
    };
    setup.buildPdf = [](Json) -> QCoro::Task<std::optional<QByteArray>> { co_return std::nullopt; };
    return setup;
}

DocumentTemplate sendTemplate(const char* id, const char* name, const char* group,
                              const char* title = nullptr) {
    DocumentTemplate documentTemplate;
    documentTemplate.id = QString::fromLatin1(id);
    documentTemplate.docType = QStringLiteral("invoice");
    documentTemplate.name = QString::fromLatin1(name);
    documentTemplate.settings.presetGroup = QString::fromLatin1(group);
    documentTemplate.settings.defaultPricingMode = QStringLiteral("detailed");
    if (title) documentTemplate.settings.documentTitle = QString::fromLatin1(title);
    return documentTemplate;
}

void leaveMessageField(SendInvoiceDialog& dialog) {
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(dialog.messageField(), &out);
}

TEST(SendInvoiceDialogTest, EmailPreviewFillsAnEmptyToAndOffersTheContactsWithAnAddress) {
    auto calls = std::make_shared<PreviewCalls>();
    calls->answer = Json::parse(R"({"data": {"subject": "Invoice <INV-9>", "html": "<p>Hello</p>",
        "contacts": [{"email": "", "name": "No address"}, "not a map",
                     {"email": "li@mail.test", "name": "Li", "contact_type_label": "Billing"},
                     {"email": "Bo@mail.test", "name": "Bo"}]}})");
    SendInvoiceDialog dialog(sendSetup(calls));
    dialog.show();
    ASSERT_TRUE(test::waitUntil([&] { return dialog.emailPreview()->html().has_value(); }));
    EXPECT_EQ(calls->messages, QStringList{QString()});
    EXPECT_EQ(dialog.emailPreview()->html(), QStringLiteral("<p>Hello</p>"));
    EXPECT_TRUE(dialog.subjectLabel()->text().contains(QStringLiteral("Invoice &lt;INV-9&gt;")))
        << "the subject is shown as text, never as markup";
    EXPECT_EQ(dialog.toField()->text(), QStringLiteral("li@mail.test"));
    EXPECT_TRUE(dialog.sendButton()->isEnabled());
    ASSERT_TRUE(dialog.contactList());
    const auto rows = dialog.contactList()->rowButtons();
    ASSERT_EQ(rows.size(), 2) << "contacts without an address are left out";

    // Cc then To on the same contact: the address moves from the copies to the recipient.
    ASSERT_TRUE(test::waitUntil([&] { return rows[1].second->isVisible(); }));
    ASSERT_TRUE(test::click(rows[1].second));
    EXPECT_EQ(dialog.result().cc, QStringList{QStringLiteral("Bo@mail.test")});
    ASSERT_TRUE(test::waitUntil([&] {
        const auto now = dialog.contactList()->rowButtons();
        return now.size() == 2 && now[1].first->isVisible();
    }));
    ASSERT_TRUE(test::click(dialog.contactList()->rowButtons()[1].first));
    const SendInvoiceResult result = dialog.result();
    EXPECT_EQ(result.email, QStringLiteral("Bo@mail.test"));
    EXPECT_TRUE(result.cc.isEmpty());
}

TEST(SendInvoiceDialogTest, AFailedPreviewIsAskedAgainOnlyAfterTheMessageChanges) {
    auto calls = std::make_shared<PreviewCalls>();
    calls->fail = true;
    SendInvoiceSetup setup = sendSetup(calls);
    setup.clientEmail = QStringLiteral("ana@mail.test");
    SendInvoiceDialog dialog(setup);
    ASSERT_TRUE(test::waitUntil([&] { return dialog.previewFailed(); }));
    QCoro::waitFor(dialog.loadPreview());
    EXPECT_EQ(calls->messages.size(), 1) << "a failure is not retried by itself";
    EXPECT_FALSE(dialog.emailPreview()->html().has_value());
    EXPECT_EQ(dialog.toField()->text(), QStringLiteral("ana@mail.test"));

    calls->fail = false;
    calls->answer = Json::parse(R"({"subject": "Invoice INV-9", "html": "<p>Thanks</p>"})");
    dialog.messageField()->setPlainText(QStringLiteral("  See you soon  "));
    leaveMessageField(dialog);
    ASSERT_TRUE(test::waitUntil([&] { return dialog.emailPreview()->html().has_value(); }));
    EXPECT_EQ(calls->messages, (QStringList{QString(), QStringLiteral("See you soon")}));
    EXPECT_EQ(dialog.emailPreview()->html(), QStringLiteral("<p>Thanks</p>")) << "a bare answer is read too";
    leaveMessageField(dialog);
    EXPECT_EQ(calls->messages.size(), 2) << "leaving the field unchanged asks nothing";
    EXPECT_EQ(dialog.result().customMessage, QStringLiteral("See you soon"));
}

TEST(SendInvoiceDialogTest, TemplatesGoOutAsLayoutsInTheOrderChosenUpToFour) {
    auto calls = std::make_shared<PreviewCalls>();
    calls->answer = Json::object();
    const QList<DocumentTemplate> templates{
        sendTemplate("t1", "Standard", "quote"),     sendTemplate("t2", "Receipt", "agreement", "Receipt"),
        sendTemplate("t3", "Breakdown", "internal"), sendTemplate("t4", "Totals", "quote"),
        sendTemplate("", "Starter", "other"),        sendTemplate("t6", "Extra", "quote")};
    SendInvoiceSetup setup = sendSetup(calls, templates);
    setup.clientEmail = QStringLiteral("ana@mail.test");
    SendInvoiceDialog dialog(setup);
    EXPECT_TRUE(dialog.result().sendBody->empty()) << "no template: the company's default layout";

    for (int index : {1, 4, 2, 0}) dialog.togglePreset(templates[index]);
    EXPECT_EQ(dialog.selectedNames(), (QStringList{QStringLiteral("Receipt"), QStringLiteral("Starter"),
                                                   QStringLiteral("Breakdown"), QStringLiteral("Standard")}));
    EXPECT_EQ(dialog.previewedName(), QStringLiteral("Standard"));
    EXPECT_EQ(dialog.previewTab(), 1);
    ASSERT_TRUE(
        test::waitUntil([&] { return test::findByName<QLabel>(&dialog, "sendInvoiceInternalWarning"); }));
    dialog.togglePreset(templates[5]);
    EXPECT_EQ(dialog.selectedNames().size(), SendInvoiceDialog::maxTemplates) << "a fifth is refused";
    int enabled = 0;
    for (QToolButton* chip : dialog.presetChips()) enabled += chip->isEnabled() ? 1 : 0;
    EXPECT_EQ(enabled, 4) << "only the chosen chips can still be pressed";

    const Json body = dialog.result().sendBody.get();
    ASSERT_EQ(body["pdf_layouts"].size(), 4u);
    EXPECT_EQ(body["pdf_layouts"][0], Json::parse(R"({"pricing_mode": "detailed", "show_quantities": true,
        "show_signature": false, "include_drawing": true, "document_title": "Receipt", "label": "Receipt",
        "template_id": "t2"})"));
    EXPECT_FALSE(body["pdf_layouts"][1].contains("template_id")) << "a starter has no id to send";
    EXPECT_FALSE(body["pdf_layouts"][1].contains("document_title"));

    dialog.togglePreset(templates[0]);
    EXPECT_EQ(dialog.previewedName(), QStringLiteral("Receipt")) << "the first one left is previewed";
    dialog.togglePreset(templates[5]);
    EXPECT_EQ(dialog.result().sendBody.get()["pdf_layouts"][3]["label"], "Extra");
}

}  // namespace
}  // namespace hm
