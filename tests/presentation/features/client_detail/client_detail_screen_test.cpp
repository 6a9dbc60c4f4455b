#include "presentation/features/client_detail/client_detail_screen.h"

#include <QLabel>
#include <algorithm>

#include "client_detail_fixture.h"
#include "core/state/provider_container.h"
#include "data/state/crm/client_lookups.h"
#include "presentation/features/client_detail/client_masonry_layout.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

class ClientDetailScreenTest : public test::ClientDetailTest {
protected:
    void SetUp() override {
        ClientDetailTest::SetUp();
        backend->on("GET", QStringLiteral("/api/v1/quickbooks/status"),
                    Answer::json(QJsonObject{{"data", QJsonValue()}}));
    }
    std::unique_ptr<ClientDetailScreen> open(std::optional<AuthCompany> company, int width = 1000) {
        ClientDetailServices services;
        services.company = [company] { return company; };
        auto screen = std::make_unique<ClientDetailScreen>(*container, QStringLiteral("c1"), services);
        screen->resize(width, 800);
        screen->show();
        EXPECT_TRUE(test::waitUntil(
            [&] { return container->read(clientDetailProvider(QStringLiteral("c1"))).hasValue(); }));
        return screen;
    }
};

TEST_F(ClientDetailScreenTest, TheStatusMenuFollowsTheUsersRights) {
    const QStringList always{QString(), QStringLiteral("create_account"), QStringLiteral("create_supplier"),
                             QString()};
    struct Case {
        const char* name;
        std::optional<AuthCompany> company;
        QJsonObject client;
        QStringList extra;
    };
    const std::vector<Case> cases{
        {"signed out", std::nullopt, {}, {}},
        {"no rights", companyWith({}), {}, {}},
        {"edit",
         companyWith({QStringLiteral("crm.edit_clients")}),
         {},
         {QStringLiteral("edit"), QStringLiteral("deactivate"), QStringLiteral("lock")}},
        {"edit, inactive and locked",
         companyWith({QStringLiteral("crm.edit_clients")}),
         QJsonObject{{"is_active", false}, {"is_locked", true}},
         {QStringLiteral("edit"), QStringLiteral("reactivate"), QStringLiteral("unlock")}},
        {"delete only", companyWith({QStringLiteral("crm.delete_clients")}), {}, {QStringLiteral("delete")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container->invalidate(clientDetailProvider(QStringLiteral("c1")));
        answerClient(c.client);
        auto screen = open(c.company);
        EXPECT_TRUE(test::waitUntil([&] { return screen->menuValues() == always + c.extra; }))
            << screen->menuValues().join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(ClientDetailScreenTest, WithoutTheRightLockIsNotRun) {
    answerClient();
    backend->on("POST", QStringLiteral("/api/v1/clients/c1/lock"),
                Answer::json(QJsonObject{{"client", test::record("c1")}}));
    ClientStatusPrompts prompts;
    prompts.reason = [](const QString&) { return std::optional<QString>(QString()); };
    setClientStatusPrompts(prompts);
    auto screen = open(companyWith({}));
    screen->runMenuAction(QStringLiteral("lock"));
    test::waitUntil([] { return false; }, 200);
    EXPECT_TRUE(backend->requestsTo("POST", QStringLiteral("/api/v1/clients/c1/lock")).isEmpty());

    auto allowed = open(companyWith({QStringLiteral("crm.edit_clients")}));
    allowed->runMenuAction(QStringLiteral("lock"));
    ASSERT_TRUE(test::waitUntil(
        [&] { return !backend->requestsTo("POST", QStringLiteral("/api/v1/clients/c1/lock")).isEmpty(); }));
    // An empty reason sends an empty body.
    EXPECT_EQ(backend->requestsTo("POST", QStringLiteral("/api/v1/clients/c1/lock")).first().body.trimmed(),
              QByteArray("{}"));
}

TEST_F(ClientDetailScreenTest, TheLayoutFollowsTheWidth) {
    answerClient(QJsonObject{{"jobs_count", 2}});
    auto screen = open(companyWith({}), 900);
    EXPECT_TRUE(screen->isWide());
    EXPECT_EQ(screen->gridColumns(), 2);
    EXPECT_NE(test::findByName(screen.get(), QStringLiteral("ClientCardGrid")), nullptr);
    EXPECT_NE(test::findByName(screen.get(), QStringLiteral("ClientStatisticsCard")), nullptr);
    screen->resize(899, 800);
    ASSERT_TRUE(test::waitUntil([&] { return !screen->isWide(); }));
    EXPECT_EQ(test::findByName(screen.get(), QStringLiteral("ClientCardGrid")), nullptr);
}

TEST(ClientMasonryTest, ColumnCountByWidth) {
    for (const auto& [width, columns] :
         std::vector<std::pair<int, int>>{{900, 2}, {1219, 2}, {1220, 3}, {1616, 4}, {3000, 4}, {300, 1}}) {
        EXPECT_EQ(ClientMasonryLayout::columnsFor(width), columns) << width;
    }
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Every card reads the same loaded client: the text fields must reach the later cards too.
TEST_F(ClientDetailScreenTest, EveryCardSeesTheClientsTextFields) {
    for (const int width : {1000, 700}) {
        SCOPED_TRACE(width);
        answerClient(QJsonObject{{"email", "ana@mail.test"},
                                 {"portal_enabled", true},
                                 {"address", "1 Oak St"},
                                 {"city", "Austin"},
                                 {"latitude", 30.1},
                                 {"longitude", -97.9}});
        auto screen = open(companyWith({}), width);
        QCoreApplication::processEvents();
        EXPECT_EQ(test::findByName(screen.get(), QStringLiteral("PortalAccessSubtitle")), nullptr);
        const QList<QLabel*> labels = screen->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->isVisible() && label->text().contains(QStringLiteral("1 Oak St"));
        }));
    }
}

}  // namespace
}  // namespace hm
