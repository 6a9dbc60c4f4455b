#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "presentation/common/notes/note_editor.h"
#include "presentation/common/notes/note_format_bar.h"
#include "presentation/common/notes/note_text.h"

namespace hm {
namespace {

const AppLocalizations english(LocaleId{QStringLiteral("en"), QString()});

void select(QPlainTextEdit* field, int start, int end) {
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
}

QToolButton* button(QWidget* root, const QString& name) {
    return root->findChild<QToolButton*>(name);
}

TEST(NoteFormatBar, ButtonsEditTheSelectionAndKeepItSelected) {
    QPlainTextEdit field;
    NoteFormatBar bar(&field, english);
    field.setPlainText(QStringLiteral("say hello now"));

    select(&field, 4, 9);
    QTest::mouseClick(button(&bar, QStringLiteral("noteBold")), Qt::LeftButton);
    EXPECT_EQ(field.toPlainText(), QStringLiteral("say **hello** now"));
    EXPECT_EQ(field.textCursor().selectedText(), QStringLiteral("**hello**"));
    QTest::mouseClick(button(&bar, QStringLiteral("noteBold")), Qt::LeftButton);
    EXPECT_EQ(field.toPlainText(), QStringLiteral("say hello now"));

    select(&field, 4, 9);
    QTest::mouseClick(button(&bar, QStringLiteral("noteHighlight_red")), Qt::LeftButton);
    EXPECT_EQ(field.toPlainText(), QStringLiteral("say ==red:hello== now"));
    QTest::mouseClick(button(&bar, QStringLiteral("noteHighlight_blue")), Qt::LeftButton);
    EXPECT_EQ(field.toPlainText(), QStringLiteral("say ==blue:hello== now"));
    QTest::mouseClick(button(&bar, QStringLiteral("noteHighlight_blue")), Qt::LeftButton);
    EXPECT_EQ(field.toPlainText(), QStringLiteral("say hello now"));
    EXPECT_EQ(field.textCursor().selectedText(), QStringLiteral("hello"));
}

TEST(NoteFormatBar, NothingHappensWithoutASelection) {
    QPlainTextEdit field;
    NoteFormatBar bar(&field, english);
    field.setPlainText(QStringLiteral("abc"));
    select(&field, 1, 1);
    for (const QString& name :
         {QStringLiteral("noteBold"), QStringLiteral("noteItalic"), QStringLiteral("noteHighlight_yellow")}) {
        QTest::mouseClick(button(&bar, name), Qt::LeftButton);
    }
    EXPECT_EQ(field.toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(field.textCursor().position(), 1);
}

TEST(NoteFormatBar, TooltipsInTheUsersLanguage) {
    QPlainTextEdit field;
    const struct {
        const char* language;
        const char* bold;
        const char* pink;
    } cases[] = {{"en", "Bold", "Highlight: Pink"},
                 {"pt", "Negrito", "Destacar: Rosa"},
                 {"es", "Negrita", "Resaltar: Rosa"}};
    for (const auto& c : cases) {
        NoteFormatBar bar(&field, AppLocalizations(LocaleId{QString::fromLatin1(c.language), QString()}));
        EXPECT_EQ(button(&bar, QStringLiteral("noteBold"))->toolTip(), QString::fromUtf8(c.bold));
        EXPECT_EQ(button(&bar, QStringLiteral("noteHighlight_pink"))->toolTip(), QString::fromUtf8(c.pink));
        EXPECT_GE(button(&bar, QStringLiteral("noteItalic"))->minimumWidth(), 34);
    }
}

TEST(NoteEditor, OneLineFieldAndLengthLimit) {
    NoteEditor single(english, {QStringLiteral("Note"), false, {}, 1, 5});
    auto* line = qobject_cast<QLineEdit*>(single.field());
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("abcdefgh"));
    EXPECT_EQ(single.text(), QStringLiteral("abcde"));

    NoteEditor multi(english, {QStringLiteral("Note"), false, 2, 6, 4});
    auto* area = qobject_cast<QPlainTextEdit*>(multi.field());
    ASSERT_NE(area, nullptr);
    QTest::keyClicks(area, QStringLiteral("abcdef"));
    EXPECT_EQ(multi.text(), QStringLiteral("abcd"));
    line->selectAll();
    QTest::mouseClick(button(&single, QStringLiteral("noteItalic")), Qt::LeftButton);
    EXPECT_EQ(single.text(), QStringLiteral("*abcde*"));  // the format bar is not held back by the limit
}

TEST(NoteText, RendersMarksAndEscapesTheNote) {
    const QString html = NoteText::toRichText(QStringLiteral("**<b>hi</b>** & ==red:x=="));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight: 700\">&lt;b&gt;hi&lt;/b&gt;</span>")));
    EXPECT_TRUE(html.contains(QStringLiteral(" &amp; ")));
    EXPECT_TRUE(html.contains(QStringLiteral("background-color: #fecaca; color: #7f1d1d\">x</span>")));
    NoteText text(QStringLiteral("line"), 2);
    EXPECT_EQ(text.textFormat(), Qt::RichText);
    EXPECT_TRUE(text.textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_LE(text.maximumHeight(), text.fontMetrics().lineSpacing() * 2 + 2);
}

}  // namespace
}  // namespace hm
