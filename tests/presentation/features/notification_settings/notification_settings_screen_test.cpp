#include "presentation/features/notification_settings/notification_settings_screen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoro/QCoroTask>
#include <QLabel>

#include "../settings/settings_test_users.h"
#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "presentation/features/notification_settings/test_push_button.h"
#include "presentation/shared/state/auth_status_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

struct NotificationSettingsFixture : ::testing::Test {
    state::ProviderContainer container;
    QList<Json> sent;
    Json answer = Json::object();  // what the backend keeps after an update
    std::optional<AuthCompany> company;
    std::function<QCoro::Task<HttpResponse>()> push;

    void SetUp() override {
        UserSettingsNotifier::setSource(
            UserSettingsSource{[]() -> QCoro::Task<UserSettings> { co_return UserSettings(); },
                               [this](Json partial) -> QCoro::Task<Json> {
                                   sent.append(partial);
                                   co_return Json(answer);
                               }});
        UserSettingsNotifier::prefetchedSettings() = UserSettings();
        container.notifier(authStatusProvider)->setStatus(AuthStatus::authenticated);
    }
    void TearDown() override {
        UserSettingsNotifier::setSource(std::nullopt);
        UserSettingsNotifier::prefetchedSettings().reset();
    }
    std::unique_ptr<NotificationSettingsScreen> open() { return open(container); }
    std::unique_ptr<NotificationSettingsScreen> open(state::ProviderContainer& scope) {
        NotificationSettingsScreen::Hooks hooks;
        hooks.company = [this] { return company; };
        hooks.sendTestPush = [this] { return push(); };
        auto screen = std::make_unique<NotificationSettingsScreen>(scope, std::move(hooks));
        screen->resize(720, 1200);
        screen->show();
        test::waitUntil([&] { return box(screen.get(), "activities", "push") != nullptr; });
        return screen;
    }
    static QCheckBox* box(QWidget* screen, const char* group, const char* channel) {
        auto* row = screen->findChild<QWidget*>(QStringLiteral("GroupRow_") + QString::fromLatin1(group));
        return row ? row->findChild<QCheckBox*>(QString::fromLatin1(channel)) : nullptr;
    }
};

TEST_F(NotificationSettingsFixture, WithoutAnyChoiceEveryGroupFollowsTheCompanyWithItsDefaults) {
    auto screen = open();
    for (const QString& group : NotificationSettingsScreen::groupKeys()) {
        const QByteArray key = group.toLatin1();
        EXPECT_TRUE(box(screen.get(), key, "push")->isChecked()) << key.constData();
        const bool emailOff =
            group == QStringLiteral("time_clock") || group == QStringLiteral("marketplace_favorites");
        EXPECT_EQ(box(screen.get(), key, "email")->isChecked(), !emailOff) << key.constData();
        EXPECT_TRUE(box(screen.get(), key, "email")->isEnabled());
    }
    EXPECT_EQ(test::findAllByText(screen.get(), QStringLiteral("Following the company default")).size(), 8);
    EXPECT_NE(test::findByText(screen.get(), QStringLiteral("Company notifications")), nullptr);

    if (const QByteArray dir = qgetenv("HM_SCREENSHOT_DIR"); !dir.isEmpty()) {
        test::waitUntil([] { return false; }, 300);
        test::grabToPng(screen.get(),
                        QString::fromLocal8Bit(dir) + QStringLiteral("/notification_settings.png"));
    }
}

