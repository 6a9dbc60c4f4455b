#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "core/config/features.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/features/settings/settings_screen.h"
#include "settings_test_users.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// The tile class carries no meta-object of its own, so findChildren cannot tell it from other frames.
QList<SettingsNavTile*> tilesUnder(QWidget* root) {
    QList<SettingsNavTile*> tiles;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (auto* tile = dynamic_cast<SettingsNavTile*>(widget)) tiles << tile;
    return tiles;
}

QStringList tileTitles(QWidget* root) {
    QStringList out;
    if (!root) return out;
    for (SettingsNavTile* tile : tilesUnder(root)) {
        if (!tile->isVisibleTo(root)) continue;
        if (auto* title = test::findByName<ElidedLabel>(tile, QStringLiteral("SettingsNavTileTitle")))
            out << title->fullText();
    }
    return out;
}

class SettingsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString all = QStringLiteral("all");
        Features::setListForTesting(&all);
    }
    void TearDown() override { Features::setListForTesting(nullptr); }

    SettingsScreen* open(std::optional<AuthUser> user) {
        user_ = std::move(user);
        SettingsHubContext context;
        context.user = [this] { return user_; };
        context.recentRoutes = [this] { return recent_; };
        context.clearRecent = [this] { recent_.clear(); };
        context.actions.push = [this](const QString& route) { pushed_ << route; };
        screen_ = std::make_unique<SettingsScreen>(std::move(context));
        screen_->resize(1000, 1400);
        screen_->show();
        return screen_.get();
    }

    std::optional<AuthUser> user_;
    QStringList recent_;
    QStringList pushed_;
    std::unique_ptr<SettingsScreen> screen_;
};

TEST_F(SettingsScreenTest, SearchShowsMatchesOrTheMissMessageAndSpacesKeepBrowsing) {
    SettingsScreen* screen = open(test::settingsUser(test::settingsCompany("owner")));
    QLineEdit* field = screen->searchField();
    EXPECT_EQ(field->objectName(), "settings_search");
    auto* clear = test::findByName<QToolButton>(screen, "settings_search_clear");

    test::typeText(field, "   ");
    EXPECT_TRUE(screen->query().isEmpty());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_TRUE(test::findByName(screen, "SettingsProfileHeader"));

    test::typeText(field, "  Tax ");
    EXPECT_EQ(screen->query(), "tax");
    EXPECT_TRUE(clear->isVisible());
    ASSERT_TRUE(
        test::waitUntil([&] { return test::findByName(screen, "SettingsSearchResults") != nullptr; }));
    EXPECT_EQ(tileTitles(test::findByName(screen, "SettingsSearchResults")), QStringList({"Tax Rates"}));
    EXPECT_FALSE(test::findByName(screen, "SettingsProfileHeader") &&
                 test::findByName(screen, "SettingsProfileHeader")->isVisible());

    test::typeText(field, " XYZ");
    ASSERT_TRUE(test::waitUntil([&] { return test::findByName(screen, "SettingsNoResults") != nullptr; }));
    EXPECT_EQ(test::visibleText(test::findByName(screen, "SettingsNoResults")),
              "No settings found for \"xyz\"");

    test::click(clear);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(screen->query().isEmpty());
}

TEST_F(SettingsScreenTest, PermissionsAndModulesDecideWhichTilesAreOffered) {
    const QString withoutIntegrations = QStringLiteral("xero");
    Features::setListForTesting(&withoutIntegrations);
    SettingsScreen* screen =
        open(test::settingsUser(test::settingsCompany("member", std::map<QString, bool>{})));
    test::typeText(screen->searchField(), "calendar");
    ASSERT_TRUE(
        test::waitUntil([&] { return test::findByName(screen, "SettingsSearchResults") != nullptr; }));
    QWidget* results = test::findByName(screen, "SettingsSearchResults");
    // Outlook calendar and the calendar feed are switched off in this build; Google Calendar stays open to
    // a member, Calendar Settings is greyed out.
    EXPECT_EQ(tileTitles(results), QStringList({"Calendar Settings", "Google Calendar"}));
    for (SettingsNavTile* tile : tilesUnder(results))
        EXPECT_EQ(
            tile->tapAction() != SettingsNavTile::TapAction::none,
            test::findByName<ElidedLabel>(tile, "SettingsNavTileTitle")->fullText() == "Google Calendar");
}

