#include <gtest/gtest.h>

#include <QApplication>
#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "presentation/common/controls/copyable_text.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/controls/haptic_dismissible.h"
#include "presentation/common/controls/haptic_refresh_indicator.h"
#include "presentation/common/controls/social_sign_in_button.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/menus/context_menu_region.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(AppPopupMenuItem, DestructiveEntriesKeepTheErrorColourAndDisabledOnesCannotBeChosen) {
    QMenu menu;
    auto* remove = AppPopupMenuItem::destructive(0xe92e, "Delete", QString("delete"), &menu, false);
    auto* edit = new AppPopupMenuItem(0xe3c9, "Edit", QString("edit"), &menu);
    menu.addAction(edit);
    menu.addAction(remove);
    EXPECT_EQ(remove->color(), AppTheme::current().scheme.error);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(edit->value().toString(), "edit");
    QStringList chosen;
    QObject::connect(&menu, &QMenu::triggered, [&](QAction* action) { chosen << action->data().toString(); });
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(test::waitUntil([&] { return menu.isVisible(); }));
    QWidget* deleteRow = menu.findChildren<QWidget*>(QStringLiteral("AppPopupMenuItemRow")).value(1);
    ASSERT_TRUE(deleteRow);
    EXPECT_EQ(deleteRow->height(), 40);
    QTest::mouseClick(deleteRow, Qt::LeftButton, {}, deleteRow->rect().center());
    EXPECT_TRUE(chosen.isEmpty());
    QWidget* editRow = menu.findChildren<QWidget*>(QStringLiteral("AppPopupMenuItemRow")).value(0);
    QTest::mouseClick(editRow, Qt::LeftButton, {}, editRow->rect().center());
    EXPECT_EQ(chosen, QStringList{"edit"});
}

TEST(ContextMenuRegion, RightClickOpensAtTheReleaseAndAMouseLongPressDoesNothing) {
    QWidget card;
    card.resize(200, 100);
    card.show();
    QList<QPoint> opened;
    new ContextMenuRegion(&card, [&](const QPoint& at) { opened << at; });
    QTest::mousePress(&card, Qt::LeftButton, {}, QPoint(20, 20));
    test::waitUntil([] { return false; }, ContextMenuRegion::kLongPressMs + 100);
    QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseClick(&card, Qt::RightButton, {}, QPoint(30, 40));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], card.mapToGlobal(QPoint(30, 40)));
}

TEST(HapticDismissible, OnlyAFarEnoughSwipeTowardsTheStartRemovesTheCard) {
    QList<DismissDirection> dismissed;
    HapticDismissible card("n-1", new QLabel("Invoice paid"), new QLabel("Delete"),
                           [&](DismissDirection direction) { dismissed << direction; });
    card.resize(300, 60);
    card.show();
    card.dragBy(200);  // towards the end: the card stays put
    EXPECT_EQ(card.offset(), 0);
    card.dragBy(-90);
    card.release();
    EXPECT_EQ(card.offset(), 0);
    EXPECT_TRUE(dismissed.isEmpty());
    card.dragBy(-120);
    card.release();
    EXPECT_TRUE(card.isDismissed());
    EXPECT_EQ(dismissed, QList<DismissDirection>{DismissDirection::endToStart});
}

TEST(HapticRefreshIndicator, TheIndicatorStaysUntilTheRefreshHasFinished) {
    bool finish = false;
    int refreshes = 0;
    auto* list = new QListWidget;
    list->addItems({"Quote sent", "Payment received"});
    HapticRefreshIndicator indicator(list, [&]() -> QCoro::Task<void> {
        ++refreshes;
        while (!finish) {
            QTimer timer;
            timer.start(5);
            co_await timer;
        }
    });
    indicator.resize(300, 300);
    indicator.show();
    QWheelEvent pull(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &pull);
    EXPECT_TRUE(indicator.isRefreshing());
    EXPECT_TRUE(test::findByName(&indicator, "RefreshIndicator")->isVisible());
    QApplication::sendEvent(list->viewport(), &pull);
    test::waitUntil([] { return false; }, 50);
    EXPECT_TRUE(test::findByName(&indicator, "RefreshIndicator")->isVisible());
    finish = true;
    ASSERT_TRUE(test::waitUntil([&] { return !indicator.isRefreshing(); }));
    EXPECT_FALSE(test::findByName(&indicator, "RefreshIndicator")->isVisible());
    EXPECT_EQ(refreshes, 1);
}

