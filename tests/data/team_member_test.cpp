#include <gtest/gtest.h>

#include "data/models/department.h"
#include "data/models/shop_settings.h"
#include "data/models/team_invitation.h"
#include "data/models/team_member.h"
#include "data/models/team_member_location.h"
#include "record_test_helpers.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(TeamMember, MinimalObjectDefaults) {
    const TeamMember m =
        TeamMember::fromJson(parse(R"({"id": 12, "user_id": "u", "company_id": 3, "role": "sales"})"));
    EXPECT_EQ(m.id, QStringLiteral("12"));
    EXPECT_EQ(m.companyId, QStringLiteral("3"));
    EXPECT_EQ(m.role, TeamRole::sales);
    EXPECT_TRUE(m.isActive);
    EXPECT_FALSE(m.timeClockOnly || m.isBlocked || m.isPending || m.commissionEnabled);
    EXPECT_TRUE(m.facilityIds.isEmpty());
    EXPECT_FALSE(m.requireClockPhoto);
    EXPECT_FALSE(m.requireClockJustification);
    EXPECT_FALSE(m.permissions || m.workHours || m.user || m.commissionRateType || m.clockReviewerId);
    EXPECT_EQ(TeamMember::fromJson(parse(R"({"role": "owner"})")).id, QStringLiteral("null"));
    EXPECT_EQ(m.toJson().size(), 32u);
}

TEST(TeamMember, FieldRules) {
    const char* base = R"({"id": 1, "user_id": 2, "company_id": 3, "role": "member", )";
    auto with = [&](const char* fields) { return Json::parse(std::string(base) + fields + "}"); };
    EXPECT_EQ(readError<TeamMember>(with(R"("facility_ids": [1, 2])")),
              "facility_ids[0]: expected text, found an integer");
    EXPECT_EQ(readError<TeamMember>(with(R"("commission_percentage": "10")")),
              "commission_percentage: expected a number, found text");
    EXPECT_EQ(readError<TeamMember>(with(R"("commission_rate_type": "tiered")")),
              "commission_rate_type: `tiered` is not one of the supported values: percentage, fixed, both");
    EXPECT_EQ(readError<TeamMember>(with(R"("user": "ana")")), "user: expected an object, found text");
    EXPECT_EQ(readError<TeamMember>(with(R"("user": {"id": 1, "name": "Ana"})")),
              "user.email: a value is required");
    EXPECT_EQ(TeamMember::fromJson(with(R"("commission_percentage": 10)")).commissionPercentage, 10.0);
    EXPECT_EQ(TeamMember::fromJson(with(R"("clock_reviewer_id": 42)")).clockReviewerId, QStringLiteral("42"));
    EXPECT_EQ(TeamMember::fromJson(with(R"("clock_reviewer_id": null)")).clockReviewerId, std::nullopt);
    EXPECT_EQ(TeamMember::fromJson(with(R"("require_clock_photo": false)")).requireClockPhoto, false);
    Json facilityManager = with(R"("facility_ids": ["a"])");
    facilityManager["role"] = "facility_manager";
    const TeamMember fm = TeamMember::fromJson(facilityManager);
    EXPECT_EQ(fm.role, TeamRole::facilityManager);
    EXPECT_EQ(fm.toJson()["role"], "facility_manager");
}

TEST(TeamMember, RoundTripKeepsUtcAndLocalDates) {
    const TeamMember m = TeamMember::fromJson(parse(R"({"id": "m1", "user_id": "u1", "company_id": "c1",
        "role": "finance", "blocked_at": "2024-03-05T10:00:00Z", "invited_at": "2024-03-05T10:00:00",
        "facility_ids": ["f1", "f2"], "permissions": {"team.view": true}, "work_hours": {"monday": {"enabled": true}},
        "user": {"id": 9, "name": "Ana", "email": "a@x.io", "last_login_at": "2024-01-01T00:00:00.5Z"},
        "commission_rate_type": "both", "commission_fixed_amount": 25, "require_clock_justification": true})"));
    const TeamMember back = test::roundTrip(m);
    EXPECT_EQ(back, m);
    EXPECT_TRUE(back.blockedAt->isUtc());
    EXPECT_FALSE(back.invitedAt->isUtc());
    EXPECT_EQ(m.toJson()["blocked_at"], "2024-03-05T10:00:00.000Z");
    EXPECT_EQ(m.toJson()["invited_at"], "2024-03-05T10:00:00.000");
}

TEST(TeamInvitation, CompaniesInvitationsAndResults) {
    EXPECT_EQ(readError<TeamInvitation>(R"({"id": 1, "email": "a@x.io", "role": "admin"})"),
              "expires_at: a value is required");
    const TeamInvitation inv = TeamInvitation::fromJson(parse(
        R"({"id": 1, "company_id": 2, "email": "a@x.io", "role": "admin", "expires_at": "2024-03-05T10:00:00Z"})"));
    EXPECT_FALSE(inv.createdAt);
    EXPECT_EQ(test::roundTrip(inv), inv);
    const UserCompany uc = UserCompany::fromJson(parse(R"({"id": 3, "name": "Acme", "role": "owner"})"));
    EXPECT_FALSE(uc.isCurrent);
    EXPECT_EQ(test::roundTrip(uc), uc);
    InvitationResult result{InvitationType::invited, QStringLiteral("Invitation sent"), std::nullopt, inv};
    const Json j = result.toJson();
    EXPECT_EQ(j["type"], "invited");
    EXPECT_TRUE(j["member"].is_null());
    EXPECT_EQ(j["invitation"]["email"], "a@x.io");
}

