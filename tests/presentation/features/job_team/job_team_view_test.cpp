#include "presentation/features/job_team/job_team_view.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "data/datasources/project_access_datasource.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

const QString kMembers = "/api/v1/projects/41/members";
const QString kAccess = "/api/v1/company/project-access";

QByteArray team(bool canManage, bool canToggle, bool enabled) {
    const QJsonObject data{
        {"can_manage", canManage},
        {"can_toggle", canToggle},
        {"enabled", enabled},
        {"assigned_to", 5},
        {"team",
         QJsonArray{
             QJsonObject{
                 {"user_id", 5}, {"name", "Ana Reyes"}, {"company_role", "admin"}, {"job_role", "manager"}},
             QJsonObject{{"user_id", 6},
                         {"email", "bo@crew.test"},
                         {"company_role", "member"},
                         {"job_role", "member"}},
             QJsonObject{{"user_id", 7}, {"company_role", "member"}},
             QJsonObject{
                 {"user_id", 8}, {"name", "Cy Tran"}, {"company_role", "member"}, {"job_role", "viewer"}},
         }},
    };
    return QJsonDocument(QJsonObject{{"data", data}}).toJson();
}

struct JobTeamViewTest : ::testing::Test {
    test::ClientFixture f;
    std::shared_ptr<ProjectAccessDataSource> source = std::make_shared<ProjectAccessDataSource>(f.api);
    state::ProviderContainer container;
    QWidget window;
    SnackBarHost* host = nullptr;

    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
        host = SnackBarHost::install(&window);
        new QVBoxLayout(&window);
        window.resize(720, 560);
    }
    JobTeamView* open() {
        auto* view = new JobTeamView(container, 41, source, &window);
        window.layout()->addWidget(view);
        window.show();
        EXPECT_TRUE(test::waitUntil(
            [&] { return !view->roles().isEmpty() || test::findByName(view, "job-team-retry"); }));
        test::waitUntil([] { return false; }, 60);  // queued showing of the new rows
        return view;
    }
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        const auto requests = f.backend.requestsTo(method, path);
        return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
    }
    QString shown() const { return host->current() ? host->current()->text : QString(); }
};

TEST_F(JobTeamViewTest, ShowsEachPersonWithTheirRoleAndNote) {
    f.backend.on("GET", kMembers, Answer::rawJson(team(true, true, false)));
    JobTeamView* view = open();
    test::grabToPng(&window, "/tmp/wip/onboarding/job_team_view.png");
    // An admin who is also the one assigned is described as admin; no name falls back to the e-mail, then
    // to nothing.
    EXPECT_NE(test::findByText(view, "Owner or admin: sees every job"), nullptr);
    EXPECT_EQ(test::findByText(view, "Assigned to this job"), nullptr);
    EXPECT_NE(test::findByText(view, "bo@crew.test"), nullptr);
    EXPECT_NE(test::findByText(
                  view, "Access by job is off: the roles below are saved and apply when it is turned on."),
              nullptr);
    const struct {
        qint64 user;
        QString shown;
    } rows[] = {{5, "Job manager"}, {6, "Member"}, {7, "Not on this job"}, {8, "View only"}};
    for (const auto& row : rows) {
        auto* dropdown = test::findByName<AppDropdownField>(view, "job-role-" + QString::number(row.user));
        ASSERT_TRUE(dropdown) << row.user;
        EXPECT_EQ(dropdown->displayText(), row.shown) << row.user;
        EXPECT_TRUE(dropdown->isEnabled());
    }
}

