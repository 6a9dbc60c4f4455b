#include "presentation/features/notification_settings/company_notification_settings_screen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

const QString kRules = QStringLiteral("/api/v1/companies/c1/settings/notifications");

TEST(CompanyNotificationRulesTest, AnEmptyDocumentReadsAsTheDefaults) {
    const CompanyNotificationRules rules(Json::object());
    for (const auto& type :
         {std::optional<QString>(QStringLiteral("stage_changed")), std::optional<QString>()}) {
        EXPECT_TRUE(rules.row(type).enabled);
        EXPECT_EQ(rules.row(type).channels, (QStringList{QStringLiteral("push"), QStringLiteral("in_app")}));
    }
    EXPECT_EQ(rules.daysBeforeDeadline(), (QList<int>{7, 3, 1, 0}));
    EXPECT_TRUE(rules.clientActivityReminders());
    EXPECT_TRUE(rules.clientSchedule(QStringLiteral("client_quote_follow_ups")).enabled);
    EXPECT_TRUE(rules.clientSchedule(QStringLiteral("client_quote_follow_ups")).days.isEmpty());

    const CompanyNotificationRules odd(Json::parse(
        R"({"activity_notifications": [], "deadline_reminders": {"enabled": "no", "days_before": ["5", "x", 2]},
            "client_activity_reminders": 0, "client_invoice_reminders": {"enabled": false, "days": [-3, "7"]}})"));
    EXPECT_TRUE(odd.row(QStringLiteral("activity_assigned")).enabled);
    EXPECT_TRUE(odd.row(std::nullopt).enabled);
    EXPECT_EQ(odd.daysBeforeDeadline(), (QList<int>{5, 0, 2}));
    EXPECT_TRUE(odd.clientActivityReminders());
    EXPECT_FALSE(odd.clientSchedule(QStringLiteral("client_invoice_reminders")).enabled);
    EXPECT_EQ(odd.clientSchedule(QStringLiteral("client_invoice_reminders")).days, (QList<int>{-3, 7}));
}

TEST(CompanyNotificationRulesTest, ChangesSendOnlyTheirOwnMember) {
    const CompanyNotificationRules rules(Json::object());
    EXPECT_EQ(
        rules.channelChange(QStringLiteral("stage_changed"), QStringLiteral("push"), false),
        Json::parse(
            R"({"activity_notifications": {"stage_changed": {"enabled": true, "channels": ["in_app"]}}})"));
    EXPECT_EQ(rules.channelChange(std::nullopt, QStringLiteral("email"), true),
              Json::parse(R"({"deadline_reminders": {"enabled": true, "channels": ["push", "in_app", "email"],
                              "days_before": [7, 3, 1, 0]}})"));
    EXPECT_EQ(rules.deadlineDayToggle(14),
              Json::parse(R"({"deadline_reminders": {"enabled": true, "channels": ["push", "in_app"],
                              "days_before": [14, 7, 3, 1, 0]}})"));
    EXPECT_EQ(rules.deadlineDayToggle(3)["deadline_reminders"]["days_before"], Json::parse("[7, 1, 0]"));
    EXPECT_EQ(
        CompanyNotificationRules::scheduleChange(QStringLiteral("client_quote_follow_ups"), true, {7, 2, 4}),
        Json::parse(R"({"client_quote_follow_ups": {"enabled": true, "days": [2, 4, 7]}})"));

    CompanyNotificationRules held(Json::parse(
        R"({"activity_notifications": {"activity_assigned": {"enabled": false, "channels": ["email"]}}})"));
    held.apply(rules.channelChange(QStringLiteral("stage_changed"), QStringLiteral("push"), false));
    EXPECT_FALSE(held.row(QStringLiteral("activity_assigned")).enabled);
    EXPECT_EQ(held.row(QStringLiteral("stage_changed")).channels, QStringList{QStringLiteral("in_app")});
}

TEST(CompanyNotificationRulesTest, DueOffsetsReadAsDaysBeforeOrAfter) {
    QStringList labels;
    for (const int day : {-7, -1, 0, 1, 30}) labels << CompanyNotificationSettingsScreen::dueOffsetLabel(day);
    EXPECT_EQ(labels, (QStringList{QStringLiteral("7d before"), QStringLiteral("1d before"),
                                   QStringLiteral("Due date"), QStringLiteral("1d after"),
                                   QStringLiteral("30d after")}));
}

