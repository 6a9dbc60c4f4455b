#include "presentation/features/project_form/project_form_screen.h"

#include <QJsonArray>
#include <QLineEdit>

#include "core/storage/preferences.h"
#include "core/utils/project_facility_preference_cache.h"
#include "data/state/crm/crm_state_fixture.h"
#include "data/state/service/facilities_state.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/dropdown_overlay.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "support/fake_backend_multipart.h"
#include "support/task_failure.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject clientRecord(const QString& id, const QJsonObject& extra = {}) {
    QJsonObject object = test::record(id, extra);
    object["name"] = QStringLiteral("Client ") + id;
    return object;
}

QJsonObject projectRecord(const QString& id) {
    QJsonObject object = test::record(id);
    object["client_id"] = "c1";
    object["status"] = "draft";
    object["priority"] = "medium";
    return object;
}

// The fields of a multipart save, by name; repeated names keep every value in order.
QMultiMap<QString, QString> formFields(const test::RecordedRequest& request) {
    QMultiMap<QString, QString> fields;
    for (const test::MultipartPart& part : test::parseMultipart(request))
        fields.insert(part.name, QString::fromUtf8(part.data));
    return fields;
}

// The form over the fake backend, signed in as the owner of co1, with navigation and dialogs recorded.
class ProjectFormScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/clients", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on(
            "GET", "/api/v1/project-types",
            Answer::json(QJsonObject{{"data", QJsonArray{test::record("t1", {{"name", "Kitchen"}})}}}));
        backend->on("GET", "/api/v1/companies/co1/team", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("POST", "/api/v1/projects", Answer::json(QJsonObject{{"project", projectRecord("p9")}}));
        backend->on("POST", "/api/v1/projects/p1",
                    Answer::json(QJsonObject{{"project", projectRecord("p1")}}));
        user.id = QStringLiteral("u1");
        AuthCompany company;
        company.id = QStringLiteral("co1");
        company.userRole = QStringLiteral("owner");
        company.defaultProjectDeadlineDays = 14;
        user.company = company;
    }

    std::unique_ptr<ProjectFormScreen> open(ProjectFormInputs inputs = {}) {
        ProjectFormServices services;
        services.navigation.push = [this](const QString& location) { pushed << location; };
        services.navigation.go = [this](const QString& location) { went << location; };
        services.navigation.canPop = [] { return true; };
        services.navigation.close = [this](const std::any& answer) { answers.push_back(answer); };
        services.replace = [this](const QString& location) { went << location; };
        services.currentUser = [this] { return std::optional<AuthUser>(user); };
        services.now = [] { return QDateTime(QDate(2026, 3, 1), QTime(9, 30)); };
        services.addressLookup.suggestions = [](const QString&, auto, auto) {};
        services.addressLookup.placeDetails = [](const QString&, auto, auto) {};
        services.editDefaultDeadline = [this](QWidget*,
                                              DefaultDeadlineServices) -> QCoro::Task<std::optional<bool>> {
            ++deadlineDialogs;
            user.company->defaultProjectDeadlineDays = newDefault;
            co_return true;
        };
        services.nextSteps = [this](QWidget*, Project) -> QCoro::Task<QString> {
            ++sheets;
            co_return QStringLiteral("list");
        };
        services.confirmDiscard = [](QWidget*) -> QCoro::Task<bool> { co_return true; };
        auto screen = std::make_unique<ProjectFormScreen>(*container, std::move(inputs), std::move(services));
        screen->resize(1200, 900);
        return screen;
    }

    static ProjectType kitchen() {
        ProjectType type;
        type.id = QStringLiteral("t1");
        type.name = QStringLiteral("Kitchen");
        return type;
    }

    AuthUser user;
    QStringList pushed;
    QStringList went;
    std::vector<std::any> answers;
    int deadlineDialogs = 0;
    int sheets = 0;
    std::optional<qint64> newDefault = 30;
};

