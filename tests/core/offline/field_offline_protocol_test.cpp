#include "core/offline/field_offline_protocol.h"

#include <gtest/gtest.h>

#include "core/network/json_value.h"

namespace hm {
namespace {

using P = FieldOfflineProtocol;
const QString kLocal = QStringLiteral("local:0f8fad5b-d9cb-469f-a165-70867728950e");
const QString kUuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

Json image(const char* mime) {
    return Json{{"field", "file"}, {"name", "a.jpg"}, {"mime", mime}, {"bytes", "AAEC"}};
}

TEST(FieldOfflineProtocolTest, ReadsAcceptOnlyFieldPathsAndTheirProjectReads) {
    const std::vector<std::pair<QString, bool>> cases = {
        {"/projects/p1/daily-logs/2024-05-01", true},
        {"/projects/p1/daily-logs", true},
        {"/projects/p1/details-bundle", true},
        {"/projects/p1", true},
        {"/projects", true},
        {"/projects/p1/quotes", false},
        {"/projects/p1/punch-items", true},
        {"/projects/p1/punch-items/" + kUuid, true},
        {"/projects/p1/punch-items/" + kLocal, true},
        {"/projects/p1/punch-items/local:1234", false},
        {"/projects/p1/files", true},
        {"/time-entries/status", true},
        {"/time-entries/nearby-jobs", true},
        {"/time-entries/check-in", false},
        {"/auth/user", true},
        {"/cost-codes", true},
        {"/suppliers", true},
        {"/clients", false},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(P::reads(path), expected) << path.toStdString();
}

TEST(FieldOfflineProtocolTest, WritesQueueOnlyTheFieldWrites) {
    struct Case {
        const char* method;
        QString path;
        Json body;
        Json files;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"PUT", "/projects/p1/daily-logs/2024-05-01", Json::object(), Json::array(), true},
        {"POST", "/projects/p1/daily-logs/2024-05-01", Json::object(), Json::array(), false},
        {"POST", "/projects/p1/punch-items", Json::object(), Json::array(), true},
        {"PUT", "/projects/p1/punch-items/" + kLocal, Json::object(), Json::array(), true},
        {"POST", "/time-entries/check-out", Json::object(), Json::array(), true},
        {"PUT", "/time-entries/check-out", Json::object(), Json::array(), false},
        {"POST", "/projects/p1/files", Json::object(), Json::array({image("image/png")}), true},
        {"POST", "/projects/p1/files", Json::object(), Json::array(), false},
        {"POST", "/projects/p1/files", Json::object(),
         Json::array({image("image/jpeg"), image("application/pdf")}), false},
        {"POST", "/storage/upload", Json{{"folder", "daily_logs"}}, Json::array(), true},
        {"POST", "/storage/upload", Json{{"folder", "punch"}}, Json::array(), true},
        {"POST", "/storage/upload", Json{{"folder", "avatars"}}, Json::array(), false},
        {"POST", "/clients", Json::object(), Json::array(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(P::writes(c.method, c.path, c.body, c.files), c.expected)
            << c.method << " " << c.path.toStdString();
}

TEST(FieldOfflineProtocolTest, ResourceOfAWrite) {
    EXPECT_EQ(P::resource("/time-entries/check-in", "x"), "/time-entries/status");
    EXPECT_EQ(P::resource("/projects/p1/punch-items", "x"), "/projects/p1/punch-items/local:x");
    EXPECT_EQ(P::resource("/storage/upload", "x"), "offline-photo:x");
    EXPECT_EQ(P::resource("/projects/p1/daily-logs/2024-05-01", "x"), "/projects/p1/daily-logs/2024-05-01");
}

TEST(FieldOfflineProtocolTest, DailyLogProjection) {
    const QString path = "/projects/p1/daily-logs/2024-05-01";
    const Json empty = P::project(path, Json::object(), Json::array(), "c", "u");
    EXPECT_EQ(
        empty,
        (Json{{"success", true},
              {"data",
               {{"date", "2024-05-01"}, {"exists", false}, {"status", "draft"}, {"log", Json::object()}}}}));

    const Json cached = {{"data", {{"status", "submitted"}, {"log", {{"weather", "rain"}, {"notes", "a"}}}}}};
    const Json ops =
        Json::array({Json{{"id", "o1"}, {"path", path.toStdString()}, {"body", {{"notes", "b"}}}},
                     Json{{"id", "o2"},
                          {"path", "/projects/p1/daily-logs/2024-05-02"},
                          {"body", {{"notes", "other day"}}}}});
    const Json data = P::project(path, cached, ops, "c", "u")["data"];
    EXPECT_EQ(data["exists"], true);
    EXPECT_EQ(data["status"], "submitted");
    EXPECT_EQ(data["log"], (Json{{"weather", "rain"}, {"notes", "b"}}));
}

TEST(FieldOfflineProtocolTest, PunchListProjectionMergesByItemAndAppendsUnknownItems) {
    const QString path = "/projects/p1/punch-items";
    const std::string created = (path + "/" + kLocal).toStdString();
    const Json cached = {{"data", {{"items", {{{"id", "known"}, {"title", "old"}, {"status", "open"}}}}}}};
    const Json ops = Json::array({
        Json{{"id", "o1"}, {"path", path.toStdString()}, {"resource", created}, {"body", {{"title", "new"}}}},
        Json{{"id", "o2"}, {"path", created}, {"resource", created}, {"body", {{"status", "closed"}}}},
        Json{{"id", "o3"},
             {"path", "/projects/p1/punch-items/known"},
             {"resource", "/projects/p1/punch-items/known"},
             {"body", {{"title", "renamed"}}}},
    });
    const Json items = P::project(path, cached, ops, "c", "u")["data"]["items"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (Json{{"id", "known"}, {"title", "renamed"}, {"status", "open"}}));
    EXPECT_EQ(items[1], (Json{{"id", kLocal.toStdString()}, {"status", "closed"}, {"title", "new"}}));
}

TEST(FieldOfflineProtocolTest, TimeClockProjectionFollowsThePunches) {
    auto op = [](const char* id, const char* action, const char* at) {
        return Json{{"id", id},
                    {"path", std::string("/time-entries/") + action},
                    {"capturedAt", at},
                    {"body", {{"project_id", "p1"}}}};
    };
    const QString path = "/time-entries/status";
    Json ops = Json::array({op("o1", "check-in", "T1"), op("o2", "start-break", "T2")});
    Json data = P::project(path, Json::object(), ops, "c9", "u1")["data"];
    EXPECT_EQ(data["is_checked_in"], true);
    EXPECT_EQ(data["is_on_break"], true);
    EXPECT_EQ(data["active_entry"]["status"], "on_break");
    EXPECT_EQ(data["active_entry"]["check_in_at"], "T1");
    EXPECT_EQ(data["active_entry"]["id"], "local:o1");
    EXPECT_EQ(data["active_entry"]["company_id"], "c9");
    EXPECT_EQ(data["active_entry"]["project_id"], "p1");
    EXPECT_EQ(data["active_entry"]["break_start_at"], "T2");

    ops.push_back(op("o3", "end-break", "T3"));
    ops.push_back(op("o4", "check-out", "T4"));
    data = P::project(path, Json::object(), ops, "c9", "u1")["data"];
    EXPECT_EQ(data["is_checked_in"], false);
    EXPECT_TRUE(data["active_entry"].is_null());
    EXPECT_EQ(data["offline_entry"]["status"], "checked_out");
    EXPECT_EQ(data["offline_entry"]["break_end_at"], "T3");
    EXPECT_EQ(data["offline_entry"]["check_out_at"], "T4");

    Json badTime = Json::array({op("o1", "check-in", "T1")});
    badTime[0]["capturedAt"] = 5;
    EXPECT_THROW(P::project(path, Json::object(), badTime, "c", "u"), std::invalid_argument);
}

TEST(FieldOfflineProtocolTest, PlacingFilesRaisesCountsOnTheWayDownOnlyForNewIds) {
    const Json tree = Json::parse(R"({"total_files": 3, "files": [{"id": "r1"}], "folders": [
        {"id": "a", "total_files_count": 2, "children": [
            {"id": "b", "total_files_count": 2, "files": [{"id": "f1"}, {"id": "f2"}]}]},
        {"id": "z", "total_files_count": 0}]})");
    const Json files = Json::parse(R"([{"id": "f2", "name": "again"}, {"id": "f3"}])");
    const Json placed = P::placeFiles(tree, files, QString("b"));
    const Json& b = placed["folders"][0]["children"][0];
    EXPECT_EQ(b["files"], Json::parse(R"([{"id": "f1"}, {"id": "f2", "name": "again"}, {"id": "f3"}])"));
    EXPECT_EQ(b["files_count"], 3);
    EXPECT_EQ(b["total_files_count"], 3);
    EXPECT_EQ(placed["folders"][0]["total_files_count"], 3);
    EXPECT_EQ(placed["folders"][1]["total_files_count"], 0);
    EXPECT_EQ(placed["total_files"], 4);
    EXPECT_EQ(placed["files"].size(), 1u);

    const Json atRoot = P::placeFiles(tree, files, QString("missing"));
    EXPECT_EQ(atRoot["files"].size(), 3u);
    EXPECT_EQ(atRoot["files_count"], 3);
    EXPECT_EQ(atRoot["total_files"], 5);
    EXPECT_EQ(atRoot["folders"][0]["total_files_count"], 2);
}

TEST(FieldOfflineProtocolTest, CapturedFilesAreLocalRecordsCarryingTheBody) {
    const Json operation = {
        {"id", "op1"}, {"body", {{"folder_id", "b"}}}, {"files", {image("image/png"), image("image/jpeg")}}};
    const Json records = P::capturedFiles(operation);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["id"], "local:op1:1");
    EXPECT_EQ(records[1]["url"], "offline-photo:op1:1");
    EXPECT_EQ(records[1]["mime_type"], "image/jpeg");
    EXPECT_EQ(records[1]["size"], 3);
    EXPECT_EQ(records[1]["folder_id"], "b");

    const Json projected = P::project("/projects/p1/files", Json::object(),
                                      Json::array({Json{{"id", "op1"},
                                                        {"path", "/projects/p1/files"},
                                                        {"body", Json::object()},
                                                        {"files", {image("image/png")}}}}),
                                      "c", "u");
    EXPECT_EQ(projected["data"]["total_files"], 1);
}

TEST(FieldOfflineProtocolTest, NearbyJobsUseTheAccuracyCappedByTheRadius) {
    const double metre = 1.0 / 111194.92664455873;  // degrees of latitude per metre
    auto job = [&](const char* id, std::optional<double> metres) {
        Json j = {{"id", id}, {"longitude", "0"}};
        if (metres) j["latitude"] = *metres * metre;
        return j;
    };
    const Json cached = {
        {"success", true},
        {"data", {job("far", 400), job("none", std::nullopt), job("mid", 290), job("near", 100)}}};
    const Json wide = P::nearby(cached, Json{{"latitude", "0"}, {"longitude", 0}, {"accuracy", "300"}});
    const Json& list = wide["data"];
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]["id"], "near");
    EXPECT_EQ(list[0]["distance_m"], 100);
    EXPECT_EQ(list[1]["id"], "mid");
    EXPECT_EQ(list[1]["inside"], true);
    EXPECT_EQ(list[2]["id"], "far");
    EXPECT_EQ(list[2]["inside"], false);
    EXPECT_EQ(list[2]["accuracy_m"], 300);
    EXPECT_EQ(list[3]["id"], "none");
    EXPECT_TRUE(list[3]["distance_m"].is_null());
    EXPECT_TRUE(list[3]["inside"].is_null());

    const Json narrow = P::nearby(cached, Json{{"latitude", 0}, {"longitude", 0}, {"accuracy", 80}});
    EXPECT_EQ(narrow["data"][0]["inside"], true);
    EXPECT_EQ(narrow["data"][1]["inside"], false);
    const Json unknown = P::nearby(cached, Json{{"latitude", "x"}});
    EXPECT_TRUE(unknown["data"][0]["distance_m"].is_null());
}

}  // namespace
}  // namespace hm
