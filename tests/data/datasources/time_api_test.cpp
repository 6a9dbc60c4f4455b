#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/datasources/time_api.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

TEST(TimeApiTest, SendsEachOperationAsTheBackendExpects) {
    ClientFixture f;
    TimeApi api(f.api);
    const std::optional<double> none;
    const std::vector<CallCase> rows = {
        {"nearby without a position",
         ignoring<QList<NearbyJob>>([&] { return api.nearbyJobs(none, none, none); }), "GET",
         "/api/v1/time-entries/nearby-jobs", "", ""},
        {"nearby with a position",
         ignoring<QList<NearbyJob>>([&] { return api.nearbyJobs(-23.5, -46.25, 8.0); }), "GET",
         "/api/v1/time-entries/nearby-jobs", "latitude=-23.5&longitude=-46.25&accuracy=8", ""},
        {"switch", ignoring<std::optional<TimeApi::CrewResult>>([&] {
             return api.switchJob(Json{{"project_id", "7"}});
         }),
         "POST", "/api/v1/time-entries/switch", "", R"({"project_id": "7"})"},
        {"crew end break", ignoring<TimeApi::CrewResult>([&] {
             return api.crew("end-break", Json{{"user_ids", {3}}});
         }),
         "POST", "/api/v1/time-entries/crew/end-break", "", R"({"user_ids": [3]})"},
        {"crew list", ignoring<QList<Json>>([&] { return api.crewList(); }), "GET",
         "/api/v1/time-entries/crew", "", ""},
        {"timesheets", ignoring<Json>([&] { return api.timesheets(QDate(2026, 3, 2)); }), "GET",
         "/api/v1/timesheets", "week=2026-03-02", ""},
        {"approve", ignoring<Json>([&] {
             return api.approve("2026-03-02", {4, 9});
         }),
         "POST", "/api/v1/timesheets/approve", "", R"({"week": "2026-03-02", "user_ids": [4, 9]})"},
        {"reopen", ignoring<void>([&] { return api.reopen("2026-03-02", 4); }), "POST",
         "/api/v1/timesheets/reopen", "", R"({"week": "2026-03-02", "user_id": 4})"},
        {"policy", ignoring<Json>([&] { return api.policy(); }), "GET", "/api/v1/time-policy", "", ""},
        {"save policy", ignoring<Json>([&] {
             return api.savePolicy(Json{{"geofence_enabled", true}});
         }),
         "PUT", "/api/v1/time-policy", "", R"({"geofence_enabled": true})"},
        {"holidays by year only", ignoring<QList<Json>>([&] { return api.holidays(2026); }), "GET",
         "/api/v1/holidays", "year=2026", ""},
        {"add holiday", ignoring<void>([&] { return api.addHoliday("2026-12-25", "Christmas"); }), "POST",
         "/api/v1/holidays", "", R"({"date": "2026-12-25", "name": "Christmas"})"},
        {"delete holiday", ignoring<void>([&] { return api.deleteHoliday("h/1"); }), "DELETE",
         "/api/v1/holidays/h%2F1", "", std::nullopt},
        {"time off without filters", ignoring<QList<Json>>([&] { return api.timeOff(); }), "GET",
         "/api/v1/time-off", "", ""},
        {"request time off", ignoring<void>([&] {
             return api.requestTimeOff(Json{{"type", "pto"}});
         }),
         "POST", "/api/v1/time-off", "", R"({"type": "pto"})"},
        {"decide", ignoring<void>([&] { return api.decideTimeOff("5", "approved"); }), "PATCH",
         "/api/v1/time-off/5/decide", "", R"({"status": "approved"})"},
        {"cancel", ignoring<void>([&] { return api.cancelTimeOff("5"); }), "DELETE", "/api/v1/time-off/5", "",
         std::nullopt},
        {"balance", ignoring<Json>([&] { return api.balance(); }), "GET", "/api/v1/time-off/balance", "", ""},
    };
    expectRequests(f, rows, R"({"data": []})");
}