TEST(CopyableText, IsSelectablePlainText) {
    CopyableText text("<b>PRJ-12</b>");
    EXPECT_EQ(text.textFormat(), Qt::PlainText);
    EXPECT_TRUE(text.textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST(SocialSignInButton, NeutralColoursWidthCapAndBusy) {
    const auto dark = SocialSignInButton::colorsFor(true);
    EXPECT_EQ(dark.background.rgba(), 0xFF212121);
    EXPECT_EQ(dark.text.rgba(), 0xFFFFFFFF);
    EXPECT_EQ(dark.border.rgba(), 0xFF616161);
    EXPECT_EQ(SocialSignInButton::name(SocialProvider::apple), "SocialProvider.apple");
    EXPECT_FALSE(SocialSignInButton::document("assets/icons/social/google-g.svg").isEmpty());

    for (const auto& [formWidth, buttonWidth] : {std::pair{1000, 480}, std::pair{300, 300}}) {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        layout->setContentsMargins(0, 0, 0, 0);
        int pressed = 0;
        auto* google = new GoogleSignInButton([&] { ++pressed; }, false, "Continue with Google");
        layout->addWidget(google);
        form.resize(formWidth, 200);
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(google->button()->width(), buttonWidth);
        EXPECT_NEAR(google->button()->geometry().center().x(), google->width() / 2, 1);
        EXPECT_TRUE(test::click(google->button()));
        EXPECT_EQ(pressed, 1);
    }
    int pressed = 0;
    SocialSignInButton busy(
        SocialProvider::google, "Continue with Google", [&] { ++pressed; }, true);
    busy.resize(400, 48);
    busy.show();
    EXPECT_FALSE(test::click(busy.button()));
    EXPECT_EQ(pressed, 0);
}

class SettingsNavTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShellRouter router;
        router.go = [this](const QString& l) { pushed << l; };
        router.push = [this](const QString& l) { pushed << l; };
        router.replace = [this](const QString& l) { pushed << l; };
        setShellRouter(router);
        SettingsNavTile::setRecentSettingsRecorder([this](const QString& route) { recorded << route; });
        window_.resize(600, 400);
        window_.show();
    }
    void TearDown() override {
        setShellRouter({});
        SettingsNavTile::setRecentSettingsRecorder({});
    }
    QStringList pushed;
    QStringList recorded;
    QWidget window_;
};

TEST_F(SettingsNavTileTest, TapActionsByRouteHandlerEnabledAndLock) {
    int handled = 0;
    using A = SettingsNavTile::TapAction;
    struct Case {
        QString route;
        bool handler;
        bool enabled;
        A action;
        QStringList recorded, pushed;
        int handled;
    };
    const Case cases[] = {
        {"/settings/preferences",
         false,
         true,
         A::recordAndPush,
         {"/settings/preferences"},
         {"/settings/preferences"},
         0},
        {"/settings/audit-log", true, true, A::recordAndHandler, {"/settings/audit-log"}, {}, 1},
        {"", true, true, A::handler, {}, {}, 1},
        {"", false, true, A::none, {}, {}, 0},
        {"/company/edit", true, false, A::none, {}, {}, 0},
    };
    for (const Case& c : cases) {
        recorded.clear();
        pushed.clear();
        handled = 0;
        SettingsNavTile tile({.title = "Preferences",
                              .onTap = c.handler ? std::function<void()>([&] { ++handled; }) : nullptr,
                              .enabled = c.enabled,
                              .route = c.route});
        EXPECT_EQ(tile.tapAction(), c.action) << c.route.toStdString();
        QCoro::waitFor(tile.tap());
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(pushed, c.pushed);
        EXPECT_EQ(handled, c.handled);
    }
}

TEST_F(SettingsNavTileTest, DisabledTileReadsAdministratorsOnlyAndALockedOneAsksToSetUpACompany) {
    auto* disabled = new SettingsNavTile({.title = "Modules", .enabled = false}, &window_);
    EXPECT_EQ(test::findByName<ElidedLabel>(disabled, "SettingsNavTileSubtitle")->fullText(),
              "Administrators only");
    const QColor greyed = AppTheme::current().palette.color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(test::findByName(disabled, "SettingsNavTileChevron")->property("hmIconColor").value<QColor>(),
              greyed);

    auto* lockedArea = new QWidget(&window_);
    lockedArea->setProperty("hmSettingsLocked", true);
    auto* locked = new SettingsNavTile({.title = "Departments",
                                        .subtitle = "Teams and roles",
                                        .enabled = false,
                                        .route = "/settings/departments"},
                                       lockedArea);
    EXPECT_TRUE(locked->isLocked());
    EXPECT_TRUE(locked->isActive());
    EXPECT_TRUE(test::findByName(locked, "SettingsNavTileLock"));
    EXPECT_EQ(test::findByName<ElidedLabel>(locked, "SettingsNavTileSubtitle")->fullText(),
              "Teams and roles");
    for (const bool confirm : {false, true}) {
        pushed.clear();
        auto task = locked->tap();
        ConfirmationDialog* dialog = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            return (dialog = static_cast<ConfirmationDialog*>(
                        window_.findChild<QDialog*>(QStringLiteral("ConfirmationDialog")))) &&
                   dialog->isVisible();
        }));
        EXPECT_TRUE(test::clickText(dialog, confirm ? "Set Up Your Business" : "Cancel"));
        QCoro::waitFor(std::move(task));
        EXPECT_EQ(pushed, confirm ? QStringList{"/company/setup"} : QStringList{});
        QApplication::processEvents();
        test::waitUntil([&] { return !window_.findChild<QDialog*>(QStringLiteral("ConfirmationDialog")); },
                        500);
    }
    EXPECT_TRUE(recorded.isEmpty());
}

}  // namespace
}  // namespace hm
