#include "data/state/crm/crm_state_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/utils/currency_format_context.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/features/bid_packages/bid_package_detail_screen.h"
#include "presentation/features/bid_packages/bid_package_editor.h"
#include "presentation/features/bid_packages/bid_package_summary.h"
#include "presentation/features/bid_packages/bid_packages_l10n.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

// A task without a result, awaited to its end (its failure, if any, surfaces in the test's result).
QCoro::Task<bool> bidTaskDone(QCoro::Task<> task) {
    co_await std::move(task);
    co_return true;
}

// Saves a picture of the screen when HM_SCREENSHOT_DIR names a folder (for looking at the screens).
void shootBidScreen(QWidget& screen, const QString& name) {
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    screen.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
}

using BidPackages = test::CrmStateTest;

// Drywall Pros' submitted bid of 1,200.
QJsonObject drywallProsBid() {
    return QJsonObject{{"id", "x1"},
                       {"status", "submitted"},
                       {"amount", 1200},
                       {"supplier", QJsonObject{{"id", "s1"}, {"name", "Drywall Pros"}}}};
}

// Package b1, "Drywall", still open for bids.
QJsonObject openDrywallPackage(const QJsonArray& bids) {
    return QJsonObject{
        {"id", "b1"}, {"number", "BP-1"}, {"title", "Drywall"}, {"status", "open"}, {"bids", bids}};
}

TEST_F(BidPackages, TheSummaryCountsPricesAndNamesTheLowestInTheUsersCurrency) {
    const AppLocalizations english = AppLocalizations::forLanguageTag("en");
    const CurrencyFormatContext euros(QStringLiteral("EUR"), LocaleId::fromTag("en"));
    const struct {
        const char* name;
        const char* package;
        QString summary;
    } cases[] = {
        {"no bids", R"({"status":"open"})", "Open · 0/0 prices in"},
        {"none submitted", R"({"status":"open","bids":[{"status":"sent"},{"status":"declined","amount":5}]})",
         "Open · 0/2 prices in"},
        {"minimum, not the first", R"({"status":"awarded","bids":[{"status":"submitted","amount":"900"},
            {"status":"sent"},{"status":"submitted","amount":450.5}]})",
         "Awarded · 2/3 prices in · Lowest " + euros.format(450.5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bidPackageSummary(english, Json::parse(c.package), euros), c.summary) << c.name;
}

TEST_F(BidPackages, TextsFollowTheLanguage) {
    const struct {
        const char* tag;
        const char* closed;
    } cases[] = {{"pt-BR", "Encerrada"}, {"es", "Cerrada"}, {"en", "Closed"}, {"de", "Closed"}};
    for (const auto& c : cases)
        EXPECT_EQ(BidPackagesL10n(AppLocalizations::forLanguageTag(c.tag)).bp("void"),
                  QString::fromUtf8(c.closed))
            << c.tag;
}

TEST_F(BidPackages, TheEditorChecksEverythingAtOnceAndRetriesWithTheSameToken) {
    backend->on("GET", "/api/v1/projects/:id/document-controls/options",
                Answer::json(QJsonObject{
                    {"data", QJsonObject{{"suppliers",
                                          QJsonArray{QJsonObject{{"id", "s1"}, {"name", "Drywall Pros"}},
                                                     QJsonObject{{"id", "s2"}, {"name", "Taper Co"}}}}}}}));
    backend->on("POST", "/api/v1/projects/:id/bid-packages",
                QList<Answer>{Answer::error(500, "Server error"),
                              Answer::json(QJsonObject{{"data", QJsonObject{{"id", "b9"}}}})});
    QWidget* replacement = nullptr;
    PageHandle handle;
    handle.replace = [&](QWidget* next) { replacement = next; };
    BidPackageEditor editor(*container, "j1", BidPackageHooks{}, handle);
    editor.resize(800, 900);
    editor.show();
    ASSERT_TRUE(test::waitUntil([&] { return editor.sendButton()->isEnabled(); }));
    shootBidScreen(editor, "bid_package_editor");

    editor.titleField()->setText("   ");
    test::runTask(bidTaskDone(editor.save()));
    EXPECT_TRUE(test::findByText(&editor, "Pick at least one sub."));
    EXPECT_EQ(test::findAllByText(&editor, "Complete this field.").size(), 2);
    EXPECT_TRUE(backend->requestsTo("POST", "/api/v1/projects/j1/bid-packages").isEmpty());
    editor.setChecked("s2", true);
    EXPECT_FALSE(test::findByText(&editor, "Pick at least one sub."));

    editor.titleField()->setText("  Hang and finish ");
    editor.scopeField()->setPlainText(" Level 4 ");
    editor.setChecked("s1", true);
    test::runTask(bidTaskDone(editor.save()));
    EXPECT_FALSE(editor.isSaving());
    test::runTask(bidTaskDone(editor.save()));
    const auto sends = backend->requestsTo("POST", "/api/v1/projects/j1/bid-packages");
    ASSERT_EQ(sends.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(sends.at(0).body).object();
    const QJsonObject second = QJsonDocument::fromJson(sends.at(1).body).object();
    EXPECT_EQ(first.value("client_token"), second.value("client_token"));
    EXPECT_EQ(first.value("title"), "Hang and finish");
    EXPECT_EQ(first.value("scope"), "Level 4");
    EXPECT_FALSE(first.contains("due_date"));
    EXPECT_EQ(first.value("supplier_ids"), (QJsonArray{"s2", "s1"}));
    ASSERT_TRUE(replacement);
    // The package page that took the editor's place loads its package; let that finish before it goes.
    auto* detail = static_cast<BidPackageDetailScreen*>(replacement);
    ASSERT_TRUE(test::waitUntil([&] { return !detail->isBusy(); }));
    delete replacement;
}

TEST_F(BidPackages, TheEditorSaysWhenItsSubsCannotLoadAndLoadsThemAgain) {
    backend->on(
        "GET", "/api/v1/projects/:id/document-controls/options",
        QList<Answer>{
            Answer::error(500, "Server error"),
            Answer::json(QJsonObject{
                {"data", QJsonObject{{"suppliers",
                                      QJsonArray{QJsonObject{{"id", "s1"}, {"name", "Drywall Pros"}}}}}}})});
    BidPackageEditor editor(*container, "j1", BidPackageHooks{}, PageHandle{});
    editor.resize(800, 900);
    editor.show();
    QPushButton* retry = nullptr;
    ASSERT_TRUE(test::waitUntil([&] { return (retry = editor.findChild<QPushButton*>("bp-subs-retry")); }));
    EXPECT_TRUE(editor.findChild<QLabel*>("bp-subs-error")->isVisible());
    EXPECT_FALSE(editor.sendButton()->isEnabled());
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return editor.findChild<QCheckBox*>("bp-sub-s1") != nullptr; }));
    EXPECT_FALSE(editor.findChild<QLabel*>("bp-subs-error")->isVisible());
    EXPECT_TRUE(editor.sendButton()->isEnabled());
}