TEST_F(ProjectFormScreenTest, ANewJobForAClientSendsTheFormAndItsDefaults) {
    backend->on("GET", "/api/v1/clients/c1",
                Answer::json(QJsonObject{{"data", clientRecord("c1", {{"source", "referral"}})}}));
    auto screen = open({.clientId = QStringLiteral("c1")});
    test::taskFailure(screen->start());
    ASSERT_TRUE(screen->values().selectedClient);
    screen->selectTypes({kitchen()});
    screen->titleField()->setText(QStringLiteral("  Island  "));
    screen->descriptionField()->setText(QStringLiteral("Quartz top"));
    test::taskFailure(screen->submit());
    ASSERT_EQ(requestCount("POST", "/api/v1/projects"), 1);
    const auto fields = formFields(lastTo("POST", "/api/v1/projects"));
    EXPECT_EQ(fields.value("client_id"), u"c1");
    EXPECT_EQ(fields.value("title"), u"Island");
    EXPECT_EQ(fields.value("description"), u"Quartz top");
    EXPECT_FALSE(fields.contains("internal_notes"));  // an empty text is not sent on a create
    EXPECT_EQ(fields.value("project_type_ids[]"), u"t1");
    EXPECT_EQ(fields.value("source"), u"referral");
    EXPECT_EQ(fields.value("deadline"), u"2026-03-15");  // 14 days after opening
    EXPECT_EQ(fields.value("assigned_to"), u"u1");
    EXPECT_EQ(fields.value("salesperson_id"), u"u1");
    EXPECT_EQ(fields.value("site_contacts"), u"[]");
    EXPECT_FALSE(fields.contains("status"));
    EXPECT_EQ(sheets, 1);
    // Saving again never creates a second job: it only offers the next steps again.
    test::taskFailure(screen->submit());
    EXPECT_EQ(requestCount("POST", "/api/v1/projects"), 1);
    EXPECT_EQ(sheets, 2);
}