TEST_F(JobTeamViewTest, SavingSendsOnlyPeopleWithARoleAndShowsWhatTheBackendStored) {
    f.backend.on("GET", kMembers, Answer::rawJson(team(true, false, true)));
    f.backend.on("PUT", kMembers, Answer::rawJson(team(true, false, true)));
    JobTeamView* view = open();
    view->setRole(6, std::nullopt);
    view->setRole(7, QStringLiteral("viewer"));
    auto* save = test::findByName<QPushButton>(view, "job-team-save");
    ASSERT_TRUE(save);
    save->click();
    EXPECT_TRUE(view->isBusy());
    EXPECT_FALSE(test::findByName<QPushButton>(view, "job-team-save")->isEnabled());
    // The role lists stay usable while the save runs.
    EXPECT_TRUE(test::findByName<AppDropdownField>(view, "job-role-5")->isEnabled());
    ASSERT_TRUE(test::waitUntil([&] { return !view->isBusy(); }));
    const QJsonArray sent = lastBody("PUT", kMembers)["members"].toArray();
    EXPECT_EQ(sent, (QJsonArray{QJsonObject{{"user_id", 5}, {"role", "manager"}},
                                QJsonObject{{"user_id", 7}, {"role", "viewer"}},
                                QJsonObject{{"user_id", 8}, {"role", "viewer"}}}));
    EXPECT_EQ(shown(), "Team saved");
    // The backend's answer is what shows: it kept person 6 as a member.
    EXPECT_EQ(view->roles()[1].second, QStringLiteral("member"));
    EXPECT_EQ(test::findByName(view, "project-access-switch"), nullptr);
}

TEST_F(JobTeamViewTest, WithoutRightsNothingCanBeChanged) {
    f.backend.on("GET", kMembers, Answer::rawJson(team(false, false, false)));
    JobTeamView* view = open();
    EXPECT_EQ(test::findByName(view, "job-team-save"), nullptr);
    EXPECT_EQ(test::findByName(view, "project-access-switch"), nullptr);
    EXPECT_FALSE(test::findByName<AppDropdownField>(view, "job-role-5")->isEnabled());
    EXPECT_NE(test::findByName(view, "job-team-off-note"), nullptr);
}

TEST_F(JobTeamViewTest, TheSwitchFollowsTheBackendAndStaysPutOnFailure) {
    f.backend.on("GET", kMembers, Answer::rawJson(team(true, true, false)));
    JobTeamView* view = open();
    auto* toggle = test::findByName<ToggleSwitch>(view, "project-access-switch");
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->isChecked());

    f.backend.on("PATCH", kAccess, Answer::rawJson(R"({"message": "Only owners can do that"})", 403));
    toggle->click();
    ASSERT_TRUE(test::waitUntil([&] { return !view->isBusy() && !shown().isEmpty(); }));
    EXPECT_EQ(shown(), "Only owners can do that");
    EXPECT_FALSE(test::findByName<ToggleSwitch>(view, "project-access-switch")->isChecked());

    host->hideCurrent();
    f.backend.on("PATCH", kAccess, Answer::rawJson(R"({"data": {"enabled": true}})"));
    test::findByName<ToggleSwitch>(view, "project-access-switch")->click();
    ASSERT_TRUE(test::waitUntil(
        [&] { return !view->isBusy() && f.backend.requestsTo("PATCH", kAccess).size() == 2; }));
    test::waitUntil([] { return false; }, 50);
    EXPECT_EQ(lastBody("PATCH", kAccess), (QJsonObject{{"enabled", true}}));
    EXPECT_TRUE(test::findByName<ToggleSwitch>(view, "project-access-switch")->isChecked());
    EXPECT_EQ(test::findByName(view, "job-team-off-note"), nullptr);
    EXPECT_EQ(shown(), "");  // no success message for the switch
    EXPECT_EQ(f.backend.requestsTo("GET", kMembers).size(), 1);
}

TEST_F(JobTeamViewTest, AFailedLoadOffersRetry) {
    f.backend.on("GET", kMembers,
                 QList<Answer>{Answer::error(500, "down"), Answer::rawJson(team(true, true, true))});
    JobTeamView* view = open();
    EXPECT_NE(test::findByText(view, "Could not load the job team."), nullptr);
    EXPECT_TRUE(view->roles().isEmpty());
    ASSERT_TRUE(test::click(test::findByName(view, "job-team-retry")));
    ASSERT_TRUE(test::waitUntil([&] { return !view->roles().isEmpty(); }));
    test::waitUntil([] { return false; }, 60);
    EXPECT_EQ(test::findByText(view, "Could not load the job team."), nullptr);
}

}  // namespace
}  // namespace hm
