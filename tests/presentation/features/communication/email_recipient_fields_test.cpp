#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "data/json/json.h"
#include "presentation/features/communication/contact_pick_list.h"
#include "presentation/features/communication/email_cc_field.h"
#include "presentation/features/communication/email_recipients_editor.h"
#include "presentation/features/communication/removable_chip.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(EmailRecipientsEditor, AddsTrimmedAddressesDropsExactDuplicatesAndKeepsInvalidText) {
    QList<QStringList> reported;
    EmailRecipientsEditor editor(
        {"a@x.io"}, [&](const QStringList& next) { reported.append(next); }, "To");
    const struct {
        QString typed;
        QList<QStringList> reports;
        QString left;
        QString error;
    } cases[] = {
        {" b@x.io ", {{"a@x.io", "b@x.io"}}, "", ""},
        {"a@x.io", {}, "", ""},
        {"A@x.io", {{"a@x.io", "A@x.io"}}, "", ""},
        {"a@x.io, b@x.io", {}, "a@x.io, b@x.io", "Invalid email"},
        {"nobody", {}, "nobody", "Invalid email"},
    };
    for (const auto& c : cases) {
        reported.clear();
        editor.input()->setText(c.typed);
        editor.add();
        EXPECT_EQ(reported, c.reports) << c.typed.toStdString();
        EXPECT_EQ(editor.input()->text(), c.left) << c.typed.toStdString();
        editor.show();
        EXPECT_EQ(editor.errorText(), c.error) << c.typed.toStdString();
    }
}

TEST(EmailRecipientsEditor, DeletingAChipRemovesEveryEqualAddress) {
    QStringList reported;
    EmailRecipientsEditor editor(
        {"a@x.io", "b@x.io", "a@x.io"}, [&](const QStringList& next) { reported = next; }, "To");
    const auto marks = editor.findChildren<QToolButton*>("chipRemove");
    ASSERT_EQ(marks.size(), 3);
    marks.first()->click();
    EXPECT_EQ(reported, QStringList{"b@x.io"});
}

TEST(EmailCcField, OffersTheUsersOwnAddressOnlyWhenItIsNotThere) {
    QStringList reported;
    QString own = "me@x.io";
    EmailCcField field(
        {}, [&](const QStringList& next) { reported = next; }, [&] { return own; });
    field.show();
    ASSERT_TRUE(field.input());
    ASSERT_TRUE(field.sendMeACopy());
    test::click(field.sendMeACopy());
    EXPECT_EQ(reported, QStringList{"me@x.io"});

    field.setAddresses({"me@x.io"});
    EXPECT_FALSE(field.input());
    EXPECT_TRUE(field.editor());
    EXPECT_FALSE(field.sendMeACopy());

    field.setAddresses({"other@x.io"});
    ASSERT_TRUE(field.sendMeACopy());
    ASSERT_TRUE(test::waitUntil([&] { return field.sendMeACopy()->isVisible(); }));
    test::click(field.sendMeACopy());
    EXPECT_EQ(reported, (QStringList{"other@x.io", "me@x.io"}));

    own.clear();
    field.setAddresses({});
    EXPECT_FALSE(field.sendMeACopy());
}

TEST(EmailCcField, LeavingTheInputAddsAValidAddressOrShowsTheError) {
    QStringList reported;
    EmailCcField field(
        {}, [&](const QStringList& next) { reported = next; }, [] { return QString(); });
    field.show();
    field.input()->setText("bad address");
    emit field.input()->editingFinished();
    EXPECT_EQ(field.errorText(), "Invalid email");
    EXPECT_EQ(field.input()->text(), "bad address");
    EXPECT_TRUE(reported.isEmpty());

    field.input()->setText(" c@x.io");
    emit field.input()->editingFinished();
    EXPECT_EQ(reported, QStringList{"c@x.io"});
    EXPECT_EQ(field.errorText(), "");
}

TEST(ContactPickList, ButtonsFollowTheToAndCcAddressesInLowerCase) {
    QList<Json> contacts;
    for (const char* email : {"to@x.io", "cc@x.io", "free@x.io"})
        contacts.append(Json{{"name", " Ann "}, {"email", email}, {"contact_type_label", "Billing"}});
    QString picked;
    ContactPickList list(contacts, " TO@x.io ", {"CC@X.IO"}, [&](const QString& e) { picked = e; }, {});
    list.show();
    const auto buttons = list.rowButtons();
    ASSERT_EQ(buttons.size(), 3);
    const bool expected[][2] = {{false, false}, {true, false}, {true, true}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i].first->isEnabled(), expected[i][0]) << i;
        EXPECT_EQ(buttons[i].second->isEnabled(), expected[i][1]) << i;
    }
    buttons[2].first->click();
    EXPECT_EQ(picked, "free@x.io");
    EXPECT_FALSE(ContactPickList({}, "", {}, {}, {}).isVisibleTo(nullptr));
}

}  // namespace
}  // namespace hm
