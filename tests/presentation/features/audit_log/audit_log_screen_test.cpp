#include "presentation/features/audit_log/audit_log_screen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoro/QCoroTimer>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <stdexcept>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

struct Asked {
    int page;
    AuditLogFilters filters;
};

AuditLog entry(const QString& id, const char* event) {
    return AuditLog::fromJson(
        Json{{"id", id.toStdString()},
             {"event", event},
             {"description", event},
             {"subject_type", "Project"},
             {"subject_label", "Kitchen counter"},
             {"causer_name", "Rita Alves"},
             {"properties", {{"attributes", {{"status", "open"}}}, {"old", {{"status", "draft"}}}}},
             {"created_at", "2026-03-14T10:30:00Z"}});
}

struct AuditLogFixture : ::testing::Test {
    state::ProviderContainer container;
    QList<Asked> asked;
    // How each page is answered: its delay, its entries and whether more pages exist; a missing page fails.
    std::function<std::optional<AuditLogPage>(const Asked&)> answer = [](const Asked& a) {
        AuditLogPage page;
        for (int i = 0; i < 30; ++i)
            page.logs.append(entry(QStringLiteral("%1-%2").arg(a.page).arg(i), "updated"));
        page.hasMore = a.page < 3;
        return std::optional<AuditLogPage>(page);
    };
    std::chrono::milliseconds delay = 10ms;
    QList<TeamMember> members;

    // A page asked for just before a screen closed still finishes against this fixture; let it end here.
    void TearDown() override { QTest::qWait(350); }

    std::unique_ptr<AuditLogScreen> open(int width = 1100) {
        AuditLogScreen::Hooks hooks;
        hooks.fetchPage = [this](int page, AuditLogFilters filters) -> QCoro::Task<AuditLogPage> {
            const Asked call{page, std::move(filters)};
            asked.append(call);
            const std::chrono::milliseconds wait = delay;
            co_await QCoro::sleepFor(wait);
            const std::optional<AuditLogPage> result = answer(call);
            if (!result) throw std::runtime_error("Server error");
            co_return *result;
        };
        hooks.loadMembers = [this](QString) -> QCoro::Task<QList<TeamMember>> {
            co_return QList<TeamMember>(members);
        };
        auto screen = std::make_unique<AuditLogScreen>(container, std::move(hooks));
        screen->resize(width, 800);
        screen->show();
        return screen;
    }
    bool settled(AuditLogScreen* screen) {
        return test::waitUntil([screen] { return !screen->isLoading(); });
    }
};

TEST_F(AuditLogFixture, PagesFollowTheScrollUntilTheBackendHasNoMore) {
    auto screen = open();
    ASSERT_TRUE(test::waitUntil([&] { return screen->entries().size() >= 30 && !screen->isLoading(); }));
    auto* bar = screen->findChild<QScrollArea*>()->verticalScrollBar();
    // Scrolling to within 400 px of the end asks for the next page, one at a time, until there are no more.
    for (int round = 0; round < 5 && screen->hasMore(); ++round) {
        const qsizetype before = screen->entries().size();
        bar->setValue(bar->maximum());
        // Offscreen the list may not have been laid out yet; then the page is asked for directly.
        if (!test::waitUntil([&] { return screen->isLoading() || screen->entries().size() > before; }, 500))
            screen->loadMore();
        ASSERT_TRUE(
            test::waitUntil([&] { return screen->entries().size() > before && !screen->isLoading(); }));
    }
    ASSERT_FALSE(screen->hasMore());
    EXPECT_EQ(screen->entries().size(), 90);
    QList<int> pages;
    for (const Asked& a : asked) pages << a.page;
    EXPECT_EQ(pages, (QList<int>{1, 2, 3}));

    if (const QByteArray dir = qgetenv("HM_SCREENSHOT_DIR"); !dir.isEmpty()) {
        screen->setEventFilter(QStringLiteral("updated"));
        settled(screen.get());
        test::waitUntil([] { return false; }, 300);
        test::grabToPng(screen.get(), QString::fromLocal8Bit(dir) + QStringLiteral("/audit_log.png"));
    }
}

