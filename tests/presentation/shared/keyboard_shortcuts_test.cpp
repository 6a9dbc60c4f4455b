#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/shared/shortcuts/keyboard_shortcuts_service.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/shortcuts/shortcuts_help_dialog.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(KeyboardShortcuts, DisplayTextsAndUnknownIdentifiers) {
    EXPECT_EQ(PlatformModifiers::formatShortcut(QStringLiteral("K")), "Ctrl+K");
    EXPECT_EQ(PlatformModifiers::formatShortcut(QStringLiteral("F"), true), "Ctrl+Shift+F");
    EXPECT_EQ(KeyboardShortcutsService::getShortcutDisplay(QStringLiteral("filters")), "Ctrl+Shift+F");
    EXPECT_EQ(KeyboardShortcutsService::getShortcutDisplay(QStringLiteral("toggleSnap")), "Ctrl+'");
    EXPECT_EQ(KeyboardShortcutsService::getShortcutDisplay(QStringLiteral("cancel")), "Esc");
    EXPECT_EQ(KeyboardShortcutsService::getShortcutDisplay(QStringLiteral("nope")), "");
}

TEST(KeyboardShortcuts, HelpListsOnlyBoundFormKeysAndFollowsTheLanguage) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("pt-BR")));
    const ShortcutCatalogue pt = KeyboardShortcutsService::allShortcutsByCategory(AppLocalizations::of());
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    const ShortcutCatalogue en = KeyboardShortcutsService::allShortcutsByCategory(AppLocalizations::of());
    ASSERT_EQ(en.size(), 6);
    EXPECT_EQ(en[0].first, "Global Navigation");
    EXPECT_EQ(en[0].second.first(),
              (ShortcutInfo{QStringLiteral("Global search"), QStringLiteral("Ctrl+K")}));
    EXPECT_EQ(en[2].first, "Forms");
    // Escape closes nothing in a form, so the help does not offer it.
    EXPECT_EQ(en[2].second,
              (QList<ShortcutInfo>{{QStringLiteral("Save"), QStringLiteral("Ctrl+S")},
                                   {QStringLiteral("Save and close"), QStringLiteral("Ctrl+Enter")}}));
    EXPECT_NE(pt[0].first, en[0].first);
    EXPECT_EQ(pt[0].second.first().keys, "Ctrl+K");
}

class ShortcutKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit;
        layout->addWidget(field);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }
    QWidget window;
    QLineEdit* field = nullptr;
    QStringList calls;
};

TEST_F(ShortcutKeysTest, ListKeysMatchTheirExactModifiersAndRefreshRepeats) {
    ListShortcutsWrapper::Callbacks keys;
    keys.search = [this] { calls << QStringLiteral("search"); };
    keys.refresh = [this] { calls << QStringLiteral("refresh"); };
    new ListShortcutsWrapper(&window, keys);
    QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);  // no filters given: nothing
    QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_F5);
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);  // no new-item callback: taken, nothing happens
    EXPECT_EQ(calls, (QStringList{"search", "refresh", "refresh"}));
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(ShortcutKeysTest, FormKeysSaveFromAnyField) {
    new FormShortcutsWrapper(&window, {[this] { calls << QStringLiteral("save"); },
                                       [this] { calls << QStringLiteral("save and close"); }});
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(calls, (QStringList{"save", "save and close"}));
}

TEST(ShortcutsHelpDialogTest, ShowsTitleCaptionAndFooter) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    ShortcutsHelpDialog dialog;
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Keyboard Shortcuts"));
    EXPECT_TRUE(texts.contains("Windows/Linux"));
    EXPECT_TRUE(texts.contains("Press Ctrl+/ to open this help"));
    EXPECT_TRUE(texts.contains("Ctrl+Shift+F"));
    EXPECT_LE(dialog.maximumWidth(), 600);
}

}  // namespace
}  // namespace hm
