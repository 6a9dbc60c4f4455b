#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/datasources/project_access_datasource.h"
#include "data/datasources/project_inventory_item_datasource.h"
#include "data/datasources/project_phase_datasource.h"
#include "data/json/json_read_error.h"
#include "data/repositories/install_sign_off_repository.h"

namespace hm::test {
namespace {

TEST(ProjectStructureSourcesTest, Requests) {
    ClientFixture f;
    const auto phases = std::make_shared<ProjectPhaseDatasource>(f.api);
    const auto access = std::make_shared<ProjectAccessDataSource>(f.api);
    const auto inventory = std::make_shared<ProjectInventoryItemDataSource>(f.api);
    const auto signOffs = std::make_shared<InstallSignOffRepository>(f.api);
    const QList<NewProjectPhase> split = {{{"a1"}, QStringLiteral("North"), {"s1", "s2"}, 120.5}};
    InstallSignature accepted{QStringLiteral("accepted"), QStringLiteral("Ann"), QString(), true,
                              QStringLiteral("sig")};
    InstallSignature rejected{QStringLiteral("rejected"), QStringLiteral("Ann"), QStringLiteral("Scratched"),
                              false, QStringLiteral("sig")};

    // clang-format off
    const std::vector<CallCase> rows = {
        {"phases", ignoring<QList<ProjectPhase>>([=] { return phases->list(QStringLiteral("p1")); }),
         "GET", "/api/v1/projects/p1/phases", "", ""},
        {"phase update", ignoring<ProjectPhase>([=] { return phases->update(QStringLiteral("h1"), Json{{"kanban_stage_id", 4}}); }),
         "PATCH", "/api/v1/phases/h1", "", R"({"kanban_stage_id": 4})"},
        {"phase delete", ignoring<void>([=] { return phases->remove(QStringLiteral("h1")); }),
         "DELETE", "/api/v1/phases/h1", "", ""},
        {"split without reassign, no area size", ignoring<QList<ProjectPhase>>([=] { return phases->split(QStringLiteral("p1"), split, false); }),
         "POST", "/api/v1/projects/p1/phases", "", R"({"phases": [{"name": "North", "area_ids": ["a1"], "shape_ids": ["s1", "s2"]}]})"},
        {"split with reassign", ignoring<QList<ProjectPhase>>([=] { return phases->split(QStringLiteral("p1"), {}, true); }),
         "POST", "/api/v1/projects/p1/phases", "", R"({"phases": [], "reassign": true})"},
        {"team", ignoring<Json>([=] { return access->team(QStringLiteral("p1")); }),
         "GET", "/api/v1/projects/p1/members", "", ""},
        {"save nobody", ignoring<Json>([=] { return access->save(QStringLiteral("p1"), Json::array()); }),
         "PUT", "/api/v1/projects/p1/members", "", R"({"members": []})"},
        {"toggle", ignoring<bool>([=] { return access->toggle(true); }),
         "PATCH", "/api/v1/company/project-access", "", R"({"enabled": true})"},
        {"inventory", ignoring<QList<ProjectInventoryItem>>([=] { return inventory->getItems(QStringLiteral("p1")); }),
         "GET", "/api/v1/projects/p1/inventory-items", "", ""},
        {"sign-off create", ignoring<InstallSignOff>([=] { return signOffs->create(QStringLiteral("a9")); }),
         "POST", "/api/v1/install-sign-offs", "", R"({"scheduled_activity_id": "a9"})"},
        {"sign-off of activity", ignoring<std::optional<InstallSignOff>>([=] { return signOffs->getForActivity(QStringLiteral("a9")); }),
         "GET", "/api/v1/activities/a9/install-sign-off", "", ""},
        {"sign accepted, empty reason", ignoring<InstallSignOff>([=] { return signOffs->sign(QStringLiteral("s1"), accepted); }),
         "POST", "/api/v1/install-sign-offs/s1/sign", "", R"({"acceptance_type": "accepted", "name": "Ann", "signature": "sig", "satisfaction_confirmed": true})"},
        {"sign rejected", ignoring<InstallSignOff>([=] { return signOffs->sign(QStringLiteral("s1"), rejected); }),
         "POST", "/api/v1/install-sign-offs/s1/sign", "", R"({"acceptance_type": "rejected", "name": "Ann", "signature": "sig", "satisfaction_confirmed": false, "rejection_reason": "Scratched"})"},
        {"sign-offs of project", ignoring<FirstPage<InstallSignOff>>([=] { return signOffs->listByProject(QStringLiteral("p1")); }),
         "GET", "/api/v1/install-sign-offs", "project_id=p1&per_page=50", ""},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(ProjectStructureSourcesTest, Answers) {
    ClientFixture f;
    ProjectAccessDataSource access(f.api);
    InstallSignOffRepository signOffs(f.api);
    ProjectPhaseDatasource phases(f.api);

    const std::pair<const char*, bool> toggles[] = {
        {R"({"data": {"enabled": true}})", true},
        {R"({"data": {"enabled": "true"}})", false},
        {R"({"data": {}})", false},
    };
    for (const auto& [body, enabled] : toggles) {
        f.backend.on("PATCH", "/api/v1/company/project-access", Answer::rawJson(body));
        EXPECT_EQ(runTask(access.toggle(true)).value, enabled) << body;
    }
    f.backend.on("GET", "/api/v1/projects/p/members", Answer::rawJson(R"({"enabled": true})"));
    EXPECT_TRUE(runTask(access.team(QStringLiteral("p"))).failedWith<JsonReadError>());

    // No sign-off: a 404 or a null "data" gives none; a 500 or a lost connection fails.
    f.backend.on("GET", "/api/v1/activities/a/install-sign-off", Answer::error(404, QStringLiteral("none")));
    auto signOff = runTask(signOffs.getForActivity(QStringLiteral("a")));
    ASSERT_TRUE(signOff.value) << signOff.failureText();
    EXPECT_FALSE(*signOff.value);
    f.backend.on("GET", "/api/v1/activities/a/install-sign-off", Answer::rawJson(R"({"data": null})"));
    EXPECT_FALSE(*runTask(signOffs.getForActivity(QStringLiteral("a"))).value);
    f.backend.on("GET", "/api/v1/activities/a/install-sign-off", Answer::error(500, QStringLiteral("boom")));
    EXPECT_TRUE(runTask(signOffs.getForActivity(QStringLiteral("a"))).failedWith<TransportError>());
    f.backend.on("GET", "/api/v1/activities/a/install-sign-off", Answer::drop());
    EXPECT_TRUE(runTask(signOffs.getForActivity(QStringLiteral("a"))).failedWith<TransportError>());

    // Without a data key the whole body is read, and a body that is no phase fails.
    f.backend.on("PATCH", "/api/v1/phases/h", Answer::rawJson(R"({"success": true, "data": [1]})"));
    EXPECT_TRUE(runTask(phases.update(QStringLiteral("h"), Json::object())).failedWith<JsonReadError>());
}

TEST(ProjectStructureSourcesTest, OneSignOffProviderPerActivity) {
    const auto first = activityInstallSignOffProvider()(QStringLiteral("a1"));
    EXPECT_EQ(first, activityInstallSignOffProvider()(QStringLiteral("a1")));
    EXPECT_FALSE(first == activityInstallSignOffProvider()(QStringLiteral("a2")));
    EXPECT_EQ(first.name(), QStringLiteral("activityInstallSignOffProvider(a1)"));
}

}  // namespace
}  // namespace hm::test
