#include "data/datasources/auth_datasource.h"

#include <gtest/gtest.h>

#include "core/utils/locale_detector.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

const QByteArray kUser = R"({"id": 7, "name": "Ana", "email": "ana@example.com"})";

// A fixed device, so the detected defaults of the outside sign-in are known.
struct FixedDevice {
    FixedDevice() {
        LocaleDetector::resetForTesting();
        LocaleDetector::Device device;
        device.locale = [] { return LocaleId{QStringLiteral("pt"), QStringLiteral("BR")}; };
        device.utcOffsetSeconds = [] { return -3 * 3600; };
        device.timeZoneId = [] { return QStringLiteral("America/Sao_Paulo"); };
        device.startLinkLanguage = [] { return QString(); };
        LocaleDetector::setDeviceForTesting(device);
    }
    ~FixedDevice() { LocaleDetector::resetForTesting(); }
};

TEST(AuthDataSourceTest, Requests) {
    ClientFixture f;
    FixedDevice device;
    const auto s = std::make_shared<AuthDataSource>(f.api);
    const QString none;
    // clang-format off
    const std::vector<CallCase> rows = {
        {"login", ignoring<AuthResponse>([=] { return s->login("a@b.c", "pw"); }),
         "POST", "/api/v1/auth/login", "", R"({"email": "a@b.c", "password": "pw", "platform": "windows"})"},
        {"socialLogin with name", ignoring<SocialAuthResult>([=] { return s->socialLogin("idt", "Ana", "n1"); }),
         "POST", "/api/v1/auth/social/login", "",
         R"({"provider": "apple", "id_token": "idt", "nonce": "n1", "name": "Ana", "platform": "windows",
             "locale": "pt-BR", "timezone": "America/Sao_Paulo", "currency": "USD", "measurement_unit": "metric"})"},
        {"socialLogin without name", ignoring<SocialAuthResult>([=] { return s->socialLogin("idt", none, "n1"); }),
         "POST", "/api/v1/auth/social/login", "",
         R"({"provider": "apple", "id_token": "idt", "nonce": "n1", "platform": "windows",
             "locale": "pt-BR", "timezone": "America/Sao_Paulo", "currency": "USD", "measurement_unit": "metric"})"},
        {"logout", ignoring<void>([=] { return s->logout(); }), "POST", "/api/v1/auth/logout", "", ""},
        {"getCurrentUser", ignoring<AuthUserStatus>([=] { return s->getCurrentUser(); }), "GET", "/api/v1/auth/user", "", ""},
        {"getSettings", ignoring<Json>([=] { return s->getSettings(); }), "GET", "/api/v1/auth/settings", "", ""},
        {"updateSettings", ignoring<Json>([=] { return s->updateSettings(Json{{"currency", "BRL"}}); }),
         "PUT", "/api/v1/auth/settings", "", R"({"currency": "BRL"})"},
        {"updateUserType", ignoring<AuthUser>([=] { return s->updateUserType(UserType::homeowner); }),
         "PUT", "/api/v1/auth/user-type", "", R"({"user_type": "homeowner"})"},
        {"skipUserType", ignoring<AuthUser>([=] { return s->skipUserType(); }),
         "PUT", "/api/v1/auth/user-type", "", R"({"skip_settings": true})"},
        {"updateProfile minimal", ignoring<AuthUser>([=] { return s->updateProfile(std::nullopt, "a@b.c", "Ana", std::nullopt); }),
         "PUT", "/api/v1/auth/profile", "", R"({"name": "Ana", "email": "a@b.c"})"},
        {"updateProfile full", ignoring<AuthUser>([=] { return s->updateProfile(QStringLiteral("av.png"), "a@b.c", "Ana", QStringLiteral("555")); }),
         "PUT", "/api/v1/auth/profile", "", R"({"name": "Ana", "email": "a@b.c", "phone": "555", "avatar": "av.png"})"},
        {"forgotPassword", ignoring<void>([=] { return s->forgotPassword("a@b.c"); }),
         "POST", "/api/v1/auth/forgot-password", "", R"({"email": "a@b.c"})"},
        {"resetPassword", ignoring<void>([=] { return s->resetPassword("a@b.c", "p1", "p2", "tok"); }),
         "POST", "/api/v1/auth/reset-password", "", R"({"email": "a@b.c", "token": "tok", "password": "p1", "password_confirmation": "p2"})"},
        {"changePassword", ignoring<void>([=] { return s->changePassword("old", "new", "new2"); }),
         "POST", "/api/v1/auth/change-password", "", R"({"current_password": "old", "new_password": "new", "new_password_confirmation": "new2"})"},
        {"requestAccountDeletion", ignoring<Json>([=] { return s->requestAccountDeletion(); }),
         "POST", "/api/v1/auth/request-deletion", "", ""},
        {"cancelAccountDeletion", ignoring<void>([=] { return s->cancelAccountDeletion(); }),
         "POST", "/api/v1/auth/cancel-deletion", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(AuthDataSourceTest, SignInAnswersAreUnwrappedAndNeedAToken) {
    ClientFixture f;
    AuthDataSource s(f.api);
    const QByteArray inner = R"({"user": )" + kUser + R"(, "token": "t-1", "message": "Hi"})";
    for (const QByteArray& answer : {inner, R"({"success": true, "data": )" + inner + "}"}) {
        f.backend.on("POST", "/api/v1/auth/login", Answer::rawJson(answer));
        const auto login = runTask(s.login("a@b.c", "pw"));
        ASSERT_TRUE(login.value) << login.failureText();
        EXPECT_EQ(login.value->token, QStringLiteral("t-1"));
        EXPECT_EQ(login.value->user.id, QStringLiteral("7"));
        EXPECT_EQ(login.value->message, QStringLiteral("Hi"));
    }
    // "data" that is no object: the body itself is read.
    f.backend.on(
        "POST", "/api/v1/auth/login",
        Answer::rawJson(R"({"success": true, "data": [], "user": )" + kUser + R"(, "token": "t-2"})"));
    const auto flat = runTask(s.login("a@b.c", "pw"));
    ASSERT_TRUE(flat.value) << flat.failureText();
    EXPECT_EQ(flat.value->token, QStringLiteral("t-2"));
    EXPECT_EQ(flat.value->message, QStringLiteral("Login successful"));

    // No token or an empty one is a failed sign-in, for both roads.
    for (const QByteArray& answer :
         {R"({"user": )" + kUser + "}", R"({"user": )" + kUser + R"(, "token": ""})"}) {
        f.backend.on("POST", "/api/v1/auth/login", Answer::rawJson(answer));
        f.backend.on("POST", "/api/v1/auth/social/login", Answer::rawJson(answer));
        EXPECT_EQ(runTask(s.login("a@b.c", "pw")).failureText(), AuthDataSource::kMissingTokenMessage);
        EXPECT_EQ(runTask(s.socialLogin("idt", "", "n")).failureText(), AuthDataSource::kMissingTokenMessage);
    }
    // An answer of the wrong shape reaches the sign-in screen as the credentials message.
    f.backend.on("POST", "/api/v1/auth/login", Answer::rawJson(R"({"token": "t", "user": "x"})"));
    const auto broken = runTask(s.login("a@b.c", "pw"));
    EXPECT_EQ(broken.failureText(), "Authentication error. Please check your credentials.");
    f.backend.on("POST", "/api/v1/auth/social/login", Answer::rawJson(R"({"token": "t"})"));
    EXPECT_TRUE(runTask(s.socialLogin("idt", "", "n")).failedWith<JsonReadError>());

    f.backend.on("POST", "/api/v1/auth/social/login",
                 Answer::rawJson(R"({"success": 1, "data": {"user": )" + kUser +
                                 R"(, "token": "s", "needs_user_type": true, "needs_name": "true",
                                     "needs_settings_confirmation": true}})"));
    const auto social = runTask(s.socialLogin("idt", "", "n"));
    ASSERT_TRUE(social.value) << social.failureText();
    EXPECT_TRUE(social.value->needsUserType);
    EXPECT_TRUE(social.value->authResponse.needsUserType);
    EXPECT_FALSE(social.value->needsName);
    EXPECT_TRUE(social.value->needsSettingsConfirmation);
    EXPECT_FALSE(social.value->authResponse.message);
}

