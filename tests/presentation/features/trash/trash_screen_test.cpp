#include "presentation/features/trash/trash_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "data/datasources/datasource_test_support.h"
#include "data/datasources/trash_datasource.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/features/trash/trash_tab_state.h"
#include "presentation/features/trash/trash_tab_view.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;
using test::RecordedRequest;

// A page of records named after the request's period, so a list shows which filters it was loaded for.
Answer pageFor(const RecordedRequest& request, int lastPage = 1) {
    QString period = QStringLiteral("all");
    QString page = QStringLiteral("1");
    for (const auto& [key, value] : request.query) {
        if (key == QStringLiteral("period")) period = value;
        if (key == QStringLiteral("page")) page = value;
    }
    Answer answer = Answer::rawJson(QStringLiteral(R"({"success": true, "data": {"data": [
        {"id": "%1-%2", "type": "invoices", "title": "Invoice %1 %2", "deleted_by": {"id": "u1", "name": "Ana"}}],
        "meta": {"current_page": %2, "last_page": %3}}})")
                                        .arg(period, page)
                                        .arg(lastPage)
                                        .toUtf8());
    return answer;
}

QStringList titles(const TrashTabState& state) {
    QStringList out;
    for (const TrashItem& item : state.items()) out.append(item.title);
    return out;
}

struct TrashFixture : ::testing::Test {
    test::ClientFixture f;
    std::shared_ptr<TrashDatasource> source = std::make_shared<TrashDatasource>(f.api);
};

// The first page for "all" arrives after the user already chose "Last 7 Days": it must not land in the list,
// and the list must not stay stuck in loading.
TEST_F(TrashFixture, AFilterChangeDuringALoadDropsTheStaleAnswerAndReloads) {
    f.backend.on("GET", QStringLiteral("/api/v1/trash/invoices"), [](const RecordedRequest& request) {
        Answer answer = pageFor(request);
        if (!request.rawQuery.contains("period=")) answer.delayMs = 300;
        return answer;
    });
    TrashTabState state(source, TrashEntityType::invoices);
    state.reload();
    ASSERT_TRUE(f.backend.waitForRequests(1));
    state.setPeriod(QStringLiteral("7d"));
    ASSERT_TRUE(test::waitUntil([&] { return state.loadedOnce(); }));
    EXPECT_EQ(titles(state), QStringList{QStringLiteral("Invoice 7d 1")});

    // Let the stale answer arrive: nothing changes.
    test::waitUntil([] { return false; }, 500);
    EXPECT_EQ(titles(state), QStringList{QStringLiteral("Invoice 7d 1")});
    EXPECT_FALSE(state.isLoading());
    EXPECT_FALSE(state.hasMore());
}

TEST_F(TrashFixture, PagesFollowTheMetaAndStopAtTheLastPage) {
    f.backend.on("GET", QStringLiteral("/api/v1/trash/invoices"),
                 [](const RecordedRequest& request) { return pageFor(request, 2); });
    TrashTabState state(source, TrashEntityType::invoices);
    state.setSort(QStringLiteral("name"));
    ASSERT_TRUE(test::waitUntil([&] { return state.loadedOnce() && !state.isLoading(); }));
    EXPECT_TRUE(state.hasMore());
    state.loadMore();
    ASSERT_TRUE(test::waitUntil([&] { return state.items().size() == 2 && !state.isLoading(); }));
    EXPECT_FALSE(state.hasMore());
    state.loadMore();
    EXPECT_EQ(f.backend.requests().size(), 2);
    EXPECT_EQ(test::decodedQuery(f.backend.requests().last()),
              QStringLiteral("page=2&per_page=20&sort=name"));
}

