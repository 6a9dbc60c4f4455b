#include "data/datasources/team_datasource.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/team_repository.h"

namespace hm::test {
namespace {

const QByteArray kMember = R"({"id": 5, "user_id": 9, "role": "admin"})";
const QByteArray kOverride = R"({"id": 1, "team_member_id": 5, "date": "2026-03-02", "enabled": false})";

TEST(TeamDataSourceTest, Requests) {
    ClientFixture f;
    const auto s = std::make_shared<TeamDataSource>(f.api);
    const auto repo = std::make_shared<TeamRepository>(s);
    const Json perms = {{"quotes.view", true}};
    NewTeamMemberUser user{"Ana", "a@b.c",      "pw", "member", std::nullopt, perms,       std::nullopt,
                           {},    std::nullopt, true, false,    false,        std::nullopt};
    TeamMemberUpdate facility;
    facility.facilityId = QStringLiteral("f1");
    facility.clearFacility = true;
    facility.clearDepartment = true;
    facility.timeClockOnly = false;
    TeamMemberUpdate clockRule;
    clockRule.requireClockPhoto = true;
    DayOverrideHours hours{QStringLiteral("08:00"), QStringLiteral("12:00"), std::nullopt, std::nullopt};
    // clang-format off
    const std::vector<CallCase> rows = {
        {"getTeamMembers", ignoring<QList<TeamMember>>([=] { return s->getTeamMembers("c1"); }), "GET", "/api/v1/companies/c1/team", "", ""},
        {"getPendingInvitations", ignoring<QList<TeamInvitation>>([=] { return s->getPendingInvitations("c1"); }), "GET", "/api/v1/companies/c1/invitations", "", ""},
        {"getMyPendingInvitations", ignoring<QList<Json>>([=] { return s->getMyPendingInvitations(); }), "GET", "/api/v1/user/pending-invitations", "", ""},
        {"getUserCompanies", ignoring<QList<UserCompany>>([=] { return s->getUserCompanies(); }), "GET", "/api/v1/user/companies", "", ""},
        {"acceptInvitationByToken", ignoring<void>([=] { return s->acceptInvitationByToken("tok"); }), "POST", "/api/v1/invitations/tok/accept", "", ""},
        {"setCurrentCompany", ignoring<void>([=] { return s->setCurrentCompany("c2"); }), "POST", "/api/v1/user/current-company", "", R"({"company_id": "c2"})"},
        {"inviteTeamMember minimal", ignoring<InvitationResult>([=] { return s->inviteTeamMember("c1", "a@b.c", "member", perms, std::nullopt, {}, std::nullopt, false); }),
         "POST", "/api/v1/companies/c1/team", "", R"({"email": "a@b.c", "role": "member", "permissions": {"quotes.view": true}, "facility_ids": []})"},
        {"inviteTeamMember full", ignoring<InvitationResult>([=] { return s->inviteTeamMember("c1", "a@b.c", "member", perms, QStringLiteral("f1"), {"f1", "f2"}, QStringLiteral("d1"), true); }),
         "POST", "/api/v1/companies/c1/team", "",
         R"({"email": "a@b.c", "role": "member", "permissions": {"quotes.view": true}, "facility_id": "f1", "facility_ids": ["f1", "f2"], "department_id": "d1", "time_clock_only": true})"},
        {"createMemberWithUser", ignoring<TeamMember>([=] { return s->createMemberWithUser("c1", user); }),
         "POST", "/api/v1/companies/c1/team/create-with-user", "",
         R"({"name": "Ana", "email": "a@b.c", "password": "pw", "role": "member", "permissions": {"quotes.view": true}, "facility_ids": [], "send_welcome": true, "require_clock_photo": false})"},
        {"updateTeamMember clears win", ignoring<TeamMember>([=] { return s->updateTeamMember("c1", "m1", "admin", facility); }),
         "PUT", "/api/v1/companies/c1/team/m1", "", R"({"role": "admin", "facility_id": null, "department_id": null, "time_clock_only": false})"},
        {"updateTeamMember with clock members asked for", ignoring<TeamMember>([=] { return s->updateTeamMember("c1", "m1", "admin", {}, true, true); }),
         "PUT", "/api/v1/companies/c1/team/m1", "", R"({"role": "admin", "require_clock_photo": null, "require_clock_justification": null})"},
        {"repository: only the role", ignoring<TeamMember>([=] { return repo->updateTeamMember("c1", "m1", "admin", {}); }),
         "PUT", "/api/v1/companies/c1/team/m1", "", R"({"role": "admin"})"},
        {"repository: one clock rule", ignoring<TeamMember>([=] { return repo->updateTeamMember("c1", "m1", "admin", clockRule); }),
         "PUT", "/api/v1/companies/c1/team/m1", "", R"({"role": "admin", "require_clock_photo": true})"},
        {"repository: clear work hours", ignoring<TeamMember>([=] { return repo->updateMemberWorkHours("c1", "m1", "admin", std::nullopt); }),
         "PUT", "/api/v1/companies/c1/team/m1", "", R"({"role": "admin", "work_hours": null})"},
        {"repository: work hours", ignoring<TeamMember>([=] { return repo->updateMemberWorkHours("c1", "m1", "admin", Json{{"mon", "8-5"}}); }),
         "PUT", "/api/v1/companies/c1/team/m1", "", R"({"role": "admin", "work_hours": {"mon": "8-5"}})"},
        {"removeTeamMember", ignoring<void>([=] { return s->removeTeamMember("c1", "m1"); }), "DELETE", "/api/v1/companies/c1/team/m1", "", ""},
        {"transferOwnership", ignoring<TeamMember>([=] { return s->transferOwnership("c1", "m1"); }), "POST", "/api/v1/companies/c1/team/m1/transfer-ownership", "", ""},
        {"blockTeamMember", ignoring<TeamMember>([=] { return s->blockTeamMember("c1", "m1"); }), "PATCH", "/api/v1/companies/c1/team/m1/block", "", ""},
        {"unblockTeamMember", ignoring<TeamMember>([=] { return s->unblockTeamMember("c1", "m1"); }), "PATCH", "/api/v1/companies/c1/team/m1/unblock", "", ""},
        {"applyPermissionsToDepartment", ignoring<qint64>([=] { return s->applyPermissionsToDepartment("c1", "m1"); }),
         "POST", "/api/v1/companies/c1/team/m1/apply-permissions-to-department", "", ""},
        {"resendSignInEmail", ignoring<void>([=] { return s->resendSignInEmail("c1", "m1"); }), "POST", "/api/v1/companies/c1/team/m1/welcome", "", ""},
        {"cancelInvitation", ignoring<void>([=] { return s->cancelInvitation("c1", "i1"); }), "DELETE", "/api/v1/companies/c1/invitations/i1", "", ""},
        {"resendInvitation", ignoring<void>([=] { return s->resendInvitation("c1", "i1"); }), "POST", "/api/v1/companies/c1/invitations/i1/resend", "", ""},
        {"getDayOverrides", ignoring<QList<MemberDayOverride>>([=] { return s->getDayOverrides("c1", "2026-03-01", "2026-03-07"); }),
         "GET", "/api/v1/companies/c1/team/day-overrides", "start_date=2026-03-01&end_date=2026-03-07", ""},
        {"upsertDayOverride", ignoring<MemberDayOverride>([=] { return s->upsertDayOverride("c1", "m1", "2026-03-02", true, hours); }),
         "POST", "/api/v1/companies/c1/team/m1/day-overrides", "", R"({"date": "2026-03-02", "enabled": true, "start": "08:00", "end": "12:00"})"},
        {"bulkUpsertDayOverride", ignoring<QList<MemberDayOverride>>([=] { return s->bulkUpsertDayOverride("c1", "m1", "2026-03-01", "2026-03-07"); }),
         "POST", "/api/v1/companies/c1/team/m1/day-overrides/bulk", "", R"({"start_date": "2026-03-01", "end_date": "2026-03-07", "enabled": false})"},
        {"deleteDayOverride", ignoring<void>([=] { return s->deleteDayOverride("c1", "m1", "2026-03-02"); }),
         "DELETE", "/api/v1/companies/c1/team/m1/day-overrides/2026-03-02", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(TeamDataSourceTest, ListAnswers) {
    ClientFixture f;
    TeamDataSource s(f.api);
    const QByteArray list = "[" + kMember + "]";
    const std::vector<std::pair<QByteArray, int>> members = {
        {R"({"data": )" + list + "}", 1},
        {R"({"members": )" + list + "}", 1},
        {list, 1},
        {R"({"data": null, "members": )" + list + "}", 1},
        {R"({"data": {}})", 0},
        {R"("text")", 0},
    };
    for (const auto& [answer, size] : members) {
        f.backend.on("GET", "/api/v1/companies/c1/team", Answer::rawJson(answer));
        const auto result = runTask(s.getTeamMembers("c1"));
        ASSERT_TRUE(result.value) << answer.toStdString() << result.failureText();
        EXPECT_EQ(result.value->size(), size) << answer.toStdString();
    }
    f.backend.on("GET", "/api/v1/companies/c1/invitations",
                 Answer::rawJson(R"({"invitations": [], "data": [{"id": 1, "email": "x", "role": "member",
                                                                  "expires_at": "2026-01-01T00:00:00Z"}]})"));
    EXPECT_TRUE(runTask(s.getPendingInvitations("c1")).value->isEmpty());

    const QByteArray overrides = "[" + kOverride + "]";
    for (const QByteArray& answer : {R"({"data": )" + overrides + "}", overrides}) {
        f.backend.on("GET", "/api/v1/companies/c1/team/day-overrides", Answer::rawJson(answer));
        EXPECT_EQ(runTask(s.getDayOverrides("c1", "a", "b")).value->size(), 1);
    }
    f.backend.on("GET", "/api/v1/companies/c1/team/day-overrides", Answer::rawJson(R"({"data": null})"));
    EXPECT_TRUE(runTask(s.getDayOverrides("c1", "a", "b")).value->isEmpty());
    f.backend.on("GET", "/api/v1/companies/c1/team/day-overrides", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(s.getDayOverrides("c1", "a", "b")).failedWith<JsonReadError>());

    for (const QByteArray& answer :
         {R"({"data": {"override": )" + kOverride + "}}", R"({"override": )" + kOverride + "}", kOverride}) {
        f.backend.on("POST", "/api/v1/companies/c1/team/m1/day-overrides", Answer::rawJson(answer));
        const auto result = runTask(s.upsertDayOverride("c1", "m1", "2026-03-02", false, {}));
        ASSERT_TRUE(result.value) << answer.toStdString() << result.failureText();
        EXPECT_EQ(result.value->teamMemberId, QStringLiteral("5"));
    }

    const std::vector<std::pair<QByteArray, qint64>> updated = {
        {R"({"data": {"updated": 3}})", 3}, {R"({"data": {"updated": 2.9}})", 2}, {"{}", 0}};
    for (const auto& [answer, count] : updated) {
        f.backend.on("POST", "/api/v1/companies/c1/team/m1/apply-permissions-to-department",
                     Answer::rawJson(answer));
        EXPECT_EQ(*runTask(s.applyPermissionsToDepartment("c1", "m1")).value, count);
    }
}

TEST(TeamDataSourceTest, MemberAndInvitationAnswers) {
    const Json member = Json::parse(kMember);
    for (const Json& body : {Json{{"member", member}}, Json{{"data", member}},
                             Json{{"success", true}, {"data", {{"member", member}}}}, member}) {
        EXPECT_EQ(TeamDataSource::parseMember(body).id, QStringLiteral("5")) << body.dump();
    }
    for (const Json& body : {Json::array(), Json{{"member", 3}}}) {
        try {
            (void)TeamDataSource::parseMember(body);
            ADD_FAILURE() << body.dump();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Invalid team member response format"));
        }
    }

    const InvitationResult invited = TeamDataSource::parseInvitation(Json::parse(
        R"({"type": "invited", "message": "Sent", "invitation": {"id": 2, "email": "x", "role": "member",
                                                                 "expires_at": "2026-01-01T00:00:00Z"}})"));
    EXPECT_EQ(invited.type, InvitationType::invited);
    EXPECT_EQ(invited.message, QStringLiteral("Sent"));
    ASSERT_TRUE(invited.invitation);
    const InvitationResult added = TeamDataSource::parseInvitation(
        Json::parse(R"({"message": "Server words", "member": )" + kMember + "}"));
    EXPECT_EQ(added.type, InvitationType::added);
    EXPECT_EQ(added.message, QStringLiteral("Team member added"));
    ASSERT_TRUE(added.member);
    const InvitationResult inner = TeamDataSource::parseInvitation(
        Json::parse(R"({"success": true, "data": {"type": "added", "message": "Joined"}})"));
    EXPECT_EQ(inner.message, QStringLiteral("Joined"));
    EXPECT_FALSE(inner.member);
    EXPECT_THROW((void)TeamDataSource::parseInvitation(Json::array()), AppException);
}

}  // namespace
}  // namespace hm::test
