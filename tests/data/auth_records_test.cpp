#include <gtest/gtest.h>

#include "data/models/auth_response.h"
#include "data/models/permission_catalog.h"
#include "core/utils/permission_dependencies.h"
#include "record_test_helpers.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

AuthCompany companyWith(const char* role, const char* permissionsJson) {
    Json j = parse(R"({"id": 1, "name": "Acme"})");
    if (role) j["user_role"] = role;
    if (permissionsJson) j["user_permissions"] = parse(permissionsJson);
    return AuthCompany::fromJson(j);
}

TEST(AuthCompany, PermissionChecks) {
    struct Case {
        const char* role;
        const char* permissions;  // nullptr: no map
        const char* key;
        bool expected;
    };
    const Case cases[] = {
        {"owner", R"({"company.delete": false})", "company.delete", true},
        {"owner", nullptr, "pricing.view_prices", false},
        {"owner", R"({"crm.create_quotes": true})", "pricing.view_prices", true},  // implied
        {"owner", nullptr, "pricing.view_costs", false},
        {"owner", R"({"pricing.view_costs": true})", "pricing.view_costs", true},
        {"member", R"({"crm.view_clients": false, "projects.create": true})", "crm.view_clients", false},
        {"member", R"({"projects.create": true})", "crm.view_clients", true},
        {"member", R"({"projects.create": false})", "crm.view_clients", false},
        {"member", nullptr, "calendar.view", false},
        {"member", nullptr, "crm.view_clients", false},
        {"admin", R"({})", "company.edit", false},  // admins get nothing implicitly
        {"Owner", nullptr, "company.delete", false},
        {nullptr, R"({"team.view": true})", "team.view", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(companyWith(c.role, c.permissions).hasPermission(c.key), c.expected)
            << (c.role ? c.role : "-") << " " << (c.permissions ? c.permissions : "-") << " " << c.key;
    }
    const AuthCompany owner = companyWith("owner", nullptr);
    EXPECT_TRUE(owner.canDeleteCompany());
    EXPECT_TRUE(owner.canEditCompany());
    EXPECT_FALSE(owner.canViewPrices());
    EXPECT_TRUE(companyWith("sales", R"({"crm.approve_quotes": true})").canApproveQuotes());
}

TEST(AuthCompany, RoleGettersMatchExactly) {
    struct Case {
        const char* role;
        bool owner, admin;
    };
    for (const Case& c :
         {Case{"owner", true, true}, Case{"admin", false, true}, Case{"Owner", false, false},
          Case{"ADMIN", false, false}, Case{"member", false, false}, Case{nullptr, false, false}}) {
        const AuthCompany company = companyWith(c.role, nullptr);
        EXPECT_EQ(company.isOwner(), c.owner) << (c.role ? c.role : "-");
        EXPECT_EQ(company.isAdmin(), c.admin) << (c.role ? c.role : "-");
    }
}

TEST(AuthCompany, SeesOnlyAssignedSchedule) {
    struct Case {
        const char* role;
        const char* permissions;
        bool expected;
    };
    const Case cases[] = {
        {"admin", R"({"visibility.assigned_only": true})", true},
        {"admin", R"({"visibility.assigned_only": true, "visibility.schedule_all": true})", false},
        {"owner", R"({"visibility.assigned_only": true})", false},
        {"owner", R"({"visibility.assigned_only": true, "visibility.schedule_all": true})", false},
        {"member", nullptr, false},
        {"member", R"({"visibility.assigned_only": false})", false},
        {"sales", R"({"visibility.assigned_only": true, "visibility.schedule_all": false})", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(companyWith(c.role, c.permissions).seesOnlyAssignedSchedule(), c.expected) << c.permissions;
}

TEST(AuthCompany, DefaultsFromMinimalObject) {
    const AuthCompany c = AuthCompany::fromJson(parse(R"({"id": 7, "name": "Acme"})"));
    EXPECT_EQ(c.id, QStringLiteral("7"));
    EXPECT_EQ(c.approvalStatus, ApprovalStatus::pending);
    EXPECT_EQ(c.maxClientDiscountPercentage, 100.0);
    EXPECT_EQ(c.projectCodePrefix, QStringLiteral("P"));
    EXPECT_EQ(c.quoteNumberStart, 1);
    EXPECT_EQ(c.paymentNumberStart, 1);
    EXPECT_EQ(c.projectCodeStart, 1);
    EXPECT_TRUE(c.disabledModules.isEmpty());
    EXPECT_FALSE(c.isModuleDisabled(QStringLiteral("project_card.files")));
    EXPECT_FALSE(c.userPermissions);
    EXPECT_FALSE(c.businessHours);
    EXPECT_EQ(AuthCompany::fromJson(parse(R"({"name": "A", "disabled_modules": ["project_card.files"]})"))
                  .isModuleDisabled(QStringLiteral("project_card.files")),
              true);
    EXPECT_EQ(AuthCompany::fromJson(parse(R"({"name": "A", "default_project_deadline_days": 30.9})"))
                  .defaultProjectDeadlineDays,
              30);
}

TEST(AuthCompany, LogoAndCoordinates) {
    auto logo = [](const char* json) { return AuthCompany::fromJson(parse(json)).logo; };
    EXPECT_EQ(logo(R"({"name": "A", "logo_url": "", "logo": "l.png"})"), QStringLiteral("l.png"));
    EXPECT_EQ(logo(R"({"name": "A", "logo_url": "u.png", "logo": "l.png"})"), QStringLiteral("u.png"));
    EXPECT_EQ(AuthCompany::fromJson(parse(R"({"name": "A", "logo_url": "u.png"})")).toJson()["logo"],
              "u.png");
    EXPECT_FALSE(
        AuthCompany::fromJson(parse(R"({"name": "A", "logo_url": "u.png"})")).toJson().contains("logo_url"));

    auto latitude = [](const char* value) {
        Json j = parse(R"({"name": "A"})");
        j["latitude"] = parse(value);
        return AuthCompany::fromJson(j).latitude;
    };
    EXPECT_EQ(latitude("12"), 12.0);
    EXPECT_EQ(latitude(R"("12.5")"), 12.5);
    EXPECT_EQ(latitude(R"("north")"), std::nullopt);
    EXPECT_EQ(latitude("true"), std::nullopt);
}

TEST(AuthCompany, ReadFailures) {
    using test::readError;
    EXPECT_EQ(readError<AuthCompany>(R"({"id": 1})"), "name: a value is required");
    EXPECT_EQ(readError<AuthCompany>(R"({"name": "A", "approval_status": "Approved"})"),
              "approval_status: `Approved` is not one of the supported values: pending, approved, rejected");
    EXPECT_EQ(readError<AuthCompany>(R"({"name": "A", "user_permissions": {"a.b": null}})"),
              "user_permissions.a.b: expected a boolean, found null");
    EXPECT_EQ(readError<AuthCompany>(R"({"name": "A", "disabled_modules": [3]})"),
              "disabled_modules[0]: expected text, found an integer");
    EXPECT_EQ(readError<AuthCompany>(R"({"name": "A", "quote_number_start": "5"})"),
              "quote_number_start: expected a number, found text");
    EXPECT_EQ(readError<AuthCompany>(R"({"name": "A", "business_hours": []})"),
              "business_hours: expected an object, found an array");
    EXPECT_EQ(readError<AuthCompany>(R"({"name": "A", "deletion_requested_at": "soon"})"),
              "deletion_requested_at: invalid date format: soon");
}

TEST(AuthUser, UserTypeNeverFailsTheRead) {
    struct Case {
        const char* fields;
        UserType expected;
    };
    const Case cases[] = {
        {R"("user_type": "client")", UserType::homeowner},
        {R"("user_type": "Client")", UserType::fabricator},
        {R"("user_type": "astronaut")", UserType::fabricator},
        {R"("user_type": 3)", UserType::fabricator},
        {R"("userType": "professional")", UserType::professional},
        {R"("user_type": null, "userType": "homeowner")", UserType::homeowner},
        {R"("user_type": "professional", "userType": "homeowner")", UserType::professional},
        {R"("x": 1)", UserType::fabricator},
    };
    for (const auto& c : cases) {
        const std::string json = std::string(R"({"name": "N", "email": "e@x.io", )") + c.fields + "}";
        EXPECT_EQ(AuthUser::fromJson(Json::parse(json)).userType, c.expected) << c.fields;
    }
}

TEST(AuthUser, RoundTripsWithItsCompany) {
    const AuthUser user = AuthUser::fromJson(parse(R"({
        "id": 42, "name": "Ana", "email": "ana@x.io", "user_type": "professional", "phone": "+55",
        "email_verified_at": "2024-03-05T10:00:00Z", "created_at": "2024-01-01T08:00:00.123456Z",
        "has_google_connected": true, "is_admin": true,
        "company": {"id": "c1", "name": "Acme", "user_role": "admin", "user_permissions": {"team.view": true},
                    "disabled_modules": ["m1"], "latitude": "1.5", "business_hours": {"monday": {"start": "08:00"}},
                    "logo_url": "u.png", "approval_status": "approved"},
        "deletion_requested_at": "2024-06-01T00:00:00Z"})"));
    EXPECT_EQ(user.id, QStringLiteral("42"));
    ASSERT_TRUE(user.company);
    EXPECT_EQ(user.company->approvalStatus, ApprovalStatus::approved);
    EXPECT_EQ(test::roundTrip(user), user);
    const Json written = user.toJson();
    EXPECT_EQ(written["userType"], "professional");
    EXPECT_EQ(written["createdAt"], "2024-01-01T08:00:00.123456Z");
    EXPECT_EQ(written.size(), 13u);
    EXPECT_EQ(readError<AuthUser>(R"({"name": "N"})"), "email: a value is required");
    EXPECT_EQ(readError<AuthUser>(R"({"name": "N", "email": "e", "company": {"id": 1}})"),
              "company.name: a value is required");
}

TEST(AuthResponse, TokenNeverLeavesThroughJson) {
    AuthResponse response;
    response.message = QStringLiteral("Welcome");
    response.user = AuthUser::fromJson(parse(R"({"name": "N", "email": "e@x.io"})"));
    response.token = QStringLiteral("secret-bearer-token");
    response.needsName = true;
    const Json json = response.toJson();
    EXPECT_FALSE(json.contains("token"));
    EXPECT_EQ(json.dump().find("secret-bearer-token"), std::string::npos);
    EXPECT_EQ(json["needsName"], true);
    EXPECT_EQ(json.size(), 4u);
}

TEST(PermissionDependencies, CatalogueRulesReplaceBuiltInUntilReset) {
    const std::map<QString, bool> perms{{"projects.create", true}};
    EXPECT_TRUE(PermissionDependencies::hasImplicitPermission(perms, "crm.view_clients"));
    EXPECT_FALSE(PermissionDependencies::hasImplicitPermission(std::nullopt, "crm.view_clients"));
    EXPECT_EQ(PermissionDependencies::getMissingDependencies(PermissionDependencies::PermissionSet{{"team.view", true}}, "projects.create"),
              (QStringList{"crm.view_clients", "facilities.view"}));

    PermissionDependencies::loadFromCatalog(PermissionCatalog::fromJson(parse(R"({"dependencies": {}})")).dependencies);
    EXPECT_TRUE(
        PermissionDependencies::hasImplicitPermission(perms, "crm.view_clients"));  // empty keeps rules

    PermissionDependencies::loadFromCatalog(
        PermissionCatalog::fromJson(parse(R"({"dependencies": {"reports.view": ["reports.export"]}})")).dependencies);
    EXPECT_FALSE(PermissionDependencies::hasImplicitPermission(perms, "crm.view_clients"));
    EXPECT_TRUE(PermissionDependencies::hasImplicitPermission(
        std::map<QString, bool>{{"reports.export", true}}, "reports.view"));
    PermissionDependencies::resetToBuiltIn();
    EXPECT_TRUE(PermissionDependencies::hasImplicitPermission(perms, "crm.view_clients"));
}

}  // namespace
}  // namespace hm
