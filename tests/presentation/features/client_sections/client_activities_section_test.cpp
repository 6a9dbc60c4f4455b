#include "presentation/features/client_sections/client_activities_section.h"

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>

#include "presentation/common/states/empty_state.h"
#include "presentation/features/client_sections/section_test_support.h"

namespace hm {
namespace {

using test::Answer;
using S = ScheduledActivityStatus;

ScheduledActivity activity(const QString& id, S status, std::optional<QDate> day) {
    ScheduledActivity a;
    a.id = id;
    a.status = status;
    if (day) a.scheduledDate = DateTime::local(day->year(), day->month(), day->day(), 15, 0);
    return a;
}

QStringList ids(const QList<ScheduledActivity>& list) {
    QStringList out;
    for (const ScheduledActivity& a : list) out << a.id;
    return out;
}

TEST(ActivityGroupsSplit, EveryActivityFallsInOneGroupInItsOrder) {
    const QDate today(2025, 6, 10);
    const QList<ScheduledActivity> all = {
        activity("undated-open", S::scheduled, std::nullopt),
        activity("today-late", S::scheduled, today),  // upcoming whatever its time
        activity("next-week", S::notStarted, today.addDays(7)),
        activity("tomorrow", S::confirmed, today.addDays(1)),
        activity("cancelled-tomorrow", S::cancelled, today.addDays(1)),  // closed: past even when ahead
        activity("undated-done", S::completed, std::nullopt),
        activity("yesterday", S::scheduled, today.addDays(-1)),
        activity("last-month", S::completed, today.addDays(-30)),
    };
    const ActivityGroups groups = ClientActivitiesSection::split(all, today);
    EXPECT_EQ(ids(groups.upcoming), (QStringList{"today-late", "tomorrow", "next-week", "undated-open"}));
    EXPECT_EQ(ids(groups.past),
              (QStringList{"cancelled-tomorrow", "yesterday", "last-month", "undated-done"}));
}

QJsonObject activityRecord(const QString& id, const QString& status, const QString& date) {
    QJsonObject object{{"id", id}, {"company_id", "co1"}, {"status", status}, {"type", "install"}};
    if (!date.isEmpty()) object.insert("scheduled_date", date);
    return object;
}

Answer activities(const QJsonArray& list) {
    return Answer::json(QJsonObject{{"data", list}});
}

class ActivitiesSectionTest : public test::CrmStateTest {
protected:
    void TearDown() override {
        ClientActivitiesSection::setCreateDialog({});
        CrmStateTest::TearDown();
    }
    ClientActivitiesSection* mount(test::SectionHost& host) {
        auto* section = new ClientActivitiesSection(*container, 7, &host.window);
        section->resize(560, 900);
        section->show();
        return section;
    }
};

TEST_F(ActivitiesSectionTest, TenPastRowsThenTheRestOnRequestAndOnlyOverdueAtFullStrength) {
    QJsonArray list{activityRecord("up", "scheduled", "2099-01-02")};
    for (int i = 0; i < 10; ++i)
        list.append(activityRecord(QStringLiteral("done%1").arg(i), "completed",
                                   QStringLiteral("2020-01-%1").arg(10 + i)));
    list.append(activityRecord("late", "scheduled", "2020-02-01"));  // overdue
    backend->on("GET", "/api/v1/activities", activities(list));
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(
        test::waitShown([&] { return test::findByText(section, QStringLiteral("Past (11)")) != nullptr; }));
    const test::RecordedRequest request = lastTo("GET", "/api/v1/activities");
    EXPECT_EQ(test::queryValue(request, "client_id"), QStringLiteral("7"));
    EXPECT_EQ(test::queryValue(request, "paginate"), QStringLiteral("false"));
    EXPECT_NE(test::findByText(section, QStringLiteral("Upcoming (1)")), nullptr);
    ASSERT_TRUE(test::waitShown(
        [&] { return test::findByText(section, QStringLiteral("and 1 more...")) != nullptr; }));
    QList<QWidget*> rows = section->findChildren<QWidget*>("ActivityRow");
    rows.removeIf([](QWidget* row) { return !row->isVisible(); });
    ASSERT_EQ(rows.size(), 11);                     // one upcoming, ten past
    EXPECT_EQ(rows[0]->graphicsEffect(), nullptr);  // upcoming: never dimmed
    EXPECT_EQ(rows[1]->graphicsEffect(), nullptr);  // the overdue one is the most recent past row
    EXPECT_NE(test::findByText(rows[1], QStringLiteral("Overdue")), nullptr);
    EXPECT_NE(qobject_cast<QGraphicsOpacityEffect*>(rows[2]->graphicsEffect()), nullptr);

    ASSERT_TRUE(test::clickShown(section, QStringLiteral("and 1 more...")));
    ASSERT_TRUE(
        test::waitShown([&] { return test::findByText(section, QStringLiteral("Show less")) != nullptr; }));
    rows = section->findChildren<QWidget*>("ActivityRow");
    rows.removeIf([](QWidget* row) { return !row->isVisible(); });
    EXPECT_EQ(rows.size(), 12);
}

TEST_F(ActivitiesSectionTest, ExactlyTenPastRowsNeedNoButton) {
    QJsonArray list;
    for (int i = 0; i < 10; ++i)
        list.append(activityRecord(QStringLiteral("done%1").arg(i), "completed",
                                   QStringLiteral("2020-01-%1").arg(10 + i)));
    backend->on("GET", "/api/v1/activities", activities(list));
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(
        test::waitShown([&] { return test::findByText(section, QStringLiteral("Past (10)")) != nullptr; }));
    EXPECT_EQ(test::findByName(section, "PastActivitiesToggle"), nullptr);
    EXPECT_EQ(test::findByText(section, QStringLiteral("Upcoming (0)")), nullptr);
}

TEST_F(ActivitiesSectionTest, EmptyErrorAndAddingReloadsOnlyWhenSomethingWasMade) {
    backend->on("GET", "/api/v1/activities", Answer::error(500, QStringLiteral("Down")));
    QList<std::optional<QString>> askedFor;
    bool answer = false;
    ClientActivitiesSection::setCreateDialog(
        [&](QWidget*, std::optional<QString> clientId) -> QCoro::Task<bool> {
            askedFor << clientId;
            co_return answer;
        });
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return test::findByName(section, "ActivitiesError") != nullptr; }));
    EXPECT_NE(test::findByText(section, QStringLiteral("Error loading data")), nullptr);
    const int loads = requestCount("GET", "/api/v1/activities");
    backend->on("GET", "/api/v1/activities", activities({}));

    // The add button stays usable after a failure; a cancelled dialog changes nothing.
    ASSERT_TRUE(test::click(test::findByName(section, "NewActivityButton")));
    ASSERT_TRUE(test::waitShown([&] { return askedFor.size() == 1; }));
    EXPECT_EQ(askedFor.first(), std::optional<QString>(QStringLiteral("7")));
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(requestCount("GET", "/api/v1/activities"), loads);

    answer = true;
    ASSERT_TRUE(test::click(test::findByName(section, "NewActivityButton")));
    ASSERT_TRUE(test::waitShown(
        [&] { return test::findByText(section, QStringLiteral("No activities yet")) != nullptr; }));
}

