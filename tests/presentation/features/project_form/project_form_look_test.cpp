// Pictures of the job form for a look by eye; runs only when HM_SCREENSHOT_DIR names a folder.
#include <QJsonArray>

#include "data/state/crm/crm_state_fixture.h"
#include "data/state/crm/project_types_state.h"
#include "l10n/app_localizations.h"
#include "presentation/features/project_form/default_deadline_dialog.h"
#include "presentation/features/project_form/project_form_screen.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

class ProjectFormLookTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
        test::CrmStateTest::SetUp();
        if (IsSkipped()) return;
        QJsonObject client = test::record("c1", {{"name", "Maria Souza"},
                                                 {"account_id", "a1"},
                                                 {"account_name", "Souza Builders"},
                                                 {"email", "maria@souza.com"},
                                                 {"phone", "+15551234567"},
                                                 {"commission_enabled", true},
                                                 {"commission_type", "inclusive"},
                                                 {"commission_percentage", 5}});
        backend->on("GET", "/api/v1/clients/c1", Answer::json(QJsonObject{{"data", client}}));
        backend->on("GET", "/api/v1/accounts/a1",
                    Answer::json(QJsonObject{{"data", test::record("a1", {{"name", "Souza Builders"},
                                                                          {"payment_terms", "NET 30"},
                                                                          {"discount_percentage", 12.5},
                                                                          {"address", "400 Market St"},
                                                                          {"phone", "+15559876543"}})}}));
        backend->on(
            "GET", "/api/v1/project-types",
            Answer::json(QJsonObject{
                {"data",
                 QJsonArray{
                     test::record("t1", {{"name", "kitchen_remodel"}, {"is_system", true}}),
                     test::record("t2", {{"name", "bathroom_remodel"}, {"is_system", true}}),
                     test::record("t3", {{"name", "Gazebo"}, {"color", "teal"}, {"icon", "deck"}}),
                     test::record("t4",
                                  {{"name", "Fireplace"}, {"color", "orange"}, {"icon", "fireplace"}})}}}));
        backend->on("GET", "/api/v1/companies/co1/team", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        settled(projectTypesProvider);
    }

    void shoot(const QString& language, bool editing) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(language));
        ProjectFormServices services;
        services.currentUser = [] {
            AuthUser user;
            user.id = QStringLiteral("u1");
            AuthCompany company;
            company.id = QStringLiteral("co1");
            company.userRole = QStringLiteral("owner");
            company.defaultProjectDeadlineDays = 14;
            user.company = company;
            return std::optional<AuthUser>(user);
        };
        services.addressLookup.suggestions = [](const QString&, auto, auto) {};
        services.addressLookup.placeDetails = [](const QString&, auto, auto) {};
        ProjectFormInputs inputs;
        if (editing) {
            Project project;
            project.id = QStringLiteral("p1");
            project.clientId = QStringLiteral("c1");
            project.customTitle = QStringLiteral("Kitchen island");
            project.description = QStringLiteral("Quartz countertop with waterfall edge");
            project.address = QStringLiteral("12 Harbor Rd");
            project.city = QStringLiteral("Boston");
            project.state = QStringLiteral("MA");
            project.code = QStringLiteral("P-00042");
            ProjectType kitchen;
            kitchen.id = QStringLiteral("t1");
            kitchen.name = QStringLiteral("kitchen_remodel");
            kitchen.isSystem = true;
            project.projectTypes = {kitchen};
            inputs.project = project;
        } else {
            inputs.clientId = QStringLiteral("c1");
        }
        ProjectFormScreen screen(*container, inputs, services);
        screen.resize(1280, 1900);
        screen.show();
        test::taskFailure(screen.start());
        test::waitUntil([&] { return screen.values().selectedAccount.has_value(); });
        QTest::qWait(200);
        test::grabToPng(&screen,
                        dir + QStringLiteral("/form_%1_%2.png").arg(editing ? "edit" : "new", language));
        AppLocalizations::clearCurrent();
    }

    QString dir;
};

TEST_F(ProjectFormLookTest, Pictures) {
    shoot(QStringLiteral("en"), false);
    shoot(QStringLiteral("en"), true);
    shoot(QStringLiteral("pt-BR"), false);
    shoot(QStringLiteral("pt-BR"), true);
    DefaultDeadlineServices services;
    services.company = [] {
        AuthCompany company;
        company.defaultProjectDeadlineDays = 30;
        return std::optional<AuthCompany>(company);
    };
    services.save = [](AuthCompany, std::optional<int>) -> QCoro::Task<void> { co_return; };
    DefaultDeadlineDialog dialog(services);
    dialog.QDialog::show();
    QTest::qWait(100);
    test::grabToPng(&dialog, dir + QStringLiteral("/deadline_dialog.png"));
}

}  // namespace
}  // namespace hm
