#include "data/state/crm/crm_state_fixture.h"

#include <QJsonDocument>

#include "core/errors/app_exception.h"
#include "data/state/suppliers/suppliers_manager.h"
#include "data/state/suppliers/suppliers_state.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject supplierJson(const QString& id, const QString& name) {
    return QJsonObject{{"id", id}, {"name", name}};
}

QJsonObject supplierList(const QStringList& names) {
    QJsonArray rows;
    for (const QString& name : names) rows.append(supplierJson(name.toLower(), name));
    return QJsonObject{{"data", rows}};
}

using SuppliersStateTest = test::CrmStateTest;

TEST_F(SuppliersStateTest, EachSearchIsItsOwnListAndTheFamilyReloadsTogether) {
    backend->on("GET", "/api/v1/suppliers", [](const test::RecordedRequest& request) {
        const QString search = request.queryValue("filter[name]");
        return Answer::json(
            supplierList(search.isEmpty() ? QStringList{"Acme", "Birch"} : QStringList{search}));
    });
    const auto all = suppliersListProvider({});
    const auto stone = suppliersListProvider({QStringLiteral("Stone")});
    EXPECT_EQ(all, suppliersListProvider({std::nullopt}));
    EXPECT_NE(all, stone);
    EXPECT_EQ(all.core()->name(), "suppliersListProvider(search: none)");
    EXPECT_EQ(settled(all).value().size(), 2);
    EXPECT_EQ(settled(stone).value().front().name, "Stone");
    EXPECT_FALSE(backend->requestsTo("GET", "/api/v1/suppliers").first().hasQuery("filter[name]"));

    container->invalidate(stone);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/suppliers") == 3; }));
    QTest::qWait(20);
    EXPECT_EQ(requestCount("GET", "/api/v1/suppliers"), 3);

    invalidateSuppliersLists(*container);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/suppliers") == 5; }));
}

TEST_F(SuppliersStateTest, ContactsAreReadWithOrWithoutADataEnvelope) {
    const struct {
        const char* name;
        QJsonObject answer;
        int count;
    } cases[] = {
        {"enveloped",
         QJsonObject{{"data", QJsonObject{{"contacts", QJsonArray{QJsonObject{{"id", "p1"},
                                                                              {"company_id", "co1"},
                                                                              {"first_name", "Ann"}}}}}}},
         1},
        {"top level",
         QJsonObject{{"contacts",
                      QJsonArray{QJsonObject{{"id", "p1"}, {"company_id", "co1"}, {"first_name", "Ann"}},
                                 QJsonObject{{"id", "p2"}, {"company_id", "co1"}, {"first_name", "Bo"}}}}},
         2},
        {"no list", QJsonObject{{"data", QJsonObject{}}}, 0},
    };
    int index = 0;
    for (const auto& c : cases) {
        const QString id = QStringLiteral("s%1").arg(index++);
        backend->on("GET", "/api/v1/suppliers/" + id + "/contacts", Answer::json(c.answer));
        const auto contacts = settled(supplierContactsProvider(id));
        ASSERT_TRUE(contacts.hasValue()) << c.name;
        EXPECT_EQ(contacts.value().size(), c.count) << c.name;
    }
}

