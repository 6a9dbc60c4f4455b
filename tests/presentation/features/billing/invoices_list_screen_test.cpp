#include "data/state/billing/billing_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "l10n/app_localizations.h"

#include "data/state/billing/invoice_list_search_notifier.h"
#include "data/state/billing/invoices_filter_notifier.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/features/billing/invoices_list_screen.h"
#include "presentation/shared/state/screen_view_preferences.h"

namespace hm {
namespace {

using test::Answer;
using test::RecordedRequest;

class InvoicesListScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        // The filters live for the run; each test starts from the defaults.
        container->notifier(invoicesFilterProvider)->clearAll();
        backend->on("GET", "/api/v1/invoices", Answer::json(test::invoicePage({"1", "2", "3"})));
        backend->on("GET", "/api/v1/invoices/stats",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"total", 300}, {"total_invoices", 3}}}}));
        hooks.push = [this](const QString& location, std::function<void()> onClosed) {
            pushed << location;
            closers << onClosed;
        };
        hooks.may = [this](const QString& permission) { return permissions.contains(permission); };
        hooks.confirmDelete = [](QWidget*, QString, QString) -> QCoro::Task<bool> { co_return true; };
        hooks.share = [this](QByteArray bytes, QString fileName) -> QCoro::Task<> {
            shared = bytes;
            sharedName = fileName;
            co_return;
        };
        hooks.now = [] { return QDateTime(QDate(2026, 3, 1), QTime(9, 5)); };
    }
    std::unique_ptr<InvoicesListScreen> open(InvoicesListParams params = {}) {
        auto screen = std::make_unique<InvoicesListScreen>(*container, std::move(params), hooks);
        screen->resize(1300, 800);
        screen->show();
        return screen;
    }
    bool waitForShown(InvoicesListScreen& screen, int count) {
        return QTest::qWaitFor([&] { return screen.shownInvoices().size() == count; }, 5000);
    }

    BillingListHooks hooks;
    QStringList permissions{"invoices.create", "invoices.edit"};
    QStringList pushed;
    QList<std::function<void()>> closers;
    QByteArray shared;
    QString sharedName;
};

TEST_F(InvoicesListScreenTest, TheStatusChoiceComesOnlyFromTheKnownKeys) {
    for (const auto& [given, expectedQuery] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("overdue"), QStringLiteral("overdue")},
             {QStringLiteral("outstanding"), QStringLiteral("unpaid")},
             {QStringLiteral("refunded"), QString()},
         }) {
        backend->clearRequests();
        InvoicesListParams params;
        params.status = given;
        auto screen = open(params);
        ASSERT_TRUE(waitForShown(*screen, 3)) << given.toStdString();
        const RecordedRequest request = lastTo("GET", "/api/v1/invoices");
        if (expectedQuery.isEmpty()) {
            EXPECT_FALSE(screen->statusChoice()) << given.toStdString();
            EXPECT_FALSE(request.hasQuery(QStringLiteral("overdue")) ||
                         request.hasQuery(QStringLiteral("status")));
        } else {
            EXPECT_EQ(screen->statusChoice(), given);
            EXPECT_TRUE(request.hasQuery(expectedQuery)) << given.toStdString();
        }
    }
}

TEST_F(InvoicesListScreenTest, TheBackendIsSearchedOnceTypingPausesAndNeverForAJob) {
    auto screen = open();
    ASSERT_TRUE(waitForShown(*screen, 3));
    auto* search = screen->findChild<QLineEdit*>(QStringLiteral("invoicesSearch"));
    ASSERT_TRUE(search);
    backend->clearRequests();
    QTest::keyClicks(search, QStringLiteral(" pool "));
    EXPECT_EQ(screen->shownInvoices().size(), 0) << "the loaded list narrows at once";
    QTest::qWait(InvoicesListScreen::kSearchDelayMs / 2);
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices"), 0) << "no request while typing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/invoices") == 1; }, 3000));
    EXPECT_EQ(lastTo("GET", "/api/v1/invoices").queryValue(QStringLiteral("search")), QStringLiteral("pool"));
    container->notifier(invoicesFilterProvider)->setSearch(std::nullopt);
    container->notifier(invoiceListSearchProvider)->set(std::nullopt);
    screen.reset();

    InvoicesListParams job;
    job.projectId = QStringLiteral("p1");
    auto jobScreen = open(job);
    ASSERT_TRUE(waitForShown(*jobScreen, 3));
    EXPECT_FALSE(jobScreen->findChild<QWidget*>(QStringLiteral("invoiceStatusKpiBar")))
        << "a job's list has no figures";
    backend->clearRequests();
    QTest::keyClicks(jobScreen->findChild<QLineEdit*>(QStringLiteral("invoicesSearch")),
                     QStringLiteral("INV-1"));
    EXPECT_EQ(jobScreen->shownInvoices().size(), 1);
    QTest::qWait(InvoicesListScreen::kSearchDelayMs + 100);
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices"), 0);
}

