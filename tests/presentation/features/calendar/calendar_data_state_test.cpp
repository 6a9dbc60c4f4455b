#include "presentation/features/calendar/state/calendar_data_state.h"

#include <gtest/gtest.h>

#include "core/time/calendar_day.h"
#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using test::Answer;

ScheduledActivity rolled(const QString& id, QDate from, QDate scheduled) {
    ScheduledActivity activity;
    activity.id = id;
    activity.rolledFromDate = DateTime::utc(from.year(), from.month(), from.day());
    activity.scheduledDate = DateTime::utc(scheduled.year(), scheduled.month(), scheduled.day());
    return activity;
}

// "day: id id*" per day, a star marking a carried-over copy.
QStringList paintedDays(const CalendarMap& calendar) {
    QStringList out;
    for (const auto& [key, activities] : calendar) {
        QStringList ids;
        for (const ScheduledActivity& activity : activities) {
            ids << activity.id + (activity.isCarriedOverDay ? QStringLiteral("*") : QString());
            if (activity.isCarriedOverDay) {
                EXPECT_EQ(calendar_day::key(calendar_day::civilDate(*activity.scheduledDate)), key);
            }
        }
        out << key + QStringLiteral(": ") + ids.join(u' ');
    }
    return out;
}

TEST(CalendarPainting, CopiesMarkTheDaysAnActivityWasCarriedAcrossWithinTheRange) {
    const test::TimeZoneGuard zone("America/New_York");
    const QDate mon(2026, 3, 2);
    const struct {
        const char* what;
        ScheduledActivity activity;
        QDate first;
        QDate last;
        QStringList days;
    } cases[] = {
        {"rolled the same day: no copies",
         rolled("a", QDate(2026, 3, 4), QDate(2026, 3, 4)),
         mon,
         mon.addDays(6),
         {"2026-03-04: a"}},
        {"rolled later than scheduled: no copies",
         rolled("a", QDate(2026, 3, 5), QDate(2026, 3, 4)),
         mon,
         mon.addDays(6),
         {"2026-03-04: a"}},
        {"three days inside the range",
         rolled("a", QDate(2026, 3, 2), QDate(2026, 3, 5)),
         mon,
         mon.addDays(6),
         {"2026-03-05: a", "2026-03-02: a*", "2026-03-03: a*", "2026-03-04: a*"}},
        {"rolled before the range: copies from its first day",
         rolled("a", QDate(2026, 2, 20), QDate(2026, 3, 4)),
         mon,
         mon.addDays(6),
         {"2026-03-04: a", "2026-03-02: a*", "2026-03-03: a*"}},
        {"scheduled after the range: copies up to its last day",
         rolled("a", QDate(2026, 3, 6), QDate(2026, 3, 12)),
         mon,
         mon.addDays(6),
         {"2026-03-12: a", "2026-03-06: a*", "2026-03-07: a*", "2026-03-08: a*"}},
        // 8 March 2026 has 23 hours in New York: each date is painted once.
        {"a week across the spring change",
         rolled("a", QDate(2026, 3, 7), QDate(2026, 3, 10)),
         QDate(2026, 3, 7),
         QDate(2026, 3, 10),
         {"2026-03-10: a", "2026-03-07: a*", "2026-03-08: a*", "2026-03-09: a*"}},
        {"across the autumn change",
         rolled("a", QDate(2026, 10, 31), QDate(2026, 11, 2)),
         QDate(2026, 10, 26),
         QDate(2026, 11, 8),
         {"2026-11-02: a", "2026-10-31: a*", "2026-11-01: a*"}},
    };
    for (const auto& c : cases) {
        CalendarMap calendar;
        calendar.insert_or_assign(calendar_day::key(calendar_day::civilDate(*c.activity.scheduledDate)),
                                  QList<ScheduledActivity>{c.activity});
        const CalendarMap before = calendar;
        EXPECT_EQ(paintedDays(paintCarriedOverDays(calendar, c.first, c.last)), c.days) << c.what;
        EXPECT_EQ(calendar, before) << c.what;
    }
}

