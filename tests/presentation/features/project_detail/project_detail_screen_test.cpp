#include "data/state/crm/crm_state_fixture.h"

#include "core/storage/preferences.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/messaging/floating_project_chat_state.h"
#include "presentation/common/cards/lazy_section.h"
#include "presentation/features/project_detail/project_detail_preferences.h"
#include "presentation/features/project_detail/project_detail_screen.h"
#include "presentation/features/project_detail/project_header_card.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject screenJob(const QString& id) {
    return test::record(id, {{"title", "Pool resurfacing"},
                             {"code", "P-1001"},
                             {"stage", "lead"},
                             {"client_id", "c1"},
                             {"client", test::record("c1", {{"name", "Ana Souza"},
                                                            {"phone", "5125552000"},
                                                            {"email", "ana@example.test"}})},
                             {"reserved_pieces_count", 0}});
}

QJsonObject screenBundle(const QJsonObject& job) {
    QJsonObject bundle;
    bundle.insert("project", job);
    bundle.insert("summary", QJsonObject{{"stage_warnings", QJsonArray()}});
    bundle.insert("activities", QJsonArray());
    bundle.insert("quotes", QJsonArray());
    bundle.insert("drawings", QJsonArray());
    return QJsonObject{{"data", bundle}};
}

ProjectDetailRoute screenRoute(const QString& id) {
    ProjectDetailRoute route;
    route.id = id;
    return route;
}

class ProjectDetailScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        Preferences::resetForTesting();
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/projects/p1/details-bundle", Answer::json(screenBundle(screenJob("p1"))));
        backend->on("GET", "/api/v1/projects/gone/details-bundle", Answer::error(404, "Job not found."));
        backend->on("GET", "/api/v1/kanban-stages", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        company.id = QStringLiteral("co1");
        company.userRole = QStringLiteral("owner");
        hooks.company = [this] { return std::optional<AuthCompany>(company); };
        hooks.leave = [this] { left = true; };
    }
    void TearDown() override {
        screen.reset();
        // Cards replaced by a re-render wait for deletion with a redraw queued: let both happen while the
        // container is still alive.
        test::waitUntil([] { return false; }, 50);
        CrmStateTest::TearDown();
        Preferences::resetForTesting();
    }

    ProjectDetailScreen* open(ProjectDetailRoute route, int width) {
        screen = std::make_unique<ProjectDetailScreen>(*container, route, hooks);
        screen->resize(width, 900);
        screen->show();
        test::waitUntil([this] { return screen->loadedProject().has_value(); }, 3000);
        return screen.get();
    }

    test::TempAppSupport support_;
    AuthCompany company;
    ProjectDetailHooks hooks;
    std::unique_ptr<ProjectDetailScreen> screen;
    bool left = false;
};

TEST_F(ProjectDetailScreenTest, AMissingJobOffersTheWayBack) {
    open(screenRoute(QStringLiteral("gone")), 1200);
    ASSERT_TRUE(
        test::waitUntil([this] { return test::findByText(screen.get(), "Job not found") != nullptr; }));
    EXPECT_TRUE(screen->menuValues().isEmpty());
    EXPECT_TRUE(test::clickText(screen.get(), "Go Back"));
    EXPECT_TRUE(left);
}

TEST_F(ProjectDetailScreenTest, ColumnsCardsAndMenuFollowWidthCompanyAndRights) {
    company.disabledModules = {QStringLiteral("project_card.chat")};
    open(screenRoute(QStringLiteral("p1")), 1200);
    ASSERT_TRUE(screen->loadedProject().has_value());
    EXPECT_TRUE(screen->isWide());
    EXPECT_EQ(screen->columns(), 2);
    EXPECT_NE(test::findByName(screen.get(), "ProjectHeaderCard"), nullptr);
    EXPECT_NE(test::findByName(screen.get(), "ProjectNotesCard"), nullptr);
    EXPECT_EQ(test::findByName(screen.get(), "ProjectChatCard"), nullptr);
    // The billing and contracts cards wait until they scroll into view.
    EXPECT_GE(screen->findChildren<LazySection*>().size(), 2);
    EXPECT_TRUE(screen->menuValues().contains("delete"));
    EXPECT_FALSE(screen->menuValues().contains("split_phases"));  // until the phase dialogs are placed

    screen->resize(899, 900);
    QApplication::processEvents();
    EXPECT_FALSE(screen->isWide());
    screen->resize(1800, 900);
    QApplication::processEvents();
    EXPECT_EQ(screen->columns(), 4);

    company.userRole = QStringLiteral("member");
    company.userPermissions = std::map<QString, bool>{{QStringLiteral("projects.delete"), false}};
    EXPECT_FALSE(screen->menuValues().contains("delete"));

    // Hiding a card shows at once.
    container->notifier(projectDetailPreferencesProvider)->toggle(ProjectDetailCardId::notes);
    ASSERT_TRUE(
        test::waitUntil([this] { return test::findByName(screen.get(), "ProjectNotesCard") == nullptr; }));
    container->notifier(projectDetailPreferencesProvider)->reset();
}

TEST_F(ProjectDetailScreenTest, ClientChatLinkOpensTheFloatingChatOnce) {
    ProjectDetailRoute route = screenRoute(QStringLiteral("p1"));
    route.openClientChat = true;
    int requests = 0;
    auto watch = container->listen(floatingProjectChatProvider, [&requests](const auto& value) {
        if (value) ++requests;
    });
    open(route, 1000);
    ASSERT_TRUE(test::waitUntil([this] { return container->read(floatingProjectChatProvider).has_value(); }));
    const auto request = *container->read(floatingProjectChatProvider);
    EXPECT_EQ(request.projectId, QStringLiteral("p1"));
    EXPECT_EQ(request.initialTab, 1);
    EXPECT_EQ(request.clientId, std::optional<QString>(QStringLiteral("c1")));
    container->invalidate(projectDetailsBundleProvider(QStringLiteral("p1")));
    test::waitUntil([] { return false; }, 300);
    EXPECT_EQ(requests, 1);
    watch.close();
}

