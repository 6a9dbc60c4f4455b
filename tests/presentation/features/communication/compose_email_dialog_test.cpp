#include "data/state/crm/crm_state_fixture.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "data/state/crm/communication_logs_state.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/web/html_editor_widget.h"
#include "presentation/features/communication/compose_editor_pane.h"
#include "presentation/features/communication/compose_email_dialog.h"
#include "presentation/features/communication/removable_chip.h"
#include "presentation/features/project_files/project_file_picker_dialog.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

class ComposeEmailDialogTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        window.resize(1300, 900);
        window.show();
    }
    ComposeEmailDialog* open(ComposeEmailRequest request) {
        auto* dialog = showComposeEmailDialog(&window, *container, std::move(request));
        dialogs.append(dialog);
        return dialog;
    }
    void loadJob(const QJsonObject& extra) {
        backend->on("GET", "/api/v1/projects/:id",
                    Answer::json(QJsonObject{{"data", test::record("j1", extra)}}));
        settled(projectDetailProvider("j1"));
    }
    static void typeBody(ComposeEmailDialog* dialog, const QString& text) {
        HtmlEditorWidget* editor = dialog->editorPane()->editor();
        ASSERT_TRUE(editor->isFallback());
        editor->textField()->setPlainText(text);
    }

    QWidget window;
    QList<QPointer<ComposeEmailDialog>> dialogs;
    void TearDown() override {
        for (auto& dialog : dialogs)
            if (dialog) delete dialog.data();
        CrmStateTest::TearDown();
    }
};

TEST_F(ComposeEmailDialogTest, StartsFromTheLoadedJobUnlessTheCallerSaysOtherwise) {
    ComposeEmailRequest unloaded;
    unloaded.projectId = "j1";
    auto* empty = open(unloaded);
    EXPECT_EQ(empty->recipientField()->text(), "");
    EXPECT_EQ(empty->subjectField()->text(), "");
    EXPECT_EQ(requestCount("GET", "/api/v1/projects/j1"), 0);

    loadJob({{"title", "Deck build"}, {"client", test::record("c1", {{"email", "ann@x.io"}})}});
    auto* filled = open(unloaded);
    EXPECT_EQ(filled->recipientField()->text(), "ann@x.io");
    EXPECT_EQ(filled->subjectField()->text(), "Deck build");

    ComposeEmailRequest explicitEmpty = unloaded;
    explicitEmpty.recipient = QString();
    EXPECT_EQ(open(explicitEmpty)->recipientField()->text(), "");
}

TEST_F(ComposeEmailDialogTest, SendsTheBodyAloneAndRefreshesTheJobAndInvoiceLogs) {
    backend->on("GET", "/api/v1/email-logs", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    backend->on("POST", "/api/v1/email-logs/send", Answer::json(QJsonObject{{"success", true}}));
    settled(projectEmailLogsProvider("j1"));
    settled(invoiceEmailLogsProvider("j1"));
    ComposeEmailRequest request;
    request.projectId = "j1";
    request.recipient = "ann@x.io";
    request.subject = " Your deck ";
    auto* dialog = open(request);
    QPointer<ComposeEmailDialog> guard(dialog);
    typeBody(dialog, "Hello Ann");
    test::click(dialog->sendButton());
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("POST", "/api/v1/email-logs/send") == 1; }));
    const QJsonObject sent = QJsonDocument::fromJson(lastTo("POST", "/api/v1/email-logs/send").body).object();
    EXPECT_EQ(sent, (QJsonObject{{"project_id", "j1"},
                                 {"recipient_email", "ann@x.io"},
                                 {"subject", "Your deck"},
                                 {"body", "Hello Ann"}}));
    EXPECT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/email-logs") == 4; }));
    EXPECT_TRUE(test::waitUntil([&] { return !guard || !guard->isVisible(); }));
}