TEST_F(SuppliersStateTest, WritesReloadTheListsAndAnUpdateAlsoThatSupplier) {
    backend->on("GET", "/api/v1/suppliers", Answer::json(supplierList({"Acme"})));
    backend->on("GET", "/api/v1/suppliers/:id",
                Answer::json(QJsonObject{{"data", supplierJson("s1", "Acme")}}));
    backend->on("POST", "/api/v1/suppliers", Answer::json(QJsonObject{{"data", supplierJson("s9", "New")}}));
    backend->on("PUT", "/api/v1/suppliers/:id",
                Answer::json(QJsonObject{{"data", supplierJson("s1", "Acme 2")}}));
    backend->on("DELETE", "/api/v1/suppliers/:id", Answer::empty());
    settled(suppliersListProvider({}));
    settled(supplierProvider("s1"));
    keep(suppliersManagerProvider);
    auto manager = container->notifier(suppliersManagerProvider);

    CreateSupplierRequest create;
    create.name = QStringLiteral("New");
    const auto created = test::runTask(manager->createSupplier(create, QStringLiteral("m7"))).value;
    ASSERT_TRUE(created && *created);
    EXPECT_EQ(QJsonDocument::fromJson(lastTo("POST", "/api/v1/suppliers").body).object().value("material_id"),
              "m7");
    EXPECT_EQ(container->read(suppliersManagerProvider)->id, "s9");
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/suppliers") == 2; }));
    EXPECT_EQ(requestCount("GET", "/api/v1/suppliers/s1"), 1);

    UpdateSupplierRequest update;
    update.name = QStringLiteral("Acme 2");
    ASSERT_TRUE(test::runTask(manager->updateSupplier("s1", update)).value->has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return requestCount("GET", "/api/v1/suppliers") == 3 &&
               requestCount("GET", "/api/v1/suppliers/s1") == 2;
    }));

    EXPECT_TRUE(*test::runTask(manager->deleteSupplier("s1")).value);
    EXPECT_FALSE(container->read(suppliersManagerProvider).has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/suppliers") == 4; }));
    QTest::qWait(20);
    EXPECT_EQ(requestCount("GET", "/api/v1/suppliers/s1"), 2);
}

TEST_F(SuppliersStateTest, AFailureIsKeptUntilTheNextActionAndNothingReloads) {
    backend->on("GET", "/api/v1/suppliers", Answer::json(supplierList({"Acme"})));
    backend->on("POST", "/api/v1/suppliers", Answer::error(422, "Name taken"));
    backend->on("DELETE", "/api/v1/suppliers/:id", Answer::empty());
    settled(suppliersListProvider({}));
    keep(suppliersManagerProvider);
    auto manager = container->notifier(suppliersManagerProvider);

    CreateSupplierRequest create;
    create.name = QStringLiteral("Acme");
    const auto failed = test::runTask(manager->createSupplier(create)).value;
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->has_value());
    ASSERT_TRUE(manager->lastError());
    EXPECT_EQ(friendlyErrorMessage(manager->lastError()), "Name taken");
    QTest::qWait(20);
    EXPECT_EQ(requestCount("GET", "/api/v1/suppliers"), 1);

    EXPECT_TRUE(*test::runTask(manager->deleteSupplier("s1")).value);
    EXPECT_FALSE(manager->lastError());
}

TEST_F(SuppliersStateTest, AManagerClosedMidRequestStillAnswersButTouchesNothing) {
    backend->on("GET", "/api/v1/suppliers", Answer::json(supplierList({"Acme"})));
    backend->on("PUT", "/api/v1/suppliers/:id",
                Answer::json(QJsonObject{{"data", supplierJson("s1", "Late")}}).withDelay(150));
    auto scope = std::make_unique<state::ProviderContainer>();
    state::ProviderSubscription list = scope->listen(suppliersListProvider({}), [](const auto&) {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/suppliers") >= 1; }, 5000));
    QTest::qWait(20);
    const int loads = requestCount("GET", "/api/v1/suppliers");
    auto manager = scope->notifier(suppliersManagerProvider);
    UpdateSupplierRequest update;
    update.name = QStringLiteral("Late");
    auto pending = manager->updateSupplier("s1", update);
    QTest::qWait(40);
    list.close();
    scope->dispose();  // the screen and its holders go while the answer is on its way
    const auto updated = test::runTask(std::move(pending)).value;
    ASSERT_TRUE(updated && updated->has_value());
    EXPECT_EQ((*updated)->name, "Late");
    EXPECT_FALSE(manager->lastError());
    QTest::qWait(30);
    EXPECT_EQ(requestCount("GET", "/api/v1/suppliers"), loads);
}

}  // namespace
}  // namespace hm
