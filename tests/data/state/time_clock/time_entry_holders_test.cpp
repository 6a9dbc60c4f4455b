#include "../crm/crm_state_fixture.h"

#include "core/network/backend_base_url.h"
#include "core/utils/user_scoped_state.h"
#include "data/state/time_clock/time_entry_holders.h"
#include "data/state/time_clock/time_entry_status_state.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject clockEntry(const QString& id) {
    return {{"id", id}, {"company_id", "co1"}, {"user_id", "u1"}, {"check_in_at", "2026-03-02T08:00:00Z"}};
}

// The holders over a scripted backend on a free port (the fixed port of the build may be taken by a demo
// backend that is running).
class TimeEntryHoldersTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        SecureStorageService::instance().setBackend(std::make_shared<test::InMemorySecureStoreForTests>());
        backend = std::make_unique<test::FakeBackend>();
        setBackendBaseUrl(backend->apiUrl());
        container = std::make_unique<state::ProviderContainer>();
    }
    void TearDown() override {
        QTest::qWait(100);
        CrmStateTest::TearDown();
        setBackendBaseUrl(std::nullopt);
    }
    bool askedTimes(const QByteArray& method, const QString& path, int times) {
        return QTest::qWaitFor([&] { return requestCount(method, path) == times; }, 5000) &&
               (QTest::qWait(50), requestCount(method, path) == times);
    }
};

TEST_F(TimeEntryHoldersTest, EqualListKeysShareOneLoadAndACappedListSaysSo) {
    backend->on("GET", "/api/v1/time-entries", [](const test::RecordedRequest&) {
        return Answer::json(
            QJsonObject{{"data", QJsonArray{clockEntry("e1")}}, {"meta", QJsonObject{{"last_page", 99}}}});
    });
    const TimeEntryListKey range{QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"),
                                 QStringLiteral("u1")};
    keep(timeEntryListProvider(range));
    const auto first = settled(timeEntryListProvider(range));
    const auto second = settled(timeEntryListProvider(TimeEntryListKey(range)));
    ASSERT_TRUE(first.hasValue());
    EXPECT_TRUE(first.value().capped) << "20 pages read while the backend announced 99";
    EXPECT_EQ(first.value().items.size(), 20);
    EXPECT_EQ(second.value().items.size(), 20);
    EXPECT_EQ(requestCount("GET", "/api/v1/time-entries"), 20) << "one load for both views";

    const auto recent = settled(timeEntryListProvider({std::nullopt, std::nullopt, QStringLiteral("u1")}));
    ASSERT_TRUE(recent.hasValue());
    EXPECT_EQ(recent.value().items.size(), 1);
    EXPECT_TRUE(recent.value().capped) << "the latest page only, and the backend has more";
    EXPECT_EQ(requestCount("GET", "/api/v1/time-entries"), 21);
    EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/time-entries")), "user_id=u1&per_page=50&page=1");
}

TEST_F(TimeEntryHoldersTest, TeamStatusKeepsTheLaterRecordOfAUser) {
    backend->on(
        "GET", "/api/v1/time-entries/team-status",
        Answer::json(QJsonObject{
            {"data", QJsonArray{QJsonObject{{"user_id", "u1"}, {"entry_id", "a"}},
                                QJsonObject{{"user_id", "u2"}, {"is_checked_in", true}},
                                QJsonObject{{"user_id", "u1"}, {"entry_id", "b"}, {"is_on_break", true}}}}}));
    const auto team = settled(teamClockStatusProvider);
    ASSERT_TRUE(team.hasValue());
    ASSERT_EQ(team.value().size(), 2);
    EXPECT_EQ(team.value().value("u1").entryId, QStringLiteral("b"));
    EXPECT_TRUE(team.value().value("u1").isOnBreak);
    EXPECT_TRUE(team.value().value("u2").isCheckedIn);
}

TEST_F(TimeEntryHoldersTest, APunchReloadsWhatItChangesAndASignOutResetsAllButTheTeam) {
    backend->on("GET", "/api/v1/time-entries/status", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
    backend->on("GET", "/api/v1/time-entries", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    backend->on("GET", "/api/v1/time-entries/summary",
                Answer::json(QJsonObject{{"data", QJsonObject{{"summary", QJsonArray{}}}}}));
    backend->on("GET", "/api/v1/time-entries/pending-reviews",
                Answer::json(QJsonObject{{"data", QJsonArray{clockEntry("e9")}}}));
    backend->on("GET", "/api/v1/time-entries/team-status", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    const TimeEntryListKey recent{std::nullopt, std::nullopt, QStringLiteral("u1")};
    const TimeEntrySummaryKey week{QStringLiteral("2026-03-02"), QStringLiteral("2026-03-08")};
    settled(timeEntryStatusProvider);
    settled(timeEntryListProvider(recent));
    settled(timeEntrySummaryProvider(week));
    const auto reviews = settled(pendingTimeEntryReviewsProvider);
    ASSERT_TRUE(reviews.hasValue());
    EXPECT_EQ(reviews.value().front().id, "e9");
    settled(teamClockStatusProvider);

    invalidateTimeClockAfterPunch(*container, false);  // a clock-in
    EXPECT_TRUE(askedTimes("GET", "/api/v1/time-entries/status", 2));
    EXPECT_TRUE(askedTimes("GET", "/api/v1/time-entries", 2));
    EXPECT_TRUE(askedTimes("GET", "/api/v1/time-entries/summary", 1));

    invalidateTimeClockAfterPunch(*container, true);  // a clock-out, a break or a switch
    EXPECT_TRUE(askedTimes("GET", "/api/v1/time-entries/summary", 2));

    invalidateAllUserProviders(*container);
    EXPECT_TRUE(askedTimes("GET", "/api/v1/time-entries/pending-reviews", 2));
    EXPECT_TRUE(askedTimes("GET", "/api/v1/time-entries/summary", 3));
    EXPECT_TRUE(askedTimes("GET", "/api/v1/time-entries/team-status", 1));
}

}  // namespace
}  // namespace hm