TEST_F(ActivitiesSectionTest, TheAccountVariantListsTheAccountsAndCreatesWithoutAClient) {
    backend->on("GET", "/api/v1/activities", activities({activityRecord("a1", "scheduled", "2099-03-01")}));
    QList<std::optional<QString>> askedFor;
    ClientActivitiesSection::setCreateDialog(
        [&](QWidget*, std::optional<QString> clientId) -> QCoro::Task<bool> {
            askedFor << clientId;
            co_return false;
        });
    test::SectionHost host;
    auto* section = ClientActivitiesSection::forAccount(*container, QStringLiteral("acc9"), &host.window);
    section->show();
    ASSERT_TRUE(test::waitShown(
        [&] { return test::findByText(section, QStringLiteral("Upcoming (1)")) != nullptr; }));
    EXPECT_EQ(test::queryValue(lastTo("GET", "/api/v1/activities"), "account_id"), QStringLiteral("acc9"));
    EXPECT_TRUE(test::queryValue(lastTo("GET", "/api/v1/activities"), "client_id").isNull());
    ASSERT_TRUE(test::click(test::findByName(section, "NewActivityButton")));
    ASSERT_TRUE(test::waitShown([&] { return askedFor.size() == 1; }));
    EXPECT_EQ(askedFor.first(), std::nullopt);
}

}  // namespace
}  // namespace hm
