#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config/company_modules.h"
#include "presentation/common/access/access_denied_wall.h"
#include "presentation/common/banners/offline_banner.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/shared/shell/app_scaffold.h"
#include "presentation/shared/shell/hm_field_bar.h"
#include "presentation/shared/shell/hm_rail.h"
#include "presentation/shared/shell/rail_row.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// Records what the shell asked of the router.
struct RouterLog {
    QStringList calls;
    std::optional<QString> path;
    ShellRouter router() {
        return {[this](const QString& l) { calls << QStringLiteral("go ") + l; },
                [this](const QString& l) { calls << QStringLiteral("push ") + l; },
                [this](const QString& l) { calls << QStringLiteral("replace ") + l; },
                [this] { return path; }};
    }
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { setShellRouter(log_.router()); }
    void TearDown() override { setShellRouter({}); }
    RouterLog log_;
};

RailState financeState() {
    RailState state;
    state.doors = {
        {QStringLiteral("today"),
         QStringLiteral("Today"),
         Glyph::sun,
         {{QStringLiteral("/today"), QStringLiteral("Today")}}},
        {QStringLiteral("money"),
         QStringLiteral("Money"),
         Glyph::payments,
         {{QStringLiteral("/invoices"), QStringLiteral("Invoices"), QStringLiteral("invoices.view")},
          {QStringLiteral("/payments"), QStringLiteral("Payments")}}},
        {QStringLiteral("books"),
         QStringLiteral("Books"),
         Glyph::analytics,
         {{QStringLiteral("/accounting"), QStringLiteral("Accounting"), QStringLiteral("accounting.view")}}},
        {QStringLiteral("buy"),
         QStringLiteral("Buying"),
         Glyph::inventory,
         {{QStringLiteral("/suppliers"), QStringLiteral("Suppliers")}}},
    };
    state.settingsDoor = {QStringLiteral("settings"),
                          QStringLiteral("Settings"),
                          Glyph::settings,
                          {{QStringLiteral("/settings"), QStringLiteral("Settings")}}};
    RailCompany company;
    company.disabledModules = {QStringLiteral("suppliers")};
    company.hasPermission = [](const QString& key) { return key == u"accounting.view"; };
    state.company = company;
    return state;
}

TEST_F(ShellTest, PushingTheCurrentPathReplacesInsteadOfStacking) {
    log_.path = QStringLiteral("/time-clock");
    navigateFromShell(QStringLiteral("/time-clock?punch=1"), true);
    navigateFromShell(QStringLiteral("/daily-log"), true);
    navigateFromShell(QStringLiteral("/projects"));
    log_.path.reset();
    navigateFromShell(QStringLiteral("/today"), true);
    EXPECT_EQ(log_.calls,
              (QStringList{QStringLiteral("replace /time-clock?punch=1"), QStringLiteral("push /daily-log"),
                           QStringLiteral("go /projects"), QStringLiteral("push /today")}));
}

TEST_F(ShellTest, RailHidesSwitchedOffModulesLocksForbiddenPagesAndListsPagesOfTheActiveDoor) {
    HmRail rail(false);
    RailState state = financeState();
    state.locatedDoorKey = QStringLiteral("money");
    state.locatedPageRoute = QStringLiteral("/payments");
    state.unreadCount = 120;
    rail.setState(state);
    rail.show();
    EXPECT_FALSE(test::findByName(&rail, QStringLiteral("RailDoor_buy")));
    auto* money = dynamic_cast<RailRow*>(test::findByName(&rail, QStringLiteral("RailDoor_money")));
    ASSERT_TRUE(money);
    EXPECT_FALSE(money->isLocked());
    EXPECT_TRUE(money->isActive());
    EXPECT_TRUE(
        dynamic_cast<RailRow*>(test::findByName(&rail, QStringLiteral("RailPage_/invoices")))->isLocked());
    EXPECT_TRUE(
        dynamic_cast<RailRow*>(test::findByName(&rail, QStringLiteral("RailPage_/payments")))->isActive());
    EXPECT_EQ(dynamic_cast<RailRow*>(test::findByName(&rail, QStringLiteral("RailDoor_today")))->badgeCount(),
              120);
    EXPECT_EQ(badgeCountText(120), QStringLiteral("99+"));
    EXPECT_EQ(badgeCountText(99), QStringLiteral("99"));
    EXPECT_EQ(badgeCountText(0), QString());
    // The door opens its first permitted page.
    ASSERT_TRUE(test::click(money));
    EXPECT_EQ(log_.calls, QStringList{QStringLiteral("go /payments")});
    EXPECT_EQ(CompanyModules::routeToKey().value(QStringLiteral("/analytics")), QStringLiteral("reports"));
}