TEST(TeamMemberLocation, StatusByAge) {
    const DateTime located = *DateTime::utc(2024, 3, 5, 12, 0, 0);
    const TeamMemberLocation l = TeamMemberLocation::fromJson(
        parse(R"({"user_id": 7, "located_at": "2024-03-05T12:00:00Z", "source": "gps"})"));
    struct Case {
        std::chrono::seconds age;
        LocationStatus status;
    };
    using namespace std::chrono_literals;
    for (const Case& c : {Case{-60s, LocationStatus::online}, Case{299s, LocationStatus::online},
                          Case{300s, LocationStatus::idle}, Case{3599s, LocationStatus::idle},
                          Case{3600s, LocationStatus::offline}}) {
        EXPECT_EQ(l.status(located + c.age), c.status) << c.age.count();
    }
    EXPECT_FALSE(l.isFromActivityCheckIn());

    const TeamMemberLocation bare = TeamMemberLocation::fromJson(parse(R"({"user_id": 7})"));
    EXPECT_EQ(bare.userId, QStringLiteral("7"));
    EXPECT_EQ(bare.status(located), LocationStatus::unknown);
    EXPECT_EQ(bare.timeSinceUpdate(located), std::chrono::days(9999));
    EXPECT_FALSE(bare.name || bare.avatar || bare.latitude || bare.id);

    const TeamMemberLocation withUser = TeamMemberLocation::fromJson(
        parse(R"({"user_id": "7", "user": {"name": "Ana"}, "source": "activity_checkin"})"));
    EXPECT_EQ(withUser.name, QStringLiteral("Ana"));
    EXPECT_FALSE(withUser.avatar);
    EXPECT_TRUE(withUser.isFromActivityCheckIn());

    EXPECT_EQ(readError<TeamMemberLocation>(R"({"user_id": 7, "latitude": "1.5"})"),
              "latitude: expected a number, found text");
    EXPECT_EQ(readError<TeamMemberLocation>(R"({"user_id": 7, "accuracy": "high"})"),
              "accuracy: expected a number, found text");
    EXPECT_EQ(readError<TeamMemberLocation>(R"({"user_id": 7.5})"),
              "user_id: expected text, found a real number");
    EXPECT_EQ(readError<TeamMemberLocation>(R"({"id": 3})"), "id: expected text, found an integer");
}

TEST(Department, DefaultsCountsAndLists) {
    const Department d = Department::fromJson(parse(R"({"id": 1, "name": "Install"})"));
    EXPECT_EQ(d.color, QStringLiteral("#2196F3"));
    EXPECT_TRUE(d.isActive && d.showInFilters);
    EXPECT_EQ(d.membersCount, 0);
    EXPECT_TRUE(d.members.empty() && d.roles.empty() && d.activityTypes.isEmpty() &&
                d.inheritedPermissions.isEmpty());
    EXPECT_FALSE(d.requireClockPhoto || d.requireClockJustification);
    EXPECT_EQ(Department::fromJson(parse(R"({"name": "X", "members_count": 3.9})")).membersCount, 3);
    EXPECT_EQ(
        DepartmentRole::fromJson(parse(R"({"name": "Lead", "permissions_count": 2.0})")).permissionsCount, 2);
    EXPECT_EQ(readError<Department>(R"({"name": "X", "members": ["ana"]})"),
              "members[0]: expected an object, found text");
    const Department full = Department::fromJson(parse(R"({"id": 1, "name": "Install", "members_count": 1,
        "members": [{"id": 5, "name": "Ana", "email": "a@x.io"}], "roles": [{"id": 2, "name": "Lead",
        "metadata": {"k": [1]}}], "activity_types": ["install"], "created_at": "2024-01-01T00:00:00Z"})"));
    EXPECT_EQ(test::roundTrip(full), full);
}

TEST(ShopSettings, CamelCaseCapacityAndRequiredParts) {
    EXPECT_EQ(readError<ShopSettings>(R"({"shifts": []})"), "capacity: a value is required");
    EXPECT_EQ(readError<ShopSettings>(
                  R"({"capacity": {"dailyJobs": 4, "concurrentFabrications": 1}, "shifts": []})"),
              "capacity.weeklyJobs: a value is required");
    EXPECT_EQ(readError<ShopSettings>(
                  R"({"capacity": {"daily_jobs": 4, "weeklyJobs": 1, "concurrentFabrications": 1},
        "shifts": []})"),
              "capacity.dailyJobs: a value is required");
    EXPECT_EQ(readError<ShopSettings>(
                  R"({"capacity": {"dailyJobs": 4, "weeklyJobs": 1, "concurrentFabrications": 1}})"),
              "shifts: a value is required");
    const ShopSettings s = ShopSettings::fromJson(parse(R"({"capacity": {"dailyJobs": 4.7, "weeklyJobs": 20,
        "concurrentFabrications": 3}, "shifts": [{"name": "Manhã", "start": "06:00", "end": "14:00"}]})"));
    EXPECT_EQ(s.capacity.dailyJobs, 4);
    EXPECT_EQ(s.shifts.size(), 1u);
    EXPECT_EQ(s.capacity.toJson().dump(), R"({"dailyJobs":4,"weeklyJobs":20,"concurrentFabrications":3})");
    EXPECT_EQ(test::roundTrip(s), s);
    EXPECT_TRUE(ShopSettings::fromJson(parse(R"({"capacity": {"dailyJobs": 1, "weeklyJobs": 1,
        "concurrentFabrications": 1}, "shifts": []})"))
                    .shifts.empty());
}

}  // namespace
}  // namespace hm