TEST_F(TrashFixture, TheScreenOpensOnTheAskedKindShowsCountsAndWaitsForAPauseInTyping) {
    f.backend.on("GET", QStringLiteral("/api/v1/trash/summary"),
                 Answer::rawJson(R"({"success": true, "data": {"invoices": 3, "clients": 0}})"));
    f.backend.on("GET", QStringLiteral("/api/v1/trash/invoices/deleters"),
                 Answer::rawJson(R"({"success": true, "data": [{"id": "u1", "name": "Ana"}]})"));
    f.backend.on("GET", QStringLiteral("/api/v1/trash/invoices"),
                 Answer::rawJson(R"({"success": true, "data": {"data": [
                     {"id": "7", "title": "INV-1042 Kitchen island", "subtitle": "Marble & Co. - $4,820.00",
                      "deleted_at": "2026-12-17T05:10:00Z", "deleted_by": {"id": "u1", "name": "Ana"}},
                     {"id": "8", "title": "INV-1039 Bathroom vanity", "subtitle": "Rio Homes",
                      "deleted_at": "2026-12-14T09:00:00Z", "deleted_by": {"id": "u1", "name": "Ana"}},
                     {"id": "9", "title": " "}],
                                     "meta": {"current_page": 1, "last_page": 1}}})"));
    TrashScreen screen(source, TrashEntityType::invoices);
    screen.resize(1000, 700);
    screen.show();
    EXPECT_EQ(screen.tabBar()->currentIndex(), static_cast<int>(TrashEntityType::invoices));
    ASSERT_TRUE(
        test::waitUntil([&] { return screen.tabBar()->tabButton(5, QTabBar::RightSide) != nullptr; }));
    EXPECT_EQ(static_cast<QLabel*>(screen.tabBar()->tabButton(5, QTabBar::RightSide))->text(),
              QStringLiteral("3"));
    EXPECT_EQ(screen.tabBar()->tabButton(1, QTabBar::RightSide), nullptr);  // a count of 0
    EXPECT_EQ(screen.tabBar()->tabButton(0, QTabBar::RightSide), nullptr);  // no count at all

    TrashTabView* tab = screen.currentTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return tab->state().loadedOnce(); }));
    EXPECT_NE(test::findByText(tab, QStringLiteral("—")), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return test::findByText(tab, QStringLiteral("Ana")) != nullptr; }));
    if (const QByteArray dir = qgetenv("HM_SCREENSHOT_DIR"); !dir.isEmpty())
        test::grabToPng(&screen, QString::fromLocal8Bit(dir) + QStringLiteral("/trash.png"));

    f.backend.clearRequests();
    test::typeText(tab->searchLine(), QStringLiteral("gr"));
    test::typeText(tab->searchLine(), QStringLiteral("granite"));
    test::waitUntil([] { return false; }, TrashTabView::kSearchPauseMs / 2);
    EXPECT_EQ(f.backend.requestsTo("GET", QStringLiteral("/api/v1/trash/invoices")).size(), 0);
    ASSERT_TRUE(test::waitUntil(
        [&] { return f.backend.requestsTo("GET", QStringLiteral("/api/v1/trash/invoices")).size() == 1; }));
    test::waitUntil([] { return false; }, TrashTabView::kSearchPauseMs + 100);
    const auto searches = f.backend.requestsTo("GET", QStringLiteral("/api/v1/trash/invoices"));
    ASSERT_EQ(searches.size(), 1);
    EXPECT_TRUE(searches[0].query.contains({QStringLiteral("q"), QStringLiteral("granite")}));
}

TEST_F(TrashFixture, AnEmptyKindShowsTheEmptyTrash) {
    f.backend.on("GET", QStringLiteral("/api/v1/trash/summary"),
                 Answer::rawJson(R"({"message": "down"})", 500));
    f.backend.on("GET", QStringLiteral("/api/v1/trash/pieces/deleters"), Answer::rawJson(R"({"data": []})"));
    f.backend.on("GET", QStringLiteral("/api/v1/trash/pieces"),
                 Answer::rawJson(R"({"data": {"data": [], "meta": {"current_page": 1, "last_page": 1}}})"));
    TrashScreen screen(source);
    screen.resize(900, 600);
    screen.show();
    EXPECT_EQ(screen.tabBar()->currentIndex(), 0);
    ASSERT_TRUE(test::waitUntil([&] { return screen.currentTab()->state().loadedOnce(); }));
    QWidget* empty = test::findByText(&screen, QStringLiteral("Trash is Empty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
}

}  // namespace
}  // namespace hm
