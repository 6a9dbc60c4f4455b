#include "data/datasources/user_preferences_datasource.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

TEST(UserPreferencesDataSourceTest, Requests) {
    ClientFixture f;
    const auto s = std::make_shared<UserPreferencesDataSource>(f.api);
    WeekSchedulePrefs prefs;
    prefs.hiddenUserIds = {4};
    prefs.dayView = true;
    // Records in another order than the list: the list position is what travels.
    const QList<ProjectTableColumnPref> columns = {
        {"name", true, 5}, {"value", false, 0}, {"stage", true, 1}};
    const QList<KanbanCardFieldPref> fields = {{"client", "header", true, 3},
                                               {"photo", "thumbnail", false, 0}};
    // clang-format off
    const std::vector<CallCase> rows = {
        {"getWeekSchedule", ignoring<WeekSchedulePrefs>([=] { return s->getWeekSchedule(); }),
         "GET", "/api/v1/me/preferences/week-schedule", "", ""},
        {"updateWeekSchedule", ignoring<WeekSchedulePrefs>([=] { return s->updateWeekSchedule(prefs); }),
         "PUT", "/api/v1/me/preferences/week-schedule", "", prefs.toJson().dump()},
        {"getKanbanCardFields", ignoring<QList<KanbanCardFieldPref>>([=] { return s->getKanbanCardFields(); }),
         "GET", "/api/v1/me/preferences/kanban-card", "", ""},
        {"updateKanbanCardFields", ignoring<QList<KanbanCardFieldPref>>([=] { return s->updateKanbanCardFields(fields); }),
         "PUT", "/api/v1/me/preferences/kanban-card", "",
         R"({"fields": [{"key": "client", "visible": true}, {"key": "photo", "visible": false}]})"},
        {"getProjectTableColumns", ignoring<QList<ProjectTableColumnPref>>([=] { return s->getProjectTableColumns(); }),
         "GET", "/api/v1/me/preferences/project-table", "", ""},
        {"updateProjectTableColumns", ignoring<QList<ProjectTableColumnPref>>([=] { return s->updateProjectTableColumns(columns); }),
         "PUT", "/api/v1/me/preferences/project-table", "",
         R"({"columns": [{"key": "name", "visible": true, "order": 0}, {"key": "value", "visible": false, "order": 1},
                         {"key": "stage", "visible": true, "order": 2}]})"},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(UserPreferencesDataSourceTest, ListAnswersAndFailures) {
    ClientFixture f;
    UserPreferencesDataSource s(f.api);
    const QByteArray list = R"([{"key": "client", "zone": "header", "visible": true, "order": 1}])";
    for (const QByteArray& answer :
         {R"({"fields": )" + list + "}", R"({"success": true, "data": {"fields": )" + list + "}}"}) {
        f.backend.on("GET", "/api/v1/me/preferences/kanban-card", Answer::rawJson(answer));
        const auto fields = runTask(s.getKanbanCardFields());
        ASSERT_TRUE(fields.value) << fields.failureText();
        EXPECT_EQ(*fields.value, (QList<KanbanCardFieldPref>{{"client", "header", true, 1}}));
    }
    f.backend.on("GET", "/api/v1/me/preferences/kanban-card", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(s.getKanbanCardFields()).value->isEmpty());
    f.backend.on("GET", "/api/v1/me/preferences/project-table",
                 Answer::rawJson(R"({"columns": [{"key": "name", "visible": "yes", "order": 1}]})"));
    const auto broken = runTask(s.getProjectTableColumns());
    EXPECT_TRUE(broken.failure && !broken.failedWith<AppException>());

    // Failures keep only a message to show.
    f.backend.on("GET", "/api/v1/me/preferences/week-schedule",
                 Answer::rawJson(R"({"message": "Boom"})", 500));
    auto error = appFailure(runTask(s.getWeekSchedule()).failure);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), QStringLiteral("Boom"));
    EXPECT_FALSE(error->statusCode());
    f.backend.on("GET", "/api/v1/me/preferences/week-schedule", Answer::drop());
    error = appFailure(runTask(s.getWeekSchedule()).failure);
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message().isEmpty());
    EXPECT_FALSE(error->statusCode());
}

}  // namespace
}  // namespace hm::test