TEST_F(ProjectFormScreenTest, EditingSendsClearedTextsEmptySoTheyAreReallyCleared) {
    Project project;
    project.id = QStringLiteral("p1");
    project.clientId = QString();
    project.description = QStringLiteral("Old scope");
    project.internalNotes = QStringLiteral("Gate code 12");
    project.purchaseOrder = QStringLiteral("PO-1");
    project.code = QStringLiteral("P-00007");
    project.customTypeName = QStringLiteral("Patio");
    project.address = QStringLiteral("1 Main St");
    project.latitude = 40.0;
    project.longitude = -70.0;
    project.status = ProjectStatus::active;
    project.priority = ProjectPriority::high;
    project.source = QStringLiteral("web");
    project.projectTypes = {kitchen()};
    auto screen = open({.project = project});
    screen->descriptionField()->setText(QString());
    screen->internalNotesField()->setText(QStringLiteral("   "));
    screen->purchaseOrderField()->setText(QString());
    screen->codeField()->setText(QString());
    screen->typesField()->setUseOneTime(false);
    screen->addressField()->lineEdit()->setText(QStringLiteral("1 Main Street"));
    screen->selectAccount([] {
        Account account;
        account.id = QStringLiteral("a1");
        account.name = QStringLiteral("Acme");
        return account;
    }());
    test::taskFailure(screen->submit());
    ASSERT_EQ(requestCount("POST", "/api/v1/projects/p1"), 1);
    const auto fields = formFields(lastTo("POST", "/api/v1/projects/p1"));
    EXPECT_EQ(fields.value("_method"), u"PUT");
    for (const char* cleared : {"description", "internal_notes", "purchase_order", "code", "custom_type_name",
                                "latitude", "longitude", "place_id", "formatted_address", "address_line_2"}) {
        EXPECT_TRUE(fields.contains(cleared)) << cleared;
        EXPECT_EQ(fields.value(cleared), QString()) << cleared;
    }
    EXPECT_EQ(fields.value("status"), u"active");
    EXPECT_EQ(fields.value("priority"), u"high");
    EXPECT_EQ(fields.value("source"), u"web");
    // An edited job picked for an account keeps its bill-to choice.
    EXPECT_EQ(fields.value("account_id"), u"a1");
    EXPECT_EQ(fields.value("bill_to_type"), u"client");
    EXPECT_FALSE(fields.contains("bill_to_account_id"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answeredTrue(answers.front()));
}

TEST_F(ProjectFormScreenTest, EditingKeepsTheJobsLeadSourceWhenItsClientHasAnother) {
    backend->on("GET", "/api/v1/clients/c1",
                Answer::json(QJsonObject{{"data", clientRecord("c1", {{"source", "walk_in"}})}}));
    Project project;
    project.id = QStringLiteral("p1");
    project.clientId = QStringLiteral("c1");
    project.source = QStringLiteral("web");
    project.projectTypes = {kitchen()};
    auto screen = open({.project = project});
    test::taskFailure(screen->start());
    ASSERT_TRUE(screen->values().selectedClient);
    EXPECT_EQ(screen->values().source, u"web");
    test::taskFailure(screen->submit());
    EXPECT_EQ(formFields(lastTo("POST", "/api/v1/projects/p1")).value("source"), u"web");
}

TEST_F(ProjectFormScreenTest, AClientOfAnAccountBillsTheAccountAndTakesItsManager) {
    backend->on("GET", "/api/v1/clients/c1",
                Answer::json(
                    QJsonObject{{"data", clientRecord("c1", {{"account_id", "a1"}, {"address", "9 Elm"}})}}));
    backend->on(
        "GET", "/api/v1/accounts/a1",
        Answer::json(QJsonObject{{"data", test::record("a1", {{"default_project_manager_id", "u7"}})}}));
    auto screen = open({.clientId = QStringLiteral("c1")});
    test::taskFailure(screen->start());
    ASSERT_TRUE(test::waitUntil([&] { return screen->values().selectedAccount.has_value(); }));
    EXPECT_EQ(screen->values().billToType, u"account");
    EXPECT_EQ(screen->values().assignedTo, u"u7");
    EXPECT_EQ(screen->values().salespersonId, u"u1");
    EXPECT_FALSE(screen->values().useClientAddress);  // a client of an account does not lend its address
    screen->setCustomTypeName(QStringLiteral("Vanity"));
    test::taskFailure(screen->submit());
    const auto fields = formFields(lastTo("POST", "/api/v1/projects"));
    EXPECT_EQ(fields.value("client_id"), u"c1");
    EXPECT_FALSE(fields.contains("account_id"));
    EXPECT_EQ(fields.value("bill_to_type"), u"account");
    EXPECT_EQ(fields.value("bill_to_account_id"), u"a1");
    EXPECT_EQ(fields.value("custom_type_name"), u"Vanity");
}

TEST_F(ProjectFormScreenTest, AJobOpenedForAnAccountAloneIsSavedForThatAccount) {
    backend->on("GET", "/api/v1/accounts/a1", Answer::json(QJsonObject{{"data", test::record("a1")}}));
    auto screen = open({.accountId = QStringLiteral("a1")});
    test::taskFailure(screen->start());
    ASSERT_TRUE(screen->values().selectedAccount);
    EXPECT_TRUE(screen->clientOptional());
    screen->show();
    // The account's line appears once the form has laid out its cards, which takes longer on a busy machine.
    EXPECT_TRUE(test::waitUntil([&] {
        return test::findByText(screen.get(),
                                QStringLiteral("No contact: this job belongs to the account itself")) !=
               nullptr;
    }));
    screen->titleField()->setText(QStringLiteral("Lobby"));
    test::taskFailure(screen->submit());
    const auto fields = formFields(lastTo("POST", "/api/v1/projects"));
    EXPECT_FALSE(fields.contains("client_id"));
    EXPECT_EQ(fields.value("account_id"), u"a1");
    EXPECT_EQ(fields.value("bill_to_type"), u"account");
    EXPECT_EQ(fields.value("custom_type_name"), u"Other");  // a title alone stands in for a type
}

TEST_F(ProjectFormScreenTest, ASaveWithoutAPartyOrATypeSendsNothing) {
    auto screen = open();
    test::taskFailure(screen->submit());
    EXPECT_EQ(requestCount("POST", "/api/v1/projects"), 0);
    Client client;
    client.id = QStringLiteral("c2");
    client.name = QStringLiteral("Bo");
    screen->selectClient(client);
    test::taskFailure(screen->submit());
    EXPECT_EQ(requestCount("POST", "/api/v1/projects"), 0);
    EXPECT_EQ(screen->typesError(), u"Pick a job type or type a job name");
    screen->selectTypes({kitchen()});
    EXPECT_FALSE(screen->typesError());
    test::taskFailure(screen->submit());
    EXPECT_EQ(requestCount("POST", "/api/v1/projects"), 1);
}

TEST_F(ProjectFormScreenTest, TheSingleClientOfACompanyIsPickedByItself) {
    const struct {
        QJsonArray clients;
        bool picked;
    } cases[] = {{QJsonArray{clientRecord("c1")}, true},
                 {QJsonArray{clientRecord("c1"), clientRecord("c2")}, false},
                 {QJsonArray{}, false}};
    for (const auto& c : cases) {
        backend->on("GET", "/api/v1/clients", Answer::json(QJsonObject{{"data", c.clients}}));
        auto screen = open();
        test::taskFailure(screen->start());
        EXPECT_EQ(screen->values().selectedClientId.has_value(), c.picked) << c.clients.size();
    }
}

TEST_F(ProjectFormScreenTest, TheDefaultDeadlineIsChangedOnlyWithTheRightToEditTheCompany) {
    auto screen = open();
    test::taskFailure(screen->start());
    ASSERT_TRUE(screen->deadlineSettingsButton());
    test::taskFailure(screen->configureDefaultDeadline());
    EXPECT_EQ(deadlineDialogs, 1);
    EXPECT_EQ(screen->values().deadline->date(), QDate(2026, 3, 31));
    newDefault.reset();
    test::taskFailure(screen->configureDefaultDeadline());
    EXPECT_FALSE(screen->values().deadline);  // the company now gives no deadline

    user.company->userRole = QStringLiteral("member");
    user.company->userPermissions = std::map<QString, bool>{{QStringLiteral("company.edit"), false}};
    auto member = open();
    EXPECT_FALSE(member->deadlineSettingsButton());
    test::taskFailure(member->configureDefaultDeadline());
    EXPECT_EQ(deadlineDialogs, 2);
}

TEST_F(ProjectFormScreenTest, WithSkipNextStepsTheCallerReceivesTheNewJob) {
    auto screen = open({.accountId = QStringLiteral("a1"), .skipNextSteps = true});
    Account account;
    account.id = QStringLiteral("a1");
    screen->selectAccount(account);
    screen->selectTypes({kitchen()});
    test::taskFailure(screen->submit());
    ASSERT_EQ(answers.size(), 1u);
    const Project* created = std::any_cast<Project>(&answers.front());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->id, u"p9");
    EXPECT_EQ(sheets, 0);
}