TEST_F(BidPackages, AnAwardTheBackendRefusesShowsItsMessageAndKeepsThePackageOpen) {
    const QJsonObject open = openDrywallPackage({drywallProsBid()});
    backend->on("GET", "/api/v1/projects/:id/bid-packages/:bid", Answer::json(QJsonObject{{"data", open}}));
    backend->on("POST", "/api/v1/projects/:id/bid-packages/:bid/award",
                Answer::error(403, "Only project managers can award bids"));
    BidPackageDetailScreen screen(*container, "j1", "b1", BidPackageHooks{});
    SnackBarHost* host = SnackBarHost::install(&screen);
    screen.resize(800, 900);
    screen.show();
    ASSERT_TRUE(test::waitUntil([&] { return screen.package().has_value(); }));
    screen.confirm = [](QWidget*, QString) -> QCoro::Task<bool> { co_return true; };
    test::runTask(bidTaskDone(screen.award(*screen.package()->at("bids").begin())));
    ASSERT_TRUE(host->current());
    EXPECT_EQ(host->current()->text, "Only project managers can award bids");
    EXPECT_TRUE(screen.findChild<QPushButton*>("bp-award-x1"));
}

TEST_F(BidPackages, AwardingAsksFirstAndAReleasedPackageIsReadOnly) {
    QJsonObject lowest = drywallProsBid();
    lowest["lowest"] = true;
    const QJsonObject open = openDrywallPackage(
        {lowest, QJsonObject{{"id", "x2"},
                             {"status", "sent"},
                             {"portal_url", "https://portal/x2"},
                             {"supplier", QJsonObject{{"id", "s2"}, {"name", "Taper Co"}}}}});
    QJsonObject awarded = open;
    awarded["status"] = "awarded";
    awarded["awarded_bid_id"] = "x1";
    backend->on("GET", "/api/v1/projects/:id/bid-packages/:bid", Answer::json(QJsonObject{{"data", open}}));
    backend->on("POST", "/api/v1/projects/:id/bid-packages/:bid/award",
                Answer::json(QJsonObject{{"data", awarded}}));
    BidPackageDetailScreen screen(*container, "j1", "b1", BidPackageHooks{});
    screen.resize(800, 900);
    screen.show();
    ASSERT_TRUE(test::waitUntil([&] { return screen.package().has_value(); }));
    EXPECT_TRUE(screen.findChild<QPushButton*>("bp-award-x1"));
    EXPECT_FALSE(screen.findChild<QPushButton*>("bp-award-x2"));
    EXPECT_TRUE(screen.findChild<QWidget*>("bp-copy-x2"));
    shootBidScreen(screen, "bid_package_open");

    QStringList questions;
    bool yes = false;
    screen.confirm = [&](QWidget*, QString question) -> QCoro::Task<bool> {
        questions << question;
        co_return yes;
    };
    test::runTask(bidTaskDone(screen.award(*screen.package()->at("bids").begin())));
    EXPECT_TRUE(backend->requestsTo("POST", "/api/v1/projects/j1/bid-packages/b1/award").isEmpty());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().startsWith("Drywall Pros · "));
    yes = true;
    test::runTask(bidTaskDone(screen.award(*screen.package()->at("bids").begin())));
    const QJsonObject body =
        QJsonDocument::fromJson(
            backend->requestsTo("POST", "/api/v1/projects/j1/bid-packages/b1/award").first().body)
            .object();
    EXPECT_EQ(body, (QJsonObject{{"bid_id", "x1"}, {"confirmed_by_user", true}}));
    ASSERT_TRUE(test::waitUntil([&] { return !screen.findChild<QPushButton*>("bp-award-x1"); }));
    EXPECT_FALSE(screen.findChild<QWidget*>("bp-copy-x2"));
    EXPECT_FALSE(screen.findChild<QWidget*>("bp-invite"));
    EXPECT_TRUE(test::findByText(&screen, "Winner"));
    shootBidScreen(screen, "bid_package_awarded");
}

}  // namespace
}  // namespace hm
