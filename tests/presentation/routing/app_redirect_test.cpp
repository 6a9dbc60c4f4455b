#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUrl>

#include "core/auth/auth_notifier_listenable.h"
#include "core/auth/auth_session.h"
#include "presentation/routing/app_redirect.h"
#include "presentation/routing/location_rules.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

router::RouterState stateAt(const QString& location) {
    router::RouterState state;
    state.uri = QUrl(location);
    state.matchedLocation = state.uri.path().isEmpty() ? QStringLiteral("/") : state.uri.path();
    return state;
}

AuthState signedIn(bool hasCompany = true) {
    AuthState auth;
    auth.status = AuthStatus::authenticated;
    auth.user = SessionUser{QStringLiteral("ana@example.com"), hasCompany, false};
    return auth;
}

PermissionState asked() {
    PermissionState permissions;
    permissions.locationPermissionAsked = true;
    return permissions;
}

struct RedirectFixture : ::testing::Test {
    AuthSession session;
    AppRedirect redirect{session};

    std::optional<QString> at(const QString& location) { return redirect(stateAt(location)); }
};

TEST_F(RedirectFixture, SignedOutVisitorIsSentToSignInAndBackAfterwards) {
    session.setAuth(AuthState{AuthStatus::unauthenticated});
    EXPECT_EQ(at("/projects/detail/5?tab=files"),
              "/auth/login?redirect=%2Fprojects%2Fdetail%2F5%3Ftab%3Dfiles");
    EXPECT_EQ(at("/tasks"), "/auth/login?redirect=%2Ftasks");  // every non-public location asks for sign-in
    EXPECT_EQ(at("/auth/login"), std::nullopt);
    EXPECT_EQ(at("/reset-password/abc?email=a%40b.c"), std::nullopt);
    EXPECT_EQ(at("/invite/tok"), std::nullopt);

    session.setAuth(signedIn());
    session.setPermissions(asked());
    EXPECT_EQ(at("/auth/login?redirect=%2Fprojects%2Fdetail%2F5%3Ftab%3Dfiles"),
              "/projects/detail/5?tab=files");
}

TEST_F(RedirectFixture, RedirectTargetIsFollowedOnlyInsideTheAppAndForTheSamePerson) {
    session.setAuth(signedIn());
    session.setPermissions(asked());
    const struct {
        const char* location;
        const char* expected;
    } cases[] = {
        {"/auth/login?redirect=https%3A%2F%2Fevil.example%2F", "/today"},
        {"/auth/login?redirect=%2F%2Fevil.example", "/today"},
        {"/auth/login?redirect=%2F%5Cevil.example", "/today"},
        {"/auth/login?redirect=javascript%3Aalert(1)", "/today"},
        {"/auth/login?redirect=%252Fclients", "/today"},  // decoded once: "%2Fclients" is no path
        {"/auth/login?redirect=", "/today"},
        {"/auth/login?redirect=%2Fclients%3Ftab%3Dall", "/clients?tab=all"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.location), QString(c.expected)) << c.location;

    session.storeSignedOutEmail("bruno@example.com");
    EXPECT_EQ(at("/auth/login?redirect=%2Fclients%2Fdetail%2F9"), "/today");
    EXPECT_EQ(session.takeSignedOutEmail(), std::nullopt);  // read once, then cleared

    session.storeSignedOutEmail("ana@example.com");
    EXPECT_EQ(at("/auth/login?redirect=%2Fclients%2Fdetail%2F9"), "/clients/detail/9");
}

TEST_F(RedirectFixture, LegacyDetailLinksAreRewritten) {
    session.setAuth(signedIn());
    session.setPermissions(asked());
    const struct {
        const char* location;
        std::optional<QString> expected;
    } cases[] = {
        {"/projects/42?tab=files", "/projects/detail/42?tab=files"},
        {"/quotes/0A1b2c3d-0000-4000-8000-00000000abcd",
         "/quotes/detail/0A1b2c3d-0000-4000-8000-00000000abcd"},
        {"/activities/17?from=today", "/calendar/activity/17?from=today"},
        {"/invoices/9", "/invoices/detail/9"},
        {"/invoices/new", std::nullopt},
        {"/projects/kanban", std::nullopt},
        {"/projects/12ab", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.location), c.expected) << c.location;
}