TEST_F(ComposeEmailDialogTest, InvalidFieldsAndAnEmptyBodySendNothing) {
    ComposeEmailRequest request;
    request.clientId = "c1";
    auto* dialog = open(request);
    test::click(dialog->sendButton());
    EXPECT_TRUE(test::findByText(dialog, "Please enter your email"));
    EXPECT_TRUE(test::findByText(dialog, "Subject is required"));
    dialog->recipientField()->setText("ann@x.io");
    dialog->subjectField()->setText("Hi");
    test::click(dialog->sendButton());
    QTest::qWait(100);
    EXPECT_EQ(requestCount("POST", "/api/v1/email-logs/send"), 0);
    EXPECT_FALSE(dialog->isSending());
}

TEST_F(ComposeEmailDialogTest, AnActiveTemplateFillsSubjectAndPreviewWithTheClientsEscapedDetails) {
    const auto entry = [](const char* id, const char* name, const char* subject, const char* body,
                          bool active) {
        return QJsonObject{{"id", id},
                           {"company_id", "co1"},
                           {"name", name},
                           {"slug", id},
                           {"subject", subject},
                           {"body_html", body},
                           {"trigger_event", "manual"},
                           {"available_variables", QJsonObject{}},
                           {"is_active", active}};
    };
    QJsonArray templates{
        entry("t1", "Old", "x", "x", false),
        entry("t2", "Welcome", "Hi {{client_name}}", "<p>Dear {{client_first_name}}</p>", true)};
    backend->on("GET", "/api/v1/workflow-email-templates", Answer::json(QJsonObject{{"data", templates}}));
    ComposeEmailRequest request;
    Client client;
    client.id = "c1";
    client.name = "<i>Ann</i> Lee";
    request.client = client;
    auto* dialog = open(request);
    auto* picker = test::findByName<QComboBox>(dialog, "templatePicker");
    ASSERT_TRUE(picker);
    ASSERT_TRUE(test::waitUntil([&] { return picker->count() == 1; }));
    EXPECT_EQ(picker->itemText(0), "Welcome");
    emit picker->activated(0);
    EXPECT_EQ(dialog->subjectField()->text(), "Hi <i>Ann</i> Lee");
    EXPECT_EQ(dialog->previewHtml(), "<html><body><p>Dear &lt;i&gt;Ann&lt;/i&gt;</p></body></html>");
}

TEST_F(ComposeEmailDialogTest, ThePreviewFollowsTypingOnceAfterAPause) {
    auto* dialog = open({});
    for (const char* text : {"a", "ab", "abc"}) {
        dialog->bodyChanged(text);
        QTest::qWait(100);
    }
    EXPECT_EQ(dialog->previewHtml(), "");
    QTest::qWait(ComposeEmailDialog::kPreviewDelayMs);
    EXPECT_EQ(dialog->previewHtml(), "<html><body>abc</body></html>");
}

QJsonObject storedFile(const QString& id, const QString& size = {}) {
    QJsonObject file{{"id", id}, {"name", id + ".pdf"}, {"original_name", id + ".pdf"}, {"url", "u"}};
    if (!size.isEmpty()) file.insert("human_size", size);
    return file;
}

ProjectFile projectFile(const QString& id, const QString& size = {}) {
    ProjectFile file;
    file.id = id;
    file.name = id + ".pdf";
    if (!size.isEmpty()) file.humanSize = size;
    return file;
}