TEST_F(NotificationSettingsFixture, ChannelsAndMasterSwitchDecideWhichBoxesMayChange) {
    const struct {
        bool master, push, email;
        bool pushEnabled, emailEnabled;
    } cases[] = {
        {false, true, true, false, false},
        {true, false, true, false, true},
        {true, true, false, true, false},
    };
    for (const auto& c : cases) {
        UserSettings held;
        held.notificationsEnabled = c.master;
        held.pushNotifications = c.push;
        held.emailNotifications = c.email;
        held.notificationPrefs = JsonValue(Json::parse(R"({"projects": {"push": false}})"));
        state::ProviderContainer scope;
        scope.notifier(authStatusProvider)->setStatus(AuthStatus::authenticated);
        UserSettingsNotifier::prefetchedSettings() = held;
        auto screen = open(scope);
        for (const QString& group : NotificationSettingsScreen::groupKeys()) {
            EXPECT_EQ(box(screen.get(), group.toLatin1(), "push")->isEnabled(), c.pushEnabled);
            EXPECT_EQ(box(screen.get(), group.toLatin1(), "email")->isEnabled(), c.emailEnabled);
        }
        // The boxes keep showing their values while they cannot change.
        EXPECT_FALSE(box(screen.get(), "projects", "push")->isChecked());
        EXPECT_TRUE(box(screen.get(), "projects", "email")->isChecked());
        EXPECT_EQ(test::findAllByText(screen.get(), QStringLiteral("Following the company default")).size(),
                  7);
        EXPECT_EQ(
            test::findByText(
                screen.get(),
                QStringLiteral("Notifications are off. Nothing will be sent by push or email.")) != nullptr,
            !c.master);
    }
}

TEST_F(NotificationSettingsFixture, TickingAGroupBoxSendsBothChannelsOfThatGroup) {
    auto screen = open();
    answer = Json::parse(R"({"notification_prefs": {"time_clock": {"push": true, "email": true}}})");
    box(screen.get(), "time_clock", "email")->click();
    ASSERT_TRUE(test::waitUntil([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent.first(),
              Json::parse(R"({"notification_prefs": {"time_clock": {"push": true, "email": true}}})"));
    // The screen shows what the backend kept: the group no longer follows the company.
    ASSERT_TRUE(test::waitUntil([&] {
        return test::findAllByText(screen.get(), QStringLiteral("Following the company default")).size() == 7;
    }));
    EXPECT_TRUE(box(screen.get(), "time_clock", "email")->isChecked());
}

TEST_F(NotificationSettingsFixture, TheCompanyRowNeedsTheRightToEditTheCompany) {
    company =
        test::settingsCompany(QStringLiteral("member"), std::map<QString, bool>{{"company.edit", false}});
    auto screen = open();
    EXPECT_EQ(test::findByText(screen.get(), QStringLiteral("Company notifications")), nullptr);
    company =
        test::settingsCompany(QStringLiteral("member"), std::map<QString, bool>{{"company.edit", true}});
    auto allowed = open();
    EXPECT_NE(test::findByText(allowed.get(), QStringLiteral("Company notifications")), nullptr);
}

TEST(TestPushButtonTest, ShowsTheBackendsAnswerOrTheFailure) {
    const struct {
        const char* body;
        const char* expected;
    } answers[] = {
        {R"({"message": "Sent", "data": {"device_platform": "linux"}})", "✅ Sent (linux)"},
        {R"({"message": "Sent", "data": {}})", "✅ Sent (?)"},
        {R"({"message": "Sent"})", "✅ Sent (?)"},
    };
    for (const auto& a : answers) {
        HttpResponse response;
        response.data = Json::parse(a.body);
        EXPECT_EQ(TestPushButton::successText(response), QString::fromUtf8(a.expected));
    }

    TestPushButton button([]() -> QCoro::Task<HttpResponse> {
        throw AppException(QStringLiteral("No device registered"));
        co_return HttpResponse();
    });
    QCoro::waitFor(button.sendTest());
    EXPECT_EQ(button.resultText(), QStringLiteral("❌ No device registered"));
    EXPECT_FALSE(button.isSending());

    TestPushButton notObject([]() -> QCoro::Task<HttpResponse> {
        HttpResponse response;
        response.data = Json::array();
        co_return response;
    });
    QCoro::waitFor(notObject.sendTest());
    EXPECT_TRUE(notObject.resultText().startsWith(QStringLiteral("❌ ")));
}

}  // namespace
}  // namespace hm