TEST_F(RedirectFixture, CustomSchemeLinksOpenOnlyAllowedLocations) {
    session.setAuth(signedIn());
    session.setPermissions(asked());
    const struct {
        const char* link;
        const char* expected;
    } cases[] = {
        {"hollowmere://today", "/today"},
        {"hollowmere://clients/", "/clients"},
        {"hollowmere://clients?tab=all", "/clients?tab=all"},
        {"hollowmere://quotes?status=sent", "/quotes?status=sent"},
        {"hollowmere://settings/", "/settings"},
        {"hollowmere://projects/detail/5", "/projects/detail/5"},
        {"hollowmere://payments/charge?amount=900&clientId=1&projectId=2", "/today"},
        {"hollowmere://auth/callback?token=x", "/today"},
        {"hollowmere://settings/admin-users", "/today"},
        {"hollowmere://company/team/member-form?memberPermissionsJson=%7B%7D", "/today"},
        {"hollowmere://x/payments/charge?amount=900", "/today"},  // a host in front does not get past the list
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.link), QString(c.expected)) << c.link;
}

TEST_F(RedirectFixture, StartUpSplashAndHome) {
    session.setAuth(AuthState{AuthStatus::loading});
    EXPECT_EQ(at("/projects"), std::nullopt);  // nothing moves while the state loads

    session.setAuth(signedIn(false));
    session.setPermissions(asked());
    EXPECT_EQ(at("/"), "/company/setup");
    EXPECT_TRUE(redirect.firstEntryDone());
    EXPECT_EQ(at("/splash"), "/company/setup");

    session.setAuth(AuthState{AuthStatus::unauthenticated});
    EXPECT_EQ(at("/splash"), "/auth/login");
}

TEST_F(RedirectFixture, OnboardingStepsComeInOrder) {
    AuthState auth = signedIn();
    auth.needsName = true;
    auth.needsUserType = true;
    auth.needsSettingsConfirmation = true;
    session.setAuth(auth);
    EXPECT_EQ(at("/clients"), "/complete-name");
    EXPECT_EQ(at("/user-type"), "/complete-name");
    EXPECT_EQ(at("/complete-name"), std::nullopt);

    auth.needsName = false;
    session.setAuth(auth);
    EXPECT_EQ(at("/clients"), "/user-type");

    auth.needsUserType = false;
    session.setAuth(auth);
    EXPECT_EQ(at("/clients"), "/initial-preferences");
    EXPECT_EQ(at("/initial-preferences"), std::nullopt);
}

TEST_F(RedirectFixture, LocationPermissionPromptKeepsTheUserUntilAsked) {
    session.setAuth(signedIn());
    PermissionState permissions;
    permissions.isLoading = true;
    session.setPermissions(permissions);
    EXPECT_EQ(at("/clients"), std::nullopt);

    permissions.isLoading = false;
    session.setPermissions(permissions);
    EXPECT_EQ(at("/clients"), "/location-permission");
    EXPECT_EQ(at("/location-permission"), std::nullopt);

    permissions.locationPermissionAsked = true;
    session.setPermissions(permissions);
    EXPECT_EQ(at("/location-permission"), "/today");
    EXPECT_EQ(at("/clients"), std::nullopt);
}

TEST(LocationRules, PublicAndProtectedLocations) {
    for (const char* path :
         {"/", "/splash", "/auth/login", "/register", "/reset-password/x", "/email-verification",
          "/auth/callback", "/auth/social-callback", "/invite/abc"}) {
        EXPECT_TRUE(LocationRules::isPublic(path)) << path;
    }
    for (const char* path : {"/today", "/settings/profile", "/calendar-import", "/payments/charge", "/tasks",
                             "/route-planner", "/company/42", "/registerx", "/invitex"}) {
        EXPECT_TRUE(LocationRules::isProtected(path)) << path;
    }
}

TEST(AuthNotifierListenable, CoalescesChangesOfOneTurnAndIgnoresOthers) {
    AuthSession session;
    AuthNotifierListenable listenable(session);
    int notifications = 0;
    QObject::connect(&listenable, &AuthNotifierListenable::notified, [&] { ++notifications; });

    PermissionState permissions;
    permissions.isLoading = true;
    session.setPermissions(permissions);
    permissions.locationPermissionAsked = true;
    session.setPermissions(permissions);
    permissions.notificationPermissionAsked = true;
    session.setPermissions(permissions);
    EXPECT_EQ(notifications, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(notifications, 1);

    permissions.hasLocationPermission = true;  // alone, no reason to move anybody
    session.setPermissions(permissions);
    AuthState auth = session.auth();
    auth.impersonatedEmail = QStringLiteral("x@example.com");
    session.setAuth(auth);
    QCoreApplication::processEvents();
    EXPECT_EQ(notifications, 1);

    auth.status = AuthStatus::authenticated;
    session.setAuth(auth);
    QCoreApplication::processEvents();
    EXPECT_EQ(notifications, 2);
}

}  // namespace
}  // namespace hm