TEST_F(ProjectDetailScreenTest, ANewJobWithoutEstimatesInvitesTheFirstOne) {
    backend->on("GET", "/api/v1/projects/p1/estimates", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    QStringList pushed;
    hooks.push = [&pushed](const QString& to) { pushed << to; };
    open(screenRoute(QStringLiteral("p1")), 1200);
    ASSERT_TRUE(test::waitUntil(
        [this] { return test::findByName(screen.get(), "first-estimate-entry") != nullptr; }));
    EXPECT_TRUE(test::clickText(screen.get(), "Create estimate"));
    EXPECT_EQ(pushed, QStringList{QStringLiteral("/quotes/create?projectId=p1")});

    // Narrow, the entry still leads the list.
    screen->resize(700, 900);
    QApplication::processEvents();
    ASSERT_FALSE(screen->isWide());
    EXPECT_NE(test::findByName(screen.get(), "first-estimate-entry"), nullptr);

    // Once an estimate exists the invitation goes away.
    backend->on("GET", "/api/v1/projects/p1/estimates",
                Answer::json(QJsonObject{{"data", QJsonArray{test::record("e1", {{"project_id", "p1"}})}}}));
    container->invalidate(projectEstimatesProvider(QStringLiteral("p1")));
    EXPECT_TRUE(test::waitUntil(
        [this] { return test::findByName(screen.get(), "first-estimate-entry") == nullptr; }));
}

TEST_F(ProjectDetailScreenTest, AFailedEstimatesReadOffersNoEntry) {
    backend->on("GET", "/api/v1/projects/p1/estimates", Answer::error(500, "Server error"));
    open(screenRoute(QStringLiteral("p1")), 1200);
    ASSERT_TRUE(test::waitUntil(
        [this] { return !backend->requestsTo("GET", "/api/v1/projects/p1/estimates").isEmpty(); }));
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(test::findByName(screen.get(), "first-estimate-entry"), nullptr);
}

TEST_F(ProjectDetailScreenTest, DeleteAndDuplicateAskFirstAndACancelChangesNothing) {
    QStringList asked;
    hooks.confirmSoftDelete = [&asked](QWidget*, QString title, QString) -> QCoro::Task<std::optional<bool>> {
        asked << title;
        co_return false;
    };
    hooks.askDuplicateName = [&asked](QWidget*, QString proposed) -> QCoro::Task<std::optional<QString>> {
        asked << proposed;
        co_return std::nullopt;
    };
    open(screenRoute(QStringLiteral("p1")), 1200);
    screen->runMenuAction(QStringLiteral("delete"));
    screen->runMenuAction(QStringLiteral("duplicate"));
    ASSERT_TRUE(test::waitUntil([&asked] { return asked.size() == 2; }));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Delete Job"), QStringLiteral("Pool resurfacing")}));
    test::waitUntil([] { return false; }, 200);
    EXPECT_TRUE(backend->requestsTo("DELETE", "/api/v1/projects/p1").isEmpty());
    EXPECT_TRUE(backend->requestsTo("POST", "/api/v1/projects").isEmpty());
    EXPECT_FALSE(left);
    EXPECT_TRUE(screen->loadedProject().has_value());
}

TEST_F(ProjectDetailScreenTest, TheEmailChipOffersTheWaysToWrite) {
    QStringList offered;
    hooks.emailActions = [&offered](QWidget*, QString email, QString projectId, QString clientId) {
        offered << email << projectId << clientId;
    };
    open(screenRoute(QStringLiteral("p1")), 1200);
    ASSERT_TRUE(test::clickText(screen.get(), "ana@example.test"));
    EXPECT_EQ(offered, (QStringList{"ana@example.test", "p1", "c1"}));
}

TEST(ProjectHeaderCardParts, SiteContactsAddressAndDirections) {
    Project project;
    project.siteContacts = {
        JsonValue(Json::parse(R"({"name":" Gate ","number":"555-1"})")),
        JsonValue(Json::parse(R"({"name":"Blank","phone":"  ","number":"555-2"})")),
        JsonValue(Json::parse(R"({"name":"","phone":"555-3","show_on_activity":false})")),
    };
    const QList<SiteContactPhone> phones = siteContactPhones(project);
    ASSERT_EQ(phones.size(), 2);
    EXPECT_EQ(phones[0], (SiteContactPhone{"Gate", "555-1", true}));
    EXPECT_EQ(phones[1], (SiteContactPhone{"", "555-3", false}));

    EXPECT_FALSE(projectHeaderAddress(project).has_value());
    project.client = Client{};
    project.client->address = QStringLiteral("9 Elm St");
    project.client->city = QStringLiteral("Austin");
    EXPECT_EQ(projectHeaderAddress(project), std::optional<QString>("9 Elm St, Austin"));
    project.address = QStringLiteral("100 Oak Dr");
    project.zipCode = QStringLiteral("78704");
    EXPECT_EQ(projectHeaderAddress(project), std::optional<QString>("100 Oak Dr, 78704"));

    EXPECT_EQ(googleDirectionsLink("100 Oak Dr & Co", std::nullopt, 1.5),
              QStringLiteral("https://www.google.com/maps/dir/?api=1&destination=100%20Oak%20Dr%20%26%20Co"));
    EXPECT_EQ(wazeDirectionsLink("x", 30.25, -97.75),
              QStringLiteral("https://waze.com/ul?ll=30.25,-97.75&navigate=yes"));
}

}  // namespace
}  // namespace hm
