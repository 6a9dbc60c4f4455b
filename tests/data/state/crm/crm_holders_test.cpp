#include "crm_state_fixture.h"

#include "core/log/debug_console.h"
#include "data/json/json.h"
#include "data/state/crm/account_contacts_state.h"
#include "data/state/crm/account_types_state.h"
#include "data/state/crm/accounts_state.h"
#include "data/state/crm/client_contacts_state.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/pricing_settings_state.h"
#include "data/state/crm/project_types_state.h"
#include "record_ids.h"

namespace hm {
namespace {

using test::idsOf;

using test::Answer;
using test::RecordedRequest;

Answer rows(const QStringList& ids) {
    return Answer::json(QJsonObject{{"data", test::idRecords(ids)}});
}

Answer contacts(const QStringList& ids) {
    return Answer::json(QJsonObject{{"data", QJsonObject{{"contacts", test::idRecords(ids)}}}});
}

using CrmHoldersTest = test::CrmStateTest;

TEST_F(CrmHoldersTest, AccountDeleteIsOptimisticAndDropsThePickersCopyOnlyOnSuccess) {
    backend->on("GET", "/api/v1/accounts", rows({"a1", "a2"}));
    settled(accountsProvider);
    settled(accountsListProvider);
    auto accounts = container->notifier(accountsProvider);
    const struct {
        const char* what;
        Answer answer;
        bool ok;
        QStringList after;
        int listLoads;
    } cases[] = {
        {"refused", Answer::error(409, QStringLiteral("Has clients")), false, {"a1", "a2"}, 2},
        {"deleted", Answer::empty(), true, {"a2"}, 3},
    };
    for (const auto& c : cases) {
        backend->on("DELETE", "/api/v1/accounts/:id", Answer(c.answer).withDelay(100));
        auto task = accounts->deleteAccount(QStringLiteral("a1"));
        EXPECT_EQ(idsOf(container->read(accountsProvider).value()), QStringList{"a2"}) << c.what;
        EXPECT_EQ(test::runTask(std::move(task)).value, c.ok) << c.what;
        EXPECT_EQ(idsOf(container->read(accountsProvider).value()), c.after) << c.what;
        settled(accountsListProvider);
        // One load each for the list and the pickers' copy, then the copy again after the delete.
        EXPECT_EQ(requestCount("GET", "/api/v1/accounts"), c.listLoads) << c.what;
    }
}

TEST_F(CrmHoldersTest, AccountClientsAskEveryLinkedClientOrTheFirstFiftyMatches) {
    backend->on("GET", "/api/v1/clients", rows({"c1"}));
    const struct {
        QString search;
        QString query;
    } cases[] = {
        {QString(), "status=all&account_id=a1&all=true"},
        {QStringLiteral("ana"), "status=all&account_id=a1&search=ana&per_page=50"},
    };
    for (const auto& c : cases) {
        settled(accountClientsProvider(AccountClientsKey{QStringLiteral("a1"), c.search}));
        EXPECT_EQ(test::decodedQuery(backend->requestsTo("GET", "/api/v1/clients").last()), c.query)
            << c.search.toStdString();
    }
}

TEST_F(CrmHoldersTest, AccountTypeWritesReloadTheTypes) {
    backend->on("GET", "/api/v1/account-types", rows({"t1"}));
    backend->on("PUT", "/api/v1/account-types/:id", Answer::json(QJsonObject{{"data", test::record("t1")}}));
    settled(accountTypesProvider);
    test::taskFailure(container->notifier(accountTypesProvider)->toggleActive(QStringLiteral("t1"), false));
    EXPECT_EQ(lastTo("PUT", "/api/v1/account-types/:id").body, QByteArray(R"({"is_active":false})"));
    settled(accountTypesProvider);
    EXPECT_EQ(requestCount("GET", "/api/v1/account-types"), 2);
}

TEST_F(CrmHoldersTest, ContactWritesReloadFromTheBackendAndRefusalsKeepTheList) {
    backend->on("GET", "/api/v1/clients/:id/contacts", contacts({"k1", "k2"}));
    backend->on("POST", "/api/v1/clients/:id/contacts/:contact/set-primary",
                Answer::json(QJsonObject{{"data", test::record("k2")}}));
    backend->on("DELETE", "/api/v1/clients/:id/contacts/:contact", Answer::error(403, QStringLiteral("No")));
    const auto clientContacts = clientContactsCrudProvider(QStringLiteral("c1"));
    settled(clientContacts);
    keep(clientContacts);  // a second screen on the same client shares the holder
    EXPECT_EQ(requestCount("GET", "/api/v1/clients/:id/contacts"), 1);

    auto notifier = container->notifier(clientContacts);
    EXPECT_EQ(test::runTask(notifier->setPrimary(QStringLiteral("k2"))).value, true);
    settled(clientContacts);
    EXPECT_EQ(requestCount("GET", "/api/v1/clients/:id/contacts"), 2);

    const QStringList lines = loggedLines(QStringLiteral("Error deleting client contact: "), [&] {
        EXPECT_EQ(test::runTask(notifier->deleteContact(QStringLiteral("k1"))).value, false);
    });
    EXPECT_EQ(idsOf(settled(clientContacts).value()), (QStringList{"k1", "k2"}));
    EXPECT_EQ(requestCount("GET", "/api/v1/clients/:id/contacts"), 2);
    EXPECT_EQ(lines.size(), 1);
}

TEST_F(CrmHoldersTest, AnAccountContactWithOnlyAFirstNameSendsTheFlagsAndNothingElse) {
    backend->on("GET", "/api/v1/accounts/:id/contacts", contacts({}));
    backend->on("POST", "/api/v1/accounts/:id/contacts",
                Answer::json(QJsonObject{{"contact", test::record("k9")}}));
    const auto accountContacts = accountContactsProvider(QStringLiteral("a1"));
    settled(accountContacts);
    ContactFields fields;
    fields.firstName = QStringLiteral("Ana");
    const auto created = test::runTask(container->notifier(accountContacts)->createContact(fields));
    ASSERT_TRUE(created.value) << created.failureText();
    const QJsonObject body =
        backend->requestsTo("POST", "/api/v1/accounts/:id/contacts").last().json().object();
    EXPECT_EQ(body.keys(), (QStringList{"first_name", "receive_invoices", "receive_quotes"}));
    settled(accountContacts);
    EXPECT_EQ(requestCount("GET", "/api/v1/accounts/:id/contacts"), 2);
}

TEST_F(CrmHoldersTest, ProjectTypesSendOnlyGivenValuesAndAFailedReorderIsFalse) {
    backend->on("GET", "/api/v1/project-types", rows({"t1"}));
    backend->on("POST", "/api/v1/project-types", Answer::json(QJsonObject{{"data", test::record("t2")}}));
    backend->on("POST", "/api/v1/project-types/reorder", Answer::error(500, QStringLiteral("down")));
    settled(projectTypesProvider);
    auto types = container->notifier(projectTypesProvider);
    const auto created = test::runTask(types->createProjectType(QStringLiteral("Kitchen")));
    ASSERT_TRUE(created.value) << created.failureText();
    EXPECT_EQ(created.value->id, QStringLiteral("t2"));
    EXPECT_EQ(backend->requestsTo("POST", "/api/v1/project-types").last().body,
              QByteArray(R"({"name":"Kitchen"})"));
    EXPECT_EQ(requestCount("GET", "/api/v1/project-types"), 2);
    const auto reordered =
        test::runTask(types->reorderProjectTypes({QStringLiteral("t2"), QStringLiteral("t1")}));
    EXPECT_FALSE(reordered.failure);
    EXPECT_EQ(reordered.value, false);
}

TEST_F(CrmHoldersTest, PricingSettingsAreNoneWithoutCompanyOrOnFailureAndSavesShowTheAnswer) {
    backend->on("GET", "/api/v1/companies/:id/pricing/settings", Answer::error(500, QStringLiteral("down")));
    backend->on("PUT", "/api/v1/companies/:id/pricing/settings",
                Answer::json(QJsonObject{
                    {"data", test::record("ps1", {{"currency", "EUR"}, {"quote_expiration_days", 45}})}}));
    auto failed = state::AsyncValue<std::optional<PricingSettings>>::loading();
    const QStringList lines = loggedLines(QStringLiteral("Error fetching pricing settings: "),
                                          [&] { failed = settled(pricingSettingsProvider); });
    ASSERT_TRUE(failed.hasValue());
    EXPECT_EQ(failed.value(), std::nullopt);
    EXPECT_EQ(lines.size(), 1);

    auto pricing = container->notifier(pricingSettingsProvider);
    EXPECT_EQ(test::runTask(pricing->updateSettings(Json{{"currency", "EUR"}})).value, true);
    EXPECT_EQ(lastTo("PUT", "/api/v1/companies/:id/pricing/settings").path,
              QStringLiteral("/api/v1/companies/co1/pricing/settings"));
    EXPECT_EQ(lastTo("PUT", "/api/v1/companies/:id/pricing/settings").body,
              QByteArray(R"({"currency":"EUR"})"));
    ASSERT_TRUE(container->read(pricingSettingsProvider).value().has_value());
    EXPECT_EQ(container->read(pricingSettingsProvider).value()->quoteExpirationDays, 45);

    switchCompany(QString());
    EXPECT_EQ(settled(pricingSettingsProvider).value(), std::nullopt);
    const int requests = int(backend->requests().size());
    EXPECT_EQ(test::runTask(pricing->updateSettings(Json{{"currency", "USD"}})).value, false);
    EXPECT_EQ(int(backend->requests().size()), requests);
}

TEST_F(CrmHoldersTest, ClientLookupsShareOneLoadPerKeyAndSearchFollowsTheWholeList) {
    backend->on("GET", "/api/v1/clients/:id", Answer::json(QJsonObject{{"data", test::record("c1")}}));
    backend->on("GET", "/api/v1/clients", rows({"c1"}));
    settled(clientDetailProvider(QStringLiteral("c1")));
    keep(clientDetailProvider(QStringLiteral("c1")));
    EXPECT_EQ(requestCount("GET", "/api/v1/clients/:id"), 1);

    // A search with no text asks the first 20 clients only.
    const auto searches = [&] {
        int count = 0;
        for (const auto& request : backend->requestsTo("GET", "/api/v1/clients"))
            if (test::decodedQuery(request) == u"per_page=20") ++count;
        return count;
    };
    settled(clientsSearchProvider(QString()));
    settled(clientsProvider);
    settled(clientsSearchProvider(QString()));
    const int before = searches();
    EXPECT_GE(before, 1);
    test::taskFailure(container->notifier(clientsProvider)->refresh());
    EXPECT_TRUE(QTest::qWaitFor([&] { return searches() > before; }));
}

// Every company-bound holder loads again for the new company; nothing of the previous one stays.
TEST_F(CrmHoldersTest, ACompanySwitchReloadsEveryCompanyHolder) {
    backend->on("GET", "/api/v1/accounts", rows({"a1"}));
    backend->on("GET", "/api/v1/account-types", rows({"t1"}));
    backend->on("GET", "/api/v1/project-types", rows({"t1"}));
    backend->on("GET", "/api/v1/clients", rows({"c1"}));
    backend->on("GET", "/api/v1/clients/filter-options", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
    settled(accountsProvider);
    settled(accountsListProvider);
    settled(accountTypesProvider);
    settled(projectTypesProvider);
    settled(clientsProvider);
    settled(clientFilterOptionsProvider);
    const int before = int(backend->requests().size());
    switchCompany(QStringLiteral("co2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return int(backend->requests().size()) == before + 6; }));
    const QStringList paths{"/api/v1/accounts", "/api/v1/account-types", "/api/v1/project-types",
                            "/api/v1/clients", "/api/v1/clients/filter-options"};
    for (const QString& path : paths) EXPECT_GE(requestCount("GET", path), 2) << path.toStdString();
    EXPECT_EQ(requestCount("GET", "/api/v1/accounts"), 4);
}

}  // namespace
}  // namespace hm