TEST(AuthDataSourceTest, TransportErrorsAreWordedForTheSignInScreen) {
    ClientFixture f;
    AuthDataSource s(f.api);
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        std::string message;
        bool keepsStatus;  // went through the shared mapping
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"401 with message", 401, R"({"message": "Wrong password"})", "Wrong password", false},
        {"401 without body", 401, "", "Invalid email or password.", false},
        {"422 first message of first field", 422,
         R"({"message": "Invalid", "errors": {"email": ["Taken", "Bad"], "password": ["Short"]}})", "Taken", false},
        {"422 empty errors", 422, R"({"message": "Check the form", "errors": {}})", "Check the form", false},
        {"429 without body", 429, "", "Too many attempts. Please try again later.", false},
        {"429 with message", 429, R"({"message": "Slow down"})", "Slow down", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.backend.on("POST", "/api/v1/auth/login",
                     c.body.isEmpty() ? Answer::empty(c.status) : Answer::rawJson(c.body, c.status));
        const auto result = runTask(s.login("a@b.c", "pw"));
        const std::optional<AppException> error = appFailure(result.failure);
        ASSERT_TRUE(error) << result.failureText();
        EXPECT_EQ(error->message().toStdString(), c.message);
        // Validation answers keep their status and field errors for the form; the others carry neither.
        if (c.status == 422) {
            EXPECT_EQ(error->statusCode(), 422);
            ASSERT_TRUE(error->errors());
            EXPECT_EQ(error->errors()->contains("email"), c.body.contains("\"email\""));
        } else {
            EXPECT_FALSE(error->statusCode());
            EXPECT_FALSE(error->errors());
        }
    }
    // A 422 with nothing usable, and other statuses, keep the shared mapping with its status.
    f.backend.on("POST", "/api/v1/auth/login", Answer::rawJson(R"({"errors": {"email": []}})", 422));
    auto shared = appFailure(runTask(s.login("a@b.c", "pw")).failure);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->statusCode(), 422);
    f.backend.on("POST", "/api/v1/auth/forgot-password", Answer::rawJson(R"({"message": "Down"})", 500));
    shared = appFailure(taskFailure(s.forgotPassword("a@b.c")));
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->statusCode(), 500);
}