// ---- the shop or yard a job is run from

QJsonObject facilityRecord(const QString& id, const QString& createdAt, const QJsonObject& extra = {}) {
    QJsonObject object = test::record(id, extra);
    object["name"] = QStringLiteral("Yard ") + id;
    if (!createdAt.isEmpty()) object["created_at"] = createdAt;
    return object;
}

// The form with the company's active facilities answered and the last used facility kept in a
// throwaway preferences file.
class ProjectFormFacilityTest : public ProjectFormScreenTest {
protected:
    void SetUp() override {
        ProjectFormScreenTest::SetUp();
        if (IsSkipped()) return;
        ProjectFacilityPreferenceCache::resetForTesting();
        auto store = std::make_shared<Preferences>(prefsFolder.filePath(QStringLiteral("prefs.ini")));
        ProjectFacilityPreferenceCache::setPrefsGetterForTesting(
            [store]() -> QCoro::Task<std::shared_ptr<Preferences>> { co_return store; });
    }
    void TearDown() override {
        ProjectFacilityPreferenceCache::resetForTesting();
        ProjectFormScreenTest::TearDown();
    }

    void answerFacilities(const QJsonArray& facilities) {
        backend->on("GET", "/api/v1/facilities", Answer::json(QJsonObject{{"data", facilities}}));
    }
    // Waits for the facilities and for the step that applies the default one.
    void settle(ProjectFormScreen& screen) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !container->read(facilitiesListProvider(FacilitiesFilter{true})).isLoading(); },
            5000));
        // The default is applied one event-loop turn after the form shows the list.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        Q_UNUSED(screen);
    }
    static AppDropdownField* facilityField(ProjectFormScreen& screen) {
        return screen.findChild<AppDropdownField*>(QStringLiteral("projectFacilityField"));
    }

    test::TempAppSupport prefsFolder;
};