TEST_F(SettingsScreenTest, RecentSectionShowsKnownRoutesAndClearEmptiesIt) {
    recent_ = {"/settings/preferences", "/settings/tax-rates", "/settings/audit-log", "/nowhere"};
    SettingsScreen* screen = open(test::settingsUser(test::settingsCompany("owner")));
    QWidget* recent = test::findByName(screen, "SettingsRecentSection");
    ASSERT_TRUE(recent);
    EXPECT_EQ(tileTitles(recent), QStringList({"Tax Rates", "Audit Log"}));

    ASSERT_TRUE(test::click(test::findByName(screen, "SettingsRecentClear")));
    EXPECT_TRUE(recent_.isEmpty());
    EXPECT_TRUE(
        test::waitUntil([&] { return test::findByName(screen, "SettingsRecentSection") == nullptr; }));
}

TEST_F(SettingsScreenTest, ContractorWithoutCompanyGetsEveryCompanyTileLocked) {
    SettingsScreen* screen = open(test::settingsUser(std::nullopt));
    QWidget* area = test::findByName(screen, "SettingsCompanyArea");
    ASSERT_TRUE(area);
    const QList<SettingsNavTile*> tiles = tilesUnder(area);
    ASSERT_FALSE(tiles.isEmpty());
    for (SettingsNavTile* tile : tiles) EXPECT_TRUE(tile->isLocked());
    bool trashLocked = false;
    for (SettingsNavTile* tile : tilesUnder(screen))
        if (test::findByName<ElidedLabel>(tile, "SettingsNavTileTitle")->fullText() == "Trash")
            trashLocked = tile->isLocked();
    EXPECT_TRUE(trashLocked);
}

TEST_F(SettingsScreenTest, SignedOutUserSeesTheLoginPromptAndNoSignOutRow) {
    SettingsScreen* screen = open(std::nullopt);
    EXPECT_TRUE(test::findByName(screen, "SettingsLoginPrompt"));
    EXPECT_FALSE(test::findByName(screen, "SettingsSignOutRow"));
    EXPECT_TRUE(test::findByName(screen, "SettingsLogoutAction"));
    EXPECT_FALSE(test::findByName(screen, "SettingsCompanyArea"));
    EXPECT_EQ(test::visibleText(test::findByName(screen, "SettingsVersion")), "Version 1.0.0 (1)");
    EXPECT_EQ(tileTitles(screen),
              QStringList({"Preferences", "Notifications", "Help center", "Service status", "Send feedback",
                           "Terms of use", "Privacy Policy", "Access on Browser"}));
    if (qEnvironmentVariableIsSet("HM_SETTINGS_SHOTS"))
        test::grabToPng(screen, "/tmp/settings_signed_out.png");
}

TEST_F(SettingsScreenTest, UpdateCheckRunsOnceAtATime) {
    int checks = 0;
    std::function<void()> finish;
    user_ = test::settingsUser(test::settingsCompany("owner"));
    SettingsHubContext context;
    context.user = [this] { return user_; };
    context.checkForUpdates = [&](QWidget*) -> QCoro::Task<void> {
        ++checks;
        QEventLoop wait;
        finish = [&wait] { wait.quit(); };
        wait.exec();
        co_return;
    };
    SettingsScreen screen(std::move(context));
    screen.resize(1000, 1400);
    screen.show();
    auto* button = test::findByName<QToolButton>(&screen, "SettingsCheckUpdates");
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(button->isEnabled());
        screen.runUpdateCheck();  // ignored while the first runs
        finish();
    });
    QCoro::waitFor(screen.runUpdateCheck());
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(SettingsScreenTest, OwnerHubScreenshot) {
    recent_ = {"/settings/tax-rates", "/settings/audit-log", "/settings/calendar"};
    SettingsScreen* screen = open(test::settingsUser(test::settingsCompany("owner")));
    EXPECT_TRUE(test::findByName(screen, "SettingsSignOutRow"));
    if (qEnvironmentVariableIsSet("HM_SETTINGS_SHOTS")) {
        screen->resize(1280, 2600);
        test::waitUntil([] { return false; }, 200);
        test::grabToPng(screen, "/tmp/settings_owner.png");
        test::typeText(screen->searchField(), "calendar");
        test::waitUntil([] { return false; }, 200);
        test::grabToPng(screen, "/tmp/settings_search.png");
    }
}

}  // namespace
}  // namespace hm