TEST(CalendarAnswer, TheCalendarObjectIsReadWhereverItSits) {
    const struct {
        const char* what;
        const char* body;
        bool hide;
        QStringList days;
        bool fails;
    } cases[] = {
        {"under data.calendar",
         R"({"data":{"calendar":{"2026-12-06":{"activities":[{"id":"1","company_id":"co1","status":"cancelled"}]},
            "2026-12-07":{"activities":null}}}})",
         false,
         {"2026-12-06: 1", "2026-12-07: "},
         false},
        {"cancelled hidden",
         R"({"data":{"calendar":{"2026-12-06":{"activities":[{"id":"1","company_id":"co1","status":"cancelled"},
            {"id":"2","company_id":"co1","status":"scheduled"}]}}}})",
         true,
         {"2026-12-06: 2"},
         false},
        {"data is the day map itself",
         R"({"data":{"2026-12-06":{"activities":[{"id":"1","company_id":"co1"}]}}})",
         false,
         {"2026-12-06: 1"},
         false},
        {"data not an object", R"({"data":[]})", false, {}, false},
        {"calendar not an object", R"({"data":{"calendar":[1]}})", false, {}, false},
        {"a day that is no object", R"({"data":{"calendar":{"2026-12-06":[]}}})", false, {}, true},
        {"activities that are no list",
         R"({"data":{"calendar":{"2026-12-06":{"activities":{}}}}})",
         false,
         {},
         true},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(paintedDays(readCalendarMap(Json::parse(c.body), c.hide)), c.days) << c.what;
            EXPECT_FALSE(c.fails) << c.what;
        } catch (const std::exception&) {
            EXPECT_TRUE(c.fails) << c.what;
        }
    }
}

class CalendarHoldersTest : public test::CrmStateTest {};

TEST_F(CalendarHoldersTest, EqualKeysShareOneLoadAndTheQueryCarriesTheFilters) {
    backend->on("GET", "/api/v1/activities/calendar",
                Answer::json(QJsonObject{{"data", QJsonObject{{"calendar", QJsonObject{}}}}}));
    const CalendarDataKey first{{"7", "3"}, QDate(2026, 12, 14), QDate(2026, 12, 20), {}};
    const CalendarDataKey same{{"7", "3"}, QDate(2026, 12, 14), QDate(2026, 12, 20), {}};
    const CalendarDataKey reordered{{"3", "7"}, QDate(2026, 12, 14), QDate(2026, 12, 20), {"9"}};
    settled(paintedCalendarDataProvider(first));
    settled(calendarDataProvider(same));
    EXPECT_EQ(requestCount("GET", "/api/v1/activities/calendar"), 1);
    EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/activities/calendar")),
              "start_date=2026-12-14&end_date=2026-12-20&assigned_to=7,3");
    settled(calendarDataProvider(reordered));
    EXPECT_EQ(requestCount("GET", "/api/v1/activities/calendar"), 2);
    EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/activities/calendar")),
              "start_date=2026-12-14&end_date=2026-12-20&assigned_to=3,7&salesperson_id=9");
}

TEST_F(CalendarHoldersTest, SearchAsksNothingBelowTwoCharactersAndOnePageAbove) {
    backend->on(
        "GET", "/api/v1/activities",
        Answer::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "5"}, {"company_id", "co1"}}}}}));
    const auto shortQuery =
        settled(activitySearchProvider(ActivitySearchKey{{}, QStringLiteral("  a "), {}, {}}));
    EXPECT_TRUE(shortQuery.value().isEmpty());
    EXPECT_EQ(requestCount("GET", "/api/v1/activities"), 0);

    const ActivitySearchKey key{ActivitySearchKey::joinedSorted({"b", "a"}), QStringLiteral(" po "),
                                QStringLiteral("9"), ActivitySearchKey::joinedSorted({"install", "repair"})};
    EXPECT_EQ(key.assignedTo, ActivitySearchKey::joinedSorted({"a", "b"}));
    EXPECT_EQ(settled(activitySearchProvider(key)).value().size(), 1);
    EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/activities")),
              "type=install,repair&assigned_to=a,b&salesperson_id=9&q=po&per_page=30&paginate=true");
}

}  // namespace
}  // namespace hm
