#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QPlainTextEdit>
#include <QTimer>

#include "presentation/common/web/html_editor_widget.h"

namespace hm {
namespace {

struct PageStandIn {
    QStringList commands;
    HtmlEditorOptions options(QString initial = {}) {
        HtmlEditorOptions o;
        o.initialHtml = std::move(initial);
        o.commandSinkForTests = [this](const QString& command) { commands << command; };
        return o;
    }
};

TEST(HtmlEditorTest, ContentSetBeforeTheEditorIsReadyIsSentOnceOnReady) {
    PageStandIn page;
    HtmlEditorWidget editor(page.options(QStringLiteral("<p>first</p>")));
    editor.setHtml(QStringLiteral("<p>second</p>"));
    editor.setHtml(QStringLiteral("<p>third</p>"));
    EXPECT_TRUE(page.commands.isEmpty());
    editor.processMessage(QStringLiteral(R"({"type":"ready"})"));
    EXPECT_EQ(page.commands, QStringList{QStringLiteral(R"({"action":"setHtml","html":"<p>third</p>"})")});

    PageStandIn blank;
    HtmlEditorWidget empty(blank.options());
    empty.processMessage(QStringLiteral(R"({"type":"ready"})"));
    EXPECT_TRUE(blank.commands.isEmpty());
    EXPECT_TRUE(empty.isEditorReady());
}

TEST(HtmlEditorTest, AnswersOfThePageAndMalformedMessages) {
    PageStandIn page;
    QStringList changes;
    auto options = page.options();
    options.onChanged = [&](const QString& html) { changes << html; };
    HtmlEditorWidget editor(options);
    editor.processMessage(QStringLiteral(R"({"type":"ready"})"));

    for (const char* bad : {"not json", "[1,2]", R"({"type":"content-changed","html":7})"})
        editor.processMessage(QString::fromLatin1(bad));
    editor.processMessage(QStringLiteral(R"({"type":"content-changed","html":"<p>hi</p>"})"));
    EXPECT_EQ(changes, QStringList{QStringLiteral("<p>hi</p>")});

    QTimer::singleShot(0, &editor, [&] {
        editor.processMessage(QStringLiteral(R"({"type":"html-response","html":"<p>answer</p>"})"));
    });
    EXPECT_EQ(QCoro::waitFor(editor.getHtml()), QStringLiteral("<p>answer</p>"));
    QTimer::singleShot(0, &editor,
                       [&] { editor.processMessage(QStringLiteral(R"({"type":"empty-check"})")); });
    EXPECT_TRUE(QCoro::waitFor(editor.isEmpty()));  // no "isEmpty" counts as empty
    editor.insertVariable(QStringLiteral("client_name"));
    EXPECT_EQ(page.commands.last(),
              QStringLiteral(R"({"action":"insertVariable","variable":"client_name"})"));
}

TEST(HtmlEditorTest, ASilentPageGivesTheLastReportedContentNotAnEmptyBody) {
    PageStandIn page;
    HtmlEditorWidget editor(page.options());
    editor.processMessage(QStringLiteral(R"({"type":"ready"})"));
    editor.processMessage(QStringLiteral(R"({"type":"content-changed","html":"<p>Dear client</p>"})"));
    EXPECT_EQ(QCoro::waitFor(editor.getHtml()), QStringLiteral("<p>Dear client</p>"));
}

TEST(HtmlEditorTest, FallbackEditsTheSourceAndPlacesVariablesAtTheCursor) {
    HtmlEditorOptions options;
    options.initialHtml = QStringLiteral("Hello, friend");
    HtmlEditorWidget editor(options);  // tests run without the embedded browser
    ASSERT_TRUE(editor.isFallback());
    QPlainTextEdit* field = editor.textField();

    QTextCursor cursor = field->textCursor();
    cursor.setPosition(5);  // just before the comma
    field->setTextCursor(cursor);
    editor.insertVariable(QStringLiteral("client_name"));
    EXPECT_EQ(field->toPlainText(), QStringLiteral("Hello{{client_name}}, friend"));
    EXPECT_EQ(field->textCursor().position(), 20);

    cursor.setPosition(22);
    cursor.setPosition(28, QTextCursor::KeepAnchor);  // "friend"
    field->setTextCursor(cursor);
    editor.insertVariable(QStringLiteral("first_name"));
    EXPECT_EQ(field->toPlainText(), QStringLiteral("Hello{{client_name}}, {{first_name}}"));

    const struct {
        const char* text;
        bool empty;
    } cases[] = {{"  \n\t ", true}, {"<p></p>", false}, {"", true}};
    for (const auto& row : cases) {
        editor.setHtml(QString::fromLatin1(row.text));
        EXPECT_EQ(QCoro::waitFor(editor.isEmpty()), row.empty) << row.text;
    }
    EXPECT_EQ(QCoro::waitFor(editor.getHtml()), QString());
}

TEST(HtmlEditorTest, TheEditorPageShipsWithTheProgram) {
    const QString page = HtmlEditorWidget::pageHtml(false);
    EXPECT_TRUE(page.contains(QLatin1String("vendor/quill/quill.min.js")));
    EXPECT_FALSE(page.contains(QLatin1String("http")));  // nothing is fetched from the network
    EXPECT_TRUE(HtmlEditorWidget::pageHtml(true).contains(QLatin1String(".ql-editor{max-width:none")));
}

}  // namespace
}  // namespace hm