TEST_F(ProjectFormFacilityTest, ANewJobTakesTheOldestFacilityOnceAndKeepsTheUsersChoice) {
    answerFacilities({facilityRecord("north", "2021-06-01T00:00:00Z", {{"is_main", true}}),
                      facilityRecord("south", "2019-06-01T00:00:00Z", {{"city", "Tampa"}})});
    backend->on("GET", "/api/v1/clients/c1", Answer::json(QJsonObject{{"data", clientRecord("c1")}}));
    auto screen = open({.clientId = QStringLiteral("c1")});
    test::taskFailure(screen->start());
    settle(*screen);
    EXPECT_EQ(lastTo("GET", "/api/v1/facilities").rawQuery, "active=true");
    EXPECT_EQ(screen->values().facilityId, QStringLiteral("south"));
    EXPECT_TRUE(screen->facilityTouched());
    AppDropdownField* field = facilityField(*screen);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->displayText(), u"Yard south (Tampa)");
    screen->show();
    QTest::qWait(50);
    test::grabToPng(screen.get(), QStringLiteral("/tmp/wip/acct3/project_form_facility.png"));
    // Showing the form may rebuild its cards: take the field that stands now.
    field = facilityField(*screen);
    ASSERT_TRUE(field);
    field->showPopup();
    QTest::qWait(50);
    if (field->overlay())
        test::grabToPng(field->overlay(), QStringLiteral("/tmp/wip/acct3/facility_list.png"));
    field->closePopup();

    // Choosing "All" clears the facility for good: later rebuilds do not bring the default back.
    screen->selectFacility(std::nullopt);
    container->invalidate(facilitiesListProvider(FacilitiesFilter{true}));
    settle(*screen);
    EXPECT_EQ(screen->values().facilityId, std::nullopt);
    ASSERT_TRUE(facilityField(*screen));
    EXPECT_EQ(facilityField(*screen)->displayText(), u"— All —");

    screen->selectFacility(QStringLiteral("north"));
    screen->selectTypes({kitchen()});
    test::taskFailure(screen->submit());
    ASSERT_EQ(requestCount("POST", "/api/v1/projects"), 1);
    EXPECT_EQ(formFields(lastTo("POST", "/api/v1/projects")).value("facility_id"), u"north");
    EXPECT_EQ(ProjectFacilityPreferenceCache::lastFacilityId(), QStringLiteral("north"));
}

TEST_F(ProjectFormFacilityTest, TheRememberedFacilityWinsWhileItIsStillActive) {
    const struct {
        QString remembered;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral("north"), QStringLiteral("north")},
        {QStringLiteral("closed"), QStringLiteral("south")},  // no longer active: the oldest one
    };
    answerFacilities({facilityRecord("north", "2021-06-01T00:00:00Z"), facilityRecord("undated", QString()),
                      facilityRecord("south", "2019-06-01T00:00:00Z")});
    for (const auto& c : cases) {
        test::taskFailure(ProjectFacilityPreferenceCache::setLastFacility(c.remembered));
        auto screen = open();
        test::taskFailure(screen->start());
        settle(*screen);
        EXPECT_EQ(screen->values().facilityId, c.expected) << c.remembered.toStdString();
    }
}

TEST_F(ProjectFormFacilityTest, ASingleFacilityIsAppliedWithoutAField) {
    answerFacilities({facilityRecord("only", QString())});
    auto screen = open();
    test::taskFailure(screen->start());
    settle(*screen);
    EXPECT_EQ(screen->values().facilityId, QStringLiteral("only"));
    EXPECT_FALSE(facilityField(*screen));
}

TEST_F(ProjectFormFacilityTest, EditingNeverPicksAFacilityAndAFailedListHidesTheField) {
    Project project;
    project.id = QStringLiteral("p1");
    project.clientId = QStringLiteral("c1");
    answerFacilities(
        {facilityRecord("north", "2021-06-01T00:00:00Z"), facilityRecord("south", "2019-06-01T00:00:00Z")});
    auto screen = open({.project = project});
    test::taskFailure(screen->start());
    settle(*screen);
    EXPECT_EQ(screen->values().facilityId, std::nullopt);
    EXPECT_FALSE(screen->facilityTouched());
    ASSERT_TRUE(facilityField(*screen));
    EXPECT_EQ(facilityField(*screen)->displayText(), u"— All —");

    // A job whose facility is known keeps it when the list cannot load; it is still sent on save.
    project.facilityId = QStringLiteral("north");
    backend->on("GET", "/api/v1/facilities", Answer::error(500, QStringLiteral("down")));
    container->invalidate(facilitiesListProvider(FacilitiesFilter{true}));
    auto edited = open({.project = project});
    test::taskFailure(edited->start());
    settle(*edited);
    EXPECT_FALSE(facilityField(*edited));
    EXPECT_EQ(edited->values().facilityId, QStringLiteral("north"));
}

}  // namespace
}  // namespace hm
