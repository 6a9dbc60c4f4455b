#include "presentation/features/client_form/client_tags_field.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "presentation/features/client_form/document_language_field.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(ClientTagsFieldTest, ChipsToggleInChoiceOrderAndEveryChangeHandsTheWholeList) {
    QList<QStringList> handed;
    ClientTagsField field({}, [&](const QStringList& tags) { handed << tags; });
    field.toggleTag(QStringLiteral("repeat"));
    field.toggleTag(QStringLiteral("vip"));
    field.toggleTag(QStringLiteral("repeat"));
    EXPECT_EQ(handed, (QList<QStringList>{{"repeat"}, {"repeat", "vip"}, {"vip"}}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(field.chip(QStringLiteral("vip")), nullptr);
    EXPECT_TRUE(field.chip(QStringLiteral("vip"))->isChecked());
    EXPECT_FALSE(field.chip(QStringLiteral("repeat"))->isChecked());
}

TEST(ClientTagsFieldTest, CustomTagsAreTrimmedAndKeptOnlyOnce) {
    int calls = 0;
    ClientTagsField field({"VIP"}, [&](const QStringList&) { ++calls; });
    // A stored "VIP" is a custom tag: the built-in chip stays off.
    EXPECT_FALSE(field.chip(QStringLiteral("vip"))->isChecked());
    field.customEntry()->setText(QStringLiteral("   "));
    field.addCustomTag();
    EXPECT_EQ(calls, 0);
    field.customEntry()->setText(QStringLiteral(" VIP "));
    field.addCustomTag();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(field.customEntry()->text(), u" VIP ");  // kept so the user sees why nothing happened
    field.customEntry()->setText(QStringLiteral("vip"));
    field.addCustomTag();  // the built-in name selects the built-in tag
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(field.customEntry()->text(), u"");
    EXPECT_EQ(field.selectedTags(), (QStringList{"VIP", "vip"}));
    field.removeTag(QStringLiteral("VIP"));
    EXPECT_EQ(field.selectedTags(), QStringList{"vip"});
}

TEST(DocumentLanguageFieldTest, OnlyTheFourLanguagesAreKnown) {
    EXPECT_TRUE(DocumentLanguageField::known(QStringLiteral("pt-BR")));
    EXPECT_FALSE(DocumentLanguageField::known(QStringLiteral("fr-FR")));  // shows as the inherit choice
    EXPECT_FALSE(DocumentLanguageField::known(std::nullopt));
}

}  // namespace
}  // namespace hm