TEST_F(InvoicesListScreenTest, AFilterThatHidesEverythingOffersToClearIt) {
    auto screen = open();
    ASSERT_TRUE(waitForShown(*screen, 3));
    container->notifier(invoicesFilterProvider)->setAmountRange(1000, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->findChildren<EmptyState*>().isEmpty(); }, 2000));
    bool offered = false;
    for (auto* label : screen->findChildren<QAbstractButton*>())
        offered = offered || label->text().contains(QStringLiteral("Clear Filters"));
    EXPECT_TRUE(offered);
}

TEST_F(InvoicesListScreenTest, TheExportHoldsWhatTheListShows) {
    auto screen = open();
    ASSERT_TRUE(waitForShown(*screen, 3));
    container->notifier(invoicesFilterProvider)->setSearch(QStringLiteral("INV-2"));
    QCoro::waitFor(screen->exportCsv());
    EXPECT_EQ(sharedName, QStringLiteral("invoices_20260301_0905.csv"));
    const QStringList lines = QString::fromUtf8(shared).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("INV-2,")));
}

TEST_F(InvoicesListScreenTest, ABulkDeletionReportsPartialFailureAndBringsTheRefusedBack) {
    backend->on("DELETE", "/api/v1/invoices/1", Answer::empty());
    backend->on("DELETE", "/api/v1/invoices/2", Answer::error(409, QStringLiteral("Has payments")));
    auto screen = open();
    SnackBarHost* host = SnackBarHost::install(screen.get());
    ASSERT_TRUE(waitForShown(*screen, 3));
    screen->setChecked(QStringLiteral("1"), true);
    screen->setChecked(QStringLiteral("2"), true);
    EXPECT_TRUE(screen->isSelectionMode());
    QCoro::waitFor(screen->deleteSelected());
    EXPECT_FALSE(screen->isSelectionMode());
    EXPECT_TRUE(screen->selectedIds().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<Invoice> shown = screen->shownInvoices();
            return shown.size() == 2 && shown.first().id == u"2" && shown.last().id == u"3";
        },
        5000))
        << "the refused invoice is back, the deleted one stays hidden";
    ASSERT_TRUE(host->current());
    EXPECT_EQ(host->current()->text, QStringLiteral("1 ✓  •  1 ✕"));
}

// HM_SCREENSHOT_DIR=<folder> keeps pictures of the lists in both layouts and languages.
TEST_F(InvoicesListScreenTest, TheListSpeaksTheUsersLanguage) {
    QJsonObject page = test::invoicePage({"1", "2", "3"});
    QJsonArray rows = page["data"].toArray();
    for (int i = 0; i < rows.size(); ++i) {
        QJsonObject row = rows[i].toObject();
        row["client_name"] = QStringList{"Ana Souza", "Lucas Ferreira", "Marina Costa"}[i];
        row["project_name"] = QStringList{"Pool resurfacing", "Basement remodel", "Deck"}[i];
        row["project_code"] = QStringLiteral("P-10%1").arg(i);
        row["status"] = QStringList{"paid", "partially_paid", "overdue"}[i];
        row["total_paid"] = QJsonArray{100, 40, 0}[i];
        row["balance_due"] = QJsonArray{0, 60, 100}[i];
        row["sent_at"] = QStringLiteral("2026-03-02T12:00:00Z");
        rows[i] = row;
    }
    page["data"] = rows;
    backend->on("GET", "/api/v1/invoices", Answer::json(page));
    const QString shots = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("pt-BR")}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(language));
        for (const ListViewMode mode : {ListViewMode::table, ListViewMode::cards}) {
            QCoro::waitFor(container->notifier(screenViewPreferencesProvider)
                               ->setListMode(ListViewScreen::invoices, mode));
            auto screen = open();
            ASSERT_TRUE(waitForShown(*screen, 3));
            QTest::qWait(200);
            bool titled = false;
            for (auto* label : screen->findChildren<QLabel*>())
                titled = titled || label->text() == (language == u"en" ? QStringLiteral("Invoices")
                                                                       : QStringLiteral("Faturas"));
            EXPECT_TRUE(titled) << language.toStdString();
            if (!shots.isEmpty())
                screen->grab().save(
                    QStringLiteral("%1/invoices-%2-%3.png")
                        .arg(shots, language, mode == ListViewMode::table ? "table" : "cards"));
        }
    }
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
}

}  // namespace
}  // namespace hm