TEST_F(ShellTest, AForbiddenPageOpensTheAccessWallInsteadOfNavigating) {
    QWidget window;
    window.resize(800, 600);
    auto* rail = new HmRail(true, &window);
    int drawerClosed = 0;
    rail->closeDrawer = [&] { ++drawerClosed; };
    RailState state = financeState();
    state.company->hasPermission = [](const QString&) { return false; };
    rail->setState(state);
    window.show();
    ASSERT_TRUE(test::click(test::findByName(rail, QStringLiteral("RailDoor_books"))));
    EXPECT_TRUE(dynamic_cast<RailRow*>(test::findByName(rail, QStringLiteral("RailDoor_books")))->isLocked());
    QDialog* dialog = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] { return (dialog = window.findChild<QDialog*>(QStringLiteral("AccessDeniedDialog"))); }));
    EXPECT_TRUE(log_.calls.isEmpty());
    EXPECT_EQ(drawerClosed, 0);
    EXPECT_EQ(test::findByName<QLabel>(dialog, QStringLiteral("AccessDeniedMessage"))->text(),
              QStringLiteral("You don't have permission to access Accounting."));
    ASSERT_TRUE(test::clickText(dialog, QStringLiteral("Close")));
    EXPECT_TRUE(
        test::waitUntil([&] { return !window.findChild<QDialog*>(QStringLiteral("AccessDeniedDialog")); }));
    // Without a company every page is open and the drawer closes before navigating.
    state.company.reset();
    rail->setState(state);
    // The rebuilt rows show with the next pass of the event loop, before any click can reach them.
    ASSERT_TRUE(test::waitUntil([&] {
        QWidget* door = test::findByName(rail, QStringLiteral("RailDoor_books"));
        return door && door->isVisible();
    }));
    ASSERT_TRUE(test::click(test::findByName(rail, QStringLiteral("RailDoor_books"))));
    EXPECT_EQ(drawerClosed, 1);
    EXPECT_EQ(log_.calls, QStringList{QStringLiteral("go /accounting")});
}

TEST_F(ShellTest, FieldBarMarksTheSlotOfThePath) {
    struct Case {
        const char* path;
        const char* door;
        bool today, jobs, clock, messages;
    };
    const Case cases[] = {
        {"/messages/12", "today", false, false, false, true},
        {"/chat", "today", true, false, false, true},
        {"/time-clock-admin", "settings", false, false, false, false},
        {"/time-clock/week", "today", true, false, true, false},
        {"/projects/kanban", "jobs", false, true, false, false},
    };
    for (const Case& c : cases) {
        const FieldBarState s{QString::fromLatin1(c.path), QString::fromLatin1(c.door), 0};
        EXPECT_EQ(HmFieldBar::todayActive(s), c.today) << c.path;
        EXPECT_EQ(HmFieldBar::jobsActive(s), c.jobs) << c.path;
        EXPECT_EQ(HmFieldBar::clockActive(s), c.clock) << c.path;
        EXPECT_EQ(HmFieldBar::messagesActive(s), c.messages) << c.path;
    }
    HmFieldBar bar;
    bar.show();
    ASSERT_TRUE(test::click(test::findByName(&bar, QStringLiteral("FieldSlotJobs"))));
    EXPECT_EQ(log_.calls, QStringList{QStringLiteral("go /projects")});
}

TEST_F(ShellTest, ScaffoldSwitchesLayoutAt840AndTheMenuButtonOpensTheDrawer) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new AppScaffold(new QLabel(QStringLiteral("Page")), &window);
    layout->addWidget(scaffold);
    window.resize(840, 600);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(scaffold->isWide());
    EXPECT_FALSE(scaffold->fieldBar()->isVisible());
    EXPECT_FALSE(AppScaffold::mobileMenuButton(scaffold));
    window.resize(839, 600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(scaffold->isWide());
    EXPECT_TRUE(scaffold->fieldBar()->isVisible());
    std::unique_ptr<QToolButton> menu(AppScaffold::mobileMenuButton(scaffold, &window));
    ASSERT_TRUE(menu);
    menu->show();
    ASSERT_TRUE(test::click(menu.get()));
    EXPECT_TRUE(scaffold->isDrawerOpen());
    EXPECT_EQ(scaffold->rail()->width(), HmRail::kDrawerWidth);
    // A screen still being built has no window of its own yet: the shell's width decides.
    QLabel screenBeingBuilt;
    window.resize(1280, 720);
    QCoreApplication::processEvents();
    EXPECT_FALSE(AppScaffold::mobileMenuButton(&screenBeingBuilt));
    EXPECT_TRUE(menu->isHidden()) << "a button made while narrow goes once the window is wide";
    window.resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->isHidden());
}

TEST(OfflineBanner, ShowsTheConnectionAndQueueState) {
    struct Case {
        OfflineBannerState state;
        bool visible;
        const char* title;
        const char* subtitle;
        QRgb background;
    };
    const Case cases[] = {
        {{false, true, 0, SyncStatus::idle}, false, "", "", 0},
        {{false, false, 0, SyncStatus::idle}, true, "Offline Mode", "Using cached data", 0xFF616161},
        {{false, false, 3, SyncStatus::idle}, true, "Offline Mode", "3 pending changes", 0xFF616161},
        {{false, true, 2, SyncStatus::partial}, true, "Sync pending", "2 pending changes", 0xFFFB8C00},
        {{false, true, 0, SyncStatus::error}, true, "Sync error", "", 0xFFE53935},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* banner = new OfflineBanner(&window);
        banner->setState(c.state);
        window.show();
        EXPECT_EQ(banner->isVisible(), c.visible) << c.title;
        if (!c.visible) continue;
        EXPECT_EQ(banner->titleText(), QString::fromLatin1(c.title));
        EXPECT_EQ(banner->subtitleText(), QString::fromLatin1(c.subtitle));
        EXPECT_EQ(banner->background().rgba(), c.background);
        EXPECT_EQ(test::findByName(banner, QStringLiteral("OfflineCount")) != nullptr,
                  c.state.pendingOperations == 3);
    }
}

}  // namespace
}  // namespace hm