TEST(TimeApiTest, NearbyJobRowsAndCrewCounts) {
    ClientFixture f;
    TimeApi api(f.api);
    f.backend.on("GET", "/api/v1/time-entries/nearby-jobs", Answer::rawJson(R"({"data": [
                     {"id": "1", "title": "Pool", "distance_m": 12.7, "accuracy_m": 8.9, "inside": true,
                      "enabled": true, "radius_m": 100, "other": {}},
                     {"id": "2", "enabled": "true", "radius_m": null}]})"));
    const auto jobs = runTask(api.nearbyJobs(1.0, 2.0, 3.0));
    ASSERT_TRUE(jobs.value) << jobs.failureText();
    ASSERT_EQ(jobs.value->size(), 2);
    EXPECT_EQ((*jobs.value)[0], (NearbyJob{"1", "Pool", 12, 8, true, true}));
    EXPECT_EQ((*jobs.value)[1], (NearbyJob{"2", "", std::nullopt, std::nullopt, std::nullopt, false}));

    for (const char* bare : {"[]", R"({"data": []})"}) {
        f.backend.on("GET", "/api/v1/time-entries/nearby-jobs", Answer::rawJson(bare));
        const auto empty = runTask(api.nearbyJobs(std::nullopt, std::nullopt, std::nullopt));
        ASSERT_TRUE(empty.value) << bare;
        EXPECT_TRUE(empty.value->isEmpty());
    }
    for (const char* bad :
         {R"([{"id": 1}])", R"([{"id": "1", "distance_m": "12"}])", R"([{"id": "1", "radius_m": "x"}])",
          R"([{"id": "1", "inside": 1}])", R"({"data": {"id": "1"}})"}) {
        f.backend.on("GET", "/api/v1/time-entries/nearby-jobs", Answer::rawJson(bad));
        EXPECT_TRUE(
            runTask(api.nearbyJobs(std::nullopt, std::nullopt, std::nullopt)).failedWith<JsonReadError>())
            << bad;
    }

    f.backend.on("POST", "/api/v1/time-entries/crew/check-in",
                 Answer::rawJson(R"({"data": {"entries": [], "skipped_user_ids": [3, 4]}})"));
    const auto result = runTask(api.crew("check-in", Json{{"user_ids", {3, 4}}}));
    ASSERT_TRUE(result.value) << result.failureText();
    EXPECT_EQ(*result.value, (TimeApi::CrewResult{0, 2}));

    struct SwitchCase {
        const char* answer;
        std::optional<TimeApi::CrewResult> counts;
    };
    const SwitchCase switches[] = {
        {R"({"data": {"entries": [{}, {}], "skipped_user_ids": [9]}})", TimeApi::CrewResult{2, 1}},
        {R"({"entries": [], "skipped_user_ids": [3, 4]})", TimeApi::CrewResult{0, 2}},
        {R"({"data": {}})", std::nullopt},
        {R"({"data": {"entries": 2, "skipped_user_ids": []}})", std::nullopt},
        {R"({"data": []})", std::nullopt},
    };
    for (const SwitchCase& c : switches) {
        f.backend.on("POST", "/api/v1/time-entries/switch", Answer::rawJson(c.answer));
        const auto switched = runTask(api.switchJob(Json{{"user_ids", {3, 4, 9}}}));
        ASSERT_TRUE(switched.value) << c.answer << switched.failureText();
        EXPECT_EQ(*switched.value, c.counts) << c.answer;
    }
}

TEST(TimeApiTest, YmdUsesTheDatesOwnFields) {
    EXPECT_EQ(TimeApi::ymd(QDate(2026, 3, 5)), "2026-03-05");
    EXPECT_EQ(TimeApi::ymd(QDate(987, 1, 1)), "987-01-01");
}

}  // namespace
}  // namespace hm::test