QStringList chipTexts(QWidget* dialog) {
    QTest::qWait(20);  // new chips show on the next turn of the event loop
    QStringList texts;
    for (auto* chip : dialog->findChildren<RemovableChip*>())
        if (chip->isVisible())
            for (auto* label : chip->findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
    return texts;
}

TEST_F(ComposeEmailDialogTest, PickedStoredFilesReplaceTheAttachments) {
    ComposeEmailDialog::setAttachmentPicker({});
    backend->on(
        "GET", "/api/v1/projects/j1/files",
        Answer::json(QJsonObject{
            {"data",
             QJsonObject{
                 {"folders", QJsonArray{QJsonObject{
                                 {"id", "fo1"}, {"name", "Plans"}, {"files", QJsonArray{storedFile("f2")}}}}},
                 {"files", QJsonArray{storedFile("f1", "1.2 MB")}}}}}));
    backend->on(
        "GET", "/api/v1/clients/c1/documents",
        Answer::json(QJsonObject{
            {"data", QJsonObject{{"files", QJsonArray{storedFile("f3"), storedFile("f1", "1.2 MB")}}}}}));
    ComposeEmailRequest request;
    request.projectId = "j1";
    request.clientId = "c1";
    request.initialAttachments = {projectFile("f9", "3 KB")};
    auto* dialog = open(request);
    EXPECT_EQ(chipTexts(dialog), QStringList{"f9.pdf · 3 KB"});

    const auto pick = [&](const QStringList& check, const char* button) {
        ProjectFilePickerDialog* picker = nullptr;
        EXPECT_TRUE(test::click(test::findByName(dialog, "attachFiles")));
        EXPECT_TRUE(test::waitUntil([&] {
            return (picker = dialog->findChild<ProjectFilePickerDialog*>()) && !picker->isLoading();
        }));
        if (!picker) return QStringList();
        QStringList rows;
        for (int i = 0; i < picker->list()->count(); ++i) {
            QListWidgetItem* item = picker->list()->item(i);
            rows << item->text() + (item->checkState() == Qt::Checked ? " [x]" : "");
            if (check.contains(item->text())) item->setCheckState(Qt::Checked);
        }
        EXPECT_TRUE(test::click(test::findByName(picker, button)));
        return rows;
    };
    // What was chosen stays first; the client's copy of a job file is offered once.
    EXPECT_EQ(pick({"f1.pdf · 1.2 MB", "f3.pdf"}, "pickerConfirm"),
              (QStringList{"f9.pdf · 3 KB [x]", "Plans / f2.pdf", "f1.pdf · 1.2 MB", "f3.pdf"}));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->attachments().size() == 3; }));
    EXPECT_EQ(chipTexts(dialog), (QStringList{"f9.pdf · 3 KB", "f1.pdf · 1.2 MB", "f3.pdf"}));

    pick({"Plans / f2.pdf"}, "pickerCancel");
    QTest::qWait(50);
    EXPECT_EQ(dialog->attachments().size(), 3);
}

TEST_F(ComposeEmailDialogTest, AttachmentsAreRemovedByFileDroppedFilesAddedAndAllSentInOrder) {
    ComposeEmailDialog::setAttachmentPicker({});
    backend->on("POST", "/api/v1/projects/j1/files",
                Answer::json(QJsonObject{{"data", QJsonArray{storedFile("d1")}}}));
    backend->on("POST", "/api/v1/email-logs/send", Answer::json(QJsonObject{{"success", true}}));
    ComposeEmailRequest request;
    request.projectId = "j1";
    request.recipient = "ann@x.io";
    request.subject = "Plans";
    request.initialAttachments = {projectFile("a"), projectFile("b"), projectFile("a")};
    auto* dialog = open(request);
    QList<RemovableChip*> chips = dialog->findChildren<RemovableChip*>();
    ASSERT_EQ(chips.size(), 3);
    ASSERT_TRUE(test::click(chips.first()->removeButton()));
    EXPECT_EQ(chipTexts(dialog), QStringList{"b.pdf"});

    dialog->handleDroppedFiles({DroppedFile{"d1.pdf", "%PDF"}});
    ASSERT_TRUE(test::waitUntil([&] { return dialog->attachments().size() == 2; }));
    EXPECT_EQ(chipTexts(dialog), (QStringList{"b.pdf", "d1.pdf"}));

    // With files attached, a body that speaks of them goes without the question.
    typeBody(dialog, "Plans attached");
    test::click(dialog->sendButton());
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("POST", "/api/v1/email-logs/send") == 1; }));
    const QJsonObject sent = QJsonDocument::fromJson(lastTo("POST", "/api/v1/email-logs/send").body).object();
    EXPECT_EQ(sent["attachment_ids"].toArray(), (QJsonArray{"b", "d1"}));
    EXPECT_FALSE(sent.contains("cc"));
}

}  // namespace
}  // namespace hm