TEST(AuthDataSourceTest, CurrentUserProfileAndDeletionAnswers) {
    ClientFixture f;
    AuthDataSource s(f.api);
    f.backend.on("GET", "/api/v1/auth/user",
                 Answer::rawJson(R"({"user": )" + kUser + R"(, "needs_name": "true", "settings": []})"));
    auto status = runTask(s.getCurrentUser());
    ASSERT_TRUE(status.value) << status.failureText();
    EXPECT_FALSE(status.value->needsName);
    EXPECT_FALSE(status.value->settings);
    f.backend.on("GET", "/api/v1/auth/user",
                 Answer::rawJson(R"({"success": true, "data": {"user": )" + kUser +
                                 R"(, "needs_name": true, "settings": {"currency": "EUR"}}})"));
    status = runTask(s.getCurrentUser());
    ASSERT_TRUE(status.value) << status.failureText();
    EXPECT_TRUE(status.value->needsName);
    ASSERT_TRUE(status.value->settings);
    f.backend.on("GET", "/api/v1/auth/user", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(s.getCurrentUser()).failedWith<JsonReadError>());

    // A profile answer without "user" is the user itself.
    f.backend.on("PUT", "/api/v1/auth/profile", Answer::rawJson(kUser));
    const auto user = runTask(s.updateProfile(std::nullopt, "a@b.c", "Ana", std::nullopt));
    ASSERT_TRUE(user.value) << user.failureText();
    EXPECT_EQ(user.value->name, QStringLiteral("Ana"));

    f.backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"settings": 3})"));
    EXPECT_TRUE(runTask(s.getSettings()).failedWith<JsonReadError>());

    // Deletion reads "data" without unwrapping.
    f.backend.on("POST", "/api/v1/auth/request-deletion",
                 Answer::rawJson(R"({"data": {"deletion_scheduled_at": "2026-01-01T00:00:00Z"}})"));
    const auto deletion = runTask(s.requestAccountDeletion());
    ASSERT_TRUE(deletion.value) << deletion.failureText();
    EXPECT_EQ((*deletion.value)["deletion_scheduled_at"], "2026-01-01T00:00:00Z");
    f.backend.on("POST", "/api/v1/auth/request-deletion", Answer::empty(200));
    EXPECT_EQ(*runTask(s.requestAccountDeletion()).value, Json::object());
}

TEST(AuthDataSourceTest, SignOutNeverFails) {
    ClientFixture f;
    AuthDataSource s(f.api);
    f.backend.on("POST", "/api/v1/auth/logout", Answer::rawJson(R"({"message": "Down"})", 500));
    EXPECT_FALSE(taskFailure(s.logout()));
    f.backend.on("POST", "/api/v1/auth/logout", Answer::drop());
    EXPECT_FALSE(taskFailure(s.logout()));
}

}  // namespace
}  // namespace hm::test