struct CompanyNotificationScreenFixture : ::testing::Test {
    test::ClientFixture f;
    state::ProviderContainer container;
    std::shared_ptr<SettingsRepository> repository = std::make_shared<SettingsRepository>(f.http);

    std::unique_ptr<CompanyNotificationSettingsScreen> open() {
        auto screen = std::make_unique<CompanyNotificationSettingsScreen>(container, repository);
        screen->resize(760, 1300);
        screen->show();
        return screen;
    }
    static QList<QPushButton*> chips(QWidget* screen, const QString& row) {
        auto* host = screen->findChild<QWidget*>(row);
        return host ? host->findChildren<QPushButton*>() : QList<QPushButton*>{};
    }
};

TEST_F(CompanyNotificationScreenFixture, WithoutACompanyNothingIsAsked) {
    auto screen = open();
    test::waitUntil([] { return false; }, 100);
    EXPECT_FALSE(screen->rules());
    EXPECT_TRUE(f.backend.requests().isEmpty());
}

TEST_F(CompanyNotificationScreenFixture, AnAcceptedChangeShowsAndARefusedOneKeepsTheRules) {
    f.backend.on("GET", kRules,
                 Answer::rawJson(R"({"data": {"client_quote_follow_ups": {"enabled": true, "days": [4]}}})"));
    container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("c1"));
    auto screen = open();
    ASSERT_TRUE(test::waitUntil([&] { return screen->rules().has_value(); }));
    // The stored day 4 is offered between 3 and 5, and as the only selected day it cannot be taken away.
    QStringList labels;
    for (QPushButton* chip : chips(screen.get(), QStringLiteral("client_quote_follow_ups_days"))) {
        labels << chip->text();
        if (chip->text() == QStringLiteral("4")) {
            EXPECT_FALSE(chip->isEnabled());
        }
    }
    EXPECT_EQ(labels.mid(2, 3), (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));

    if (const QByteArray dir = qgetenv("HM_SCREENSHOT_DIR"); !dir.isEmpty()) {
        test::waitUntil([] { return false; }, 300);
        test::grabToPng(screen.get(),
                        QString::fromLocal8Bit(dir) + QStringLiteral("/company_notifications.png"));
    }

    f.backend.on("PUT", kRules, Answer::rawJson(R"({"message": "Not allowed"})", 403));
    auto* push =
        screen->findChild<QWidget*>(QStringLiteral("TypeRow_stage_changed"))->findChild<QCheckBox*>("push");
    push->click();
    ASSERT_TRUE(test::waitUntil([&] { return !screen->isSaving() && f.backend.requests().size() == 2; }));
    EXPECT_EQ(
        Json::parse(f.backend.lastRequest().body.toStdString()),
        Json::parse(
            R"({"activity_notifications": {"stage_changed": {"enabled": true, "channels": ["in_app"]}}})"));
    ASSERT_TRUE(test::waitUntil([&] {
        auto* row = screen->findChild<QWidget*>(QStringLiteral("TypeRow_stage_changed"));
        return row && row->isVisible() && row->findChild<QCheckBox*>("push")->isChecked();
    }));

    f.backend.on("PUT", kRules, Answer::rawJson(R"({"success": true})"));
    const Json addFourteen = screen->rules()->deadlineDayToggle(14);
    QCoro::waitFor(screen->save(addFourteen));
    EXPECT_EQ(screen->rules()->daysBeforeDeadline(), (QList<int>{14, 7, 3, 1, 0}));
}

TEST_F(CompanyNotificationScreenFixture, ACompanySwitchLoadsTheNewCompanysRules) {
    f.backend.on("GET", kRules, Answer::rawJson(R"({"data": {"client_activity_reminders": false}})"));
    f.backend.on("GET", QStringLiteral("/api/v1/companies/c2/settings/notifications"),
                 Answer::rawJson(R"({"data": {}})"));
    container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("c1"));
    auto screen = open();
    ASSERT_TRUE(test::waitUntil([&] { return screen->rules().has_value(); }));
    EXPECT_FALSE(screen->rules()->clientActivityReminders());
    container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("c2"));
    ASSERT_TRUE(
        test::waitUntil([&] { return screen->rules() && screen->rules()->clientActivityReminders(); }));
    EXPECT_EQ(f.backend.lastRequest().path, QStringLiteral("/api/v1/companies/c2/settings/notifications"));
}

}  // namespace
}  // namespace hm