TEST_F(AuditLogFixture, SearchWaitsForThePauseAndIgnoresSpaces) {
    auto screen = open();
    ASSERT_TRUE(settled(screen.get()));
    asked.clear();
    QLineEdit* field = screen->searchField();
    for (const char* text : {"a", "ab", "abc", "ab", "abc"}) {
        field->setText(QString::fromLatin1(text));
        QTest::qWait(100);
    }
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return asked.size() == 1; }));
    EXPECT_EQ(asked.first().filters.search, QStringLiteral("abc"));
    EXPECT_EQ(asked.first().page, 1);
    ASSERT_TRUE(settled(screen.get()));

    asked.clear();
    screen->clearAll();
    ASSERT_TRUE(settled(screen.get()));
    asked.clear();
    field->setText(QStringLiteral("   "));
    QTest::qWait(AuditLogScreen::kSearchDelayMs + 150);
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(AuditLogFixture, AFilterChangeDuringALoadKeepsOnlyTheNewFiltersEntries) {
    auto screen = open();
    ASSERT_TRUE(settled(screen.get()));
    delay = 300ms;
    screen->setEventFilter(QStringLiteral("deleted"));
    answer = [](const Asked& a) {
        AuditLogPage page;
        page.logs.append(
            entry(QStringLiteral("x"), a.filters.event ? a.filters.event->toLatin1().constData() : "all"));
        return std::optional<AuditLogPage>(page);
    };
    delay = 10ms;
    screen->setEventFilter(std::nullopt);  // "All events"
    ASSERT_TRUE(test::waitUntil([&] { return !screen->isLoading() && screen->entries().size() == 1; }));
    QTest::qWait(400);  // the slower answer for "deleted" arrives and is dropped
    ASSERT_EQ(screen->entries().size(), 1);
    EXPECT_EQ(screen->entries().first().event, QStringLiteral("all"));
    EXPECT_FALSE(asked.last().filters.event.has_value());
    EXPECT_FALSE(screen->filtersActive());
}

TEST_F(AuditLogFixture, AFailedFirstPageOffersRefreshAndALaterFailureKeepsTheEntries) {
    answer = [](const Asked&) { return std::optional<AuditLogPage>(); };
    auto screen = open();
    ASSERT_TRUE(test::waitUntil([&] { return screen->hasFailed(); }));
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::findByText(screen.get(), QStringLiteral("Error loading activity")) != nullptr; }));

    answer = [](const Asked& a) {
        if (a.page > 1) return std::optional<AuditLogPage>();
        AuditLogPage page;
        page.logs.append(entry(QStringLiteral("1"), "created"));
        page.hasMore = true;
        return std::optional<AuditLogPage>(page);
    };
    ASSERT_TRUE(test::waitUntil([&] { return test::clickText(screen.get(), QStringLiteral("Refresh")); }));
    ASSERT_TRUE(test::waitUntil([&] { return screen->entries().size() == 1 && !screen->isLoading(); }));
    if (asked.last().page != 2) QCoro::waitFor(screen->loadMore());
    ASSERT_TRUE(test::waitUntil([&] { return screen->hasFailed() && !screen->isLoading(); }));
    EXPECT_EQ(asked.last().page, 2);
    EXPECT_EQ(screen->entries().size(), 1);
    EXPECT_TRUE(screen->hasMore());
    const qsizetype calls = asked.size();
    QCoro::waitFor(screen->loadMore());
    EXPECT_EQ(asked.size(), calls + 1);
    EXPECT_EQ(asked.last().page, 2);  // the same page again
}

TEST_F(AuditLogFixture, TheUserFilterOffersMembersWithAnAccountOnceLoaded) {
    TeamMember withUser;
    withUser.userId = QStringLiteral("u9");
    withUser.user = TeamMemberUser{};
    withUser.user->name = QStringLiteral("Bruno Costa");
    TeamMember invited;
    members = {withUser, invited};
    container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("c1"));
    auto screen = open();
    ASSERT_TRUE(test::waitUntil([&] { return screen->userFilterBox()->count() == 2; }));
    EXPECT_EQ(screen->userFilterBox()->itemText(0), QStringLiteral("All Users"));
    screen->userFilterBox()->setCurrentIndex(1);
    ASSERT_TRUE(test::waitUntil([&] { return asked.last().filters.causerId == QStringLiteral("u9"); }));
    EXPECT_TRUE(screen->filtersActive());

    AuditLogScreen::setPeriodPicker([](QWidget*, const auto&, QDate, QDate) {
        return std::optional<AuditLogScreen::Period>({QDate(2026, 3, 1), QDate(2026, 3, 31)});
    });
    screen->choosePeriod();
    AuditLogScreen::setPeriodPicker({});
    ASSERT_TRUE(screen->filters().startDate && screen->filters().endDate);
    EXPECT_EQ(screen->filters().startDate->toQDateTime().date(), QDate(2026, 3, 1));
    EXPECT_EQ(screen->filters().endDate->toQDateTime().date(), QDate(2026, 3, 31));
}

}  // namespace
}  // namespace hm
