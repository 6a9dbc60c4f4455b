#include "data/datasources/crm_datasource.h"

#include <gtest/gtest.h>

#include "core/errors/app_exception_kinds.h"
#include "core/log/debug_console.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/models/crm/account.h"
#include "data/models/crm/account_grouping.h"
#include "data/models/crm/account_type_item.h"
#include "data/models/crm/client_storage.h"
#include "data/models/crm/contact.h"
#include "data/models/crm/global_search_result.h"
#include "data/repositories/crm_repository.h"

namespace hm::test {
namespace {

constexpr const char* kClient = R"({"id": "c1", "company_id": "co", "name": "Ann"})";

struct CrmFixture : ClientFixture {
    std::shared_ptr<CrmDataSource> source = std::make_shared<CrmDataSource>(api);
    CrmRepository repository{source};

    void answer(const QByteArray& method, const QString& path, const QByteArray& body, int status = 200) {
        backend.on(method, QStringLiteral("/api/v1") + path, Answer::rawJson(body, status));
    }
};

TEST(CrmDataSourceTest, ClientAndAccountRequests) {
    CrmFixture f;
    const auto& s = f.source;
    ClientFields onlyName;
    onlyName.name = QStringLiteral("Ann");
    ClientFields full = onlyName;
    full.accountId = QStringLiteral("a1");
    full.accountName = QStringLiteral("ignored");
    full.surchargeOverride = QStringLiteral("inherit");
    full.tags = QStringList{"vip"};
    full.avatarUrl = QStringLiteral("http://x/a.png");
    ClientFields newAccount = onlyName;
    newAccount.accountName = QStringLiteral("Acme");
    newAccount.surchargeOverride = QStringLiteral("on");
    ClientFields off = onlyName;
    off.surchargeOverride = QStringLiteral("off");
    off.creditLimit = 1500.5;
    ClientUpdateSwitches clear{true, true, true, true, {}};
    AccountFields account;
    account.name = QStringLiteral("Acme");
    AccountFields managed = account;
    managed.defaultProjectManagerId = QStringLiteral("42");
    managed.creditLimit = 5000;
    AccountFields badManager = account;
    badManager.defaultProjectManagerId = QStringLiteral("u-42");
    badManager.defaultPriceListId = QStringLiteral("pl");
    ContactFields contact;
    contact.firstName = QStringLiteral("Bo");

    // clang-format off
    const std::vector<CallCase> rows = {
        {"getClients defaults", ignoring<QList<Client>>([=] { return s->getClients(); }),
         "GET", "/api/v1/clients", "all=true", ""},
        {"getClients inactive of account", ignoring<QList<Client>>([=] { return s->getClients(std::nullopt, std::nullopt, true, true, QStringLiteral("a 1")); }),
         "GET", "/api/v1/clients", "status=all&account_id=a 1&all=true", ""},
        {"getClients search", ignoring<QList<Client>>([=] { return s->getClients(std::nullopt, QStringLiteral("ann")); }),
         "GET", "/api/v1/clients", "search=ann&per_page=20", ""},
        {"getClients empty search", ignoring<QList<Client>>([=] { return s->getClients(std::nullopt, QString()); }),
         "GET", "/api/v1/clients", "all=true", ""},
        {"getClients one page", ignoring<QList<Client>>([=] { return s->getClients(2, std::nullopt, false); }),
         "GET", "/api/v1/clients", "per_page=2", ""},
        {"getClientsPaginated bare", ignoring<PaginatedClients>([=] { return s->getClientsPaginated(3); }),
         "GET", "/api/v1/clients", "per_page=50&page=3", ""},
        {"getClientsPaginated filters", ignoring<PaginatedClients>([=] { return s->getClientsPaginated(1, QStringLiteral("x"), QString(), QStringLiteral("dealer"), QString(), QStringList{"vip", "north"}); }),
         "GET", "/api/v1/clients", "per_page=50&page=1&status=&search=x&type=dealer&tags=vip,north", ""},
        {"getClientsPaginated empty tags", ignoring<PaginatedClients>([=] { return s->getClientsPaginated(1, std::nullopt, std::nullopt, std::nullopt, std::nullopt, QStringList{}); }),
         "GET", "/api/v1/clients", "per_page=50&page=1", ""},
        {"getClientFilterOptions", ignoring<ClientFilterOptions>([=] { return s->getClientFilterOptions(); }),
         "GET", "/api/v1/clients/filter-options", "", ""},
        {"getClient encodes id", ignoring<Client>([=] { return s->getClient(QStringLiteral("7 x")); }),
         "GET", "/api/v1/clients/7 x", "", ""},
        {"createClient name only", ignoring<Client>([=] { return s->createClient(onlyName); }),
         "POST", "/api/v1/clients", "", R"({"name": "Ann"})"},
        {"createClient account wins over name", ignoring<Client>([=] { return s->createClient(full, true); }),
         "POST", "/api/v1/clients", "", R"({"name": "Ann", "account_id": "a1", "tags": ["vip"], "surcharge_override": null, "avatar_url": "http://x/a.png", "create_account": true})"},
        {"createClient new account, surcharge on", ignoring<Client>([=] { return s->createClient(newAccount); }),
         "POST", "/api/v1/clients", "", R"({"name": "Ann", "account_name": "Acme", "surcharge_override": true})"},
        {"createClient surcharge off", ignoring<Client>([=] { return s->createClient(off); }),
         "POST", "/api/v1/clients", "", R"({"name": "Ann", "surcharge_override": false, "credit_limit": 1500.5})"},
        {"updateClient plain", ignoring<Client>([=] { return s->updateClient(QStringLiteral("c1"), newAccount); }),
         "PUT", "/api/v1/clients/c1", "", R"({"name": "Ann", "dealer_type": null, "dealer_type_custom": null, "account_name": "Acme", "surcharge_override": true})"},
        {"updateClient clears", ignoring<Client>([=] { return s->updateClient(QStringLiteral("c1"), newAccount, clear); }),
         "PUT", "/api/v1/clients/c1", "", R"({"name": "Ann", "default_pricing_tier_id": null, "dealer_type": null, "dealer_type_custom": null, "account_id": null, "locale": null, "surcharge_override": true, "avatar": null})"},
        {"patchClient", ignoring<Client>([=] { return s->patchClient(Json{{"notes", "hi"}}, QStringLiteral("c1")); }),
         "PUT", "/api/v1/clients/c1", "", R"({"notes": "hi"})"},
        {"deleteClient detach", ignoring<void>([=] { return s->deleteClient(QStringLiteral("c1"), true); }),
         "DELETE", "/api/v1/clients/c1", "detach_projects=1", ""},
        {"deleteClient", ignoring<void>([=] { return s->deleteClient(QStringLiteral("c1")); }),
         "DELETE", "/api/v1/clients/c1", "", ""},
        {"lockClient no reason", ignoring<Client>([=] { return s->lockClient(QStringLiteral("c1")); }),
         "POST", "/api/v1/clients/c1/lock", "", "{}"},
        {"unlockClient", ignoring<Client>([=] { return s->unlockClient(QStringLiteral("c1")); }),
         "POST", "/api/v1/clients/c1/unlock", "", ""},
        {"deactivateClient", ignoring<Client>([=] { return s->deactivateClient(QStringLiteral("c1"), QStringLiteral("moved")); }),
         "POST", "/api/v1/clients/c1/deactivate", "", R"({"reason": "moved"})"},
        {"reactivateClient", ignoring<Client>([=] { return s->reactivateClient(QStringLiteral("c1")); }),
         "POST", "/api/v1/clients/c1/reactivate", "", ""},
        {"setCreditLimit", ignoring<Client>([=] { return s->setCreditLimit(QStringLiteral("c1"), 900, QStringLiteral("ok")); }),
         "POST", "/api/v1/clients/c1/credit-limit", "", R"({"credit_limit": 900.0, "notes": "ok"})"},
        {"removeCreditLimit", ignoring<Client>([=] { return s->removeCreditLimit(QStringLiteral("c1")); }),
         "DELETE", "/api/v1/clients/c1/credit-limit", "", ""},
        {"togglePoRequired", ignoring<Client>([=] { return s->togglePoRequired(QStringLiteral("c1"), true); }),
         "POST", "/api/v1/clients/c1/po-required", "", R"({"po_required": true})"},
        {"setPortalAccess", ignoring<Client>([=] { return s->setPortalAccess(QStringLiteral("c1"), false); }),
         "POST", "/api/v1/clients/c1/portal-access", "", R"({"enabled": false})"},
        {"generateMagicLink", ignoring<Json>([=] { return s->generateMagicLink(QStringLiteral("c1")); }),
         "POST", "/api/v1/clients/c1/generate-magic-link", "", ""},
        {"sendMagicLinkEmail", ignoring<Json>([=] { return s->sendMagicLinkEmail(QStringLiteral("c1")); }),
         "POST", "/api/v1/clients/c1/send-magic-link-email", "", ""},
        {"getClientStorage", ignoring<ClientStorage>([=] { return s->getClientStorage(QStringLiteral("c1")); }),
         "GET", "/api/v1/clients/c1/storage", "", ""},
        {"getClientFiles", ignoring<ClientFilesResponse>([=] { return s->getClientFiles(QStringLiteral("c1")); }),
         "GET", "/api/v1/clients/c1/files", "", ""},
        {"globalSearch", ignoring<GlobalSearchResult>([=] { return s->globalSearch(QStringLiteral("a b"), 5); }),
         "GET", "/api/v1/global-search", "q=a b&limit=5", ""},
        {"getAccounts", ignoring<QList<Account>>([=] { return s->getAccounts(); }),
         "GET", "/api/v1/accounts", "all=true", ""},
        {"getAccount", ignoring<Account>([=] { return s->getAccount(QStringLiteral("a1")); }),
         "GET", "/api/v1/accounts/a1", "", ""},
        {"createAccount name only", ignoring<Account>([=] { return s->createAccount(account); }),
         "POST", "/api/v1/accounts", "", R"({"name": "Acme", "fax": null, "po_required": false, "tax_exempt": false, "default_tax_rate_id": null, "discount_percentage": null, "payment_terms": null, "lock_price_list": false, "default_project_manager_id": null, "credit_limit_enabled": false, "default_commission_enabled": false})"},
        {"createAccount manager number, client", ignoring<Account>([=] { return s->createAccount(managed, true); }),
         "POST", "/api/v1/accounts", "", R"({"name": "Acme", "fax": null, "po_required": false, "tax_exempt": false, "default_tax_rate_id": null, "discount_percentage": null, "payment_terms": null, "lock_price_list": false, "default_project_manager_id": 42, "credit_limit_enabled": false, "credit_limit": 5000.0, "create_client": true, "default_commission_enabled": false})"},
        {"updateAccount clears", ignoring<Account>([=] { return s->updateAccount(QStringLiteral("a1"), account, {true, true, true, true}); }),
         "PUT", "/api/v1/accounts/a1", "", R"({"name": "Acme", "locale": null, "fax": null, "avatar_url": null, "po_required": false, "tax_exempt": false, "default_tax_rate_id": null, "discount_percentage": null, "payment_terms": null, "default_price_list_id": null, "lock_price_list": false, "default_project_manager_id": null, "credit_limit_enabled": false, "credit_limit": null, "default_commission_enabled": false})"},
        {"updateAccount values win over clears", ignoring<Account>([=] { return s->updateAccount(QStringLiteral("a1"), badManager, {false, true, false, false}); }),
         "PUT", "/api/v1/accounts/a1", "", R"({"name": "Acme", "fax": null, "po_required": false, "tax_exempt": false, "default_tax_rate_id": null, "discount_percentage": null, "payment_terms": null, "default_price_list_id": "pl", "lock_price_list": false, "default_project_manager_id": null, "credit_limit_enabled": false, "default_commission_enabled": false})"},
        {"deleteAccount", ignoring<void>([=] { return s->deleteAccount(QStringLiteral("a1")); }),
         "DELETE", "/api/v1/accounts/a1", "", ""},
        {"getAccountTypes", ignoring<QList<AccountTypeItem>>([=] { return s->getAccountTypes(); }),
         "GET", "/api/v1/account-types", "", ""},
        {"createAccountType", ignoring<AccountTypeItem>([=] { return s->createAccountType(QStringLiteral("Builder")); }),
         "POST", "/api/v1/account-types", "", R"({"name": "Builder"})"},
        {"updateAccountType active only", ignoring<AccountTypeItem>([=] { return s->updateAccountType(QStringLiteral("t1"), std::nullopt, false); }),
         "PUT", "/api/v1/account-types/t1", "", R"({"is_active": false})"},
        {"deleteAccountType", ignoring<void>([=] { return s->deleteAccountType(QStringLiteral("t1")); }),
         "DELETE", "/api/v1/account-types/t1", "", ""},
        {"getAccountContacts", ignoring<QList<Contact>>([=] { return s->getAccountContacts(QStringLiteral("a1")); }),
         "GET", "/api/v1/accounts/a1/contacts", "", ""},
        {"createAccountContact", ignoring<Contact>([=] { return s->createAccountContact(QStringLiteral("a1"), contact); }),
         "POST", "/api/v1/accounts/a1/contacts", "", R"({"first_name": "Bo", "receive_quotes": false, "receive_invoices": false})"},
        {"updateAccountContact", ignoring<Contact>([=] { return s->updateAccountContact(QStringLiteral("a1"), QStringLiteral("p1"), contact); }),
         "PUT", "/api/v1/accounts/a1/contacts/p1", "", R"({"first_name": "Bo", "receive_quotes": false, "receive_invoices": false})"},
        {"deleteAccountContact", ignoring<void>([=] { return s->deleteAccountContact(QStringLiteral("a1"), QStringLiteral("p1")); }),
         "DELETE", "/api/v1/accounts/a1/contacts/p1", "", ""},
        {"getAccountGroupingSuggestions", ignoring<AccountGroupingResult>([=] { return s->getAccountGroupingSuggestions(); }),
         "GET", "/api/v1/accounts/grouping-suggestions", "", ""},
        {"groupClientsIntoAccount", ignoring<qint64>([=] { return s->groupClientsIntoAccount({"c1", "c2"}, std::nullopt, QStringLiteral("Acme"), QStringLiteral("builder")); }),
         "POST", "/api/v1/accounts/group-clients", "", R"({"client_ids": ["c1", "c2"], "name": "Acme", "type": "builder"})"},
    };
    // clang-format on
    expectRequests(f, rows, kClient);
}

TEST(CrmDataSourceTest, ClientEnvelopesAndPages) {
    CrmFixture f;
    // "client", else "data", else the whole body; text figures are cleaned.
    struct Row {
        const char* body;
        const char* name;
        std::optional<double> creditLimit;
    };
    const Row rows[] = {
        {R"({"client": {"id": "1", "company_id": "c", "name": "Keyed"}, "data": {"id": "2"}})", "Keyed", {}},
        {R"({"data": {"id": "1", "company_id": "c", "name": "Data", "credit_limit": "1500.50"}})", "Data",
         1500.5},
        {R"({"client": null, "data": null, "id": "1", "company_id": "c", "name": "Body"})", "Body", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        f.answer("GET", QStringLiteral("/clients/1"), row.body);
        const auto got = runTask(f.repository.getClient(QStringLiteral("1")));
        ASSERT_TRUE(got.value) << got.failureText();
        EXPECT_EQ(got.value->name, QString::fromUtf8(row.name));
        EXPECT_EQ(got.value->creditLimit, row.creditLimit);
    }

    // A record that does not read is logged in development builds and rethrown unchanged.
    QStringList lines;
    const auto previous = DebugConsole::setSink([&](const QString& line) {
        if (line.startsWith(QStringLiteral("[CLIENT"))) lines.append(line);
    });
    f.answer("GET", QStringLiteral("/clients/1"), R"({"data": {"id": "1"}})");
    const auto broken = runTask(f.source->getClient(QStringLiteral("1")));
    DebugConsole::setSink(previous);
    EXPECT_TRUE(broken.failedWith<JsonReadError>()) << broken.failureText();
#ifndef NDEBUG
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[CLIENT PARSE ERROR] ")));
    EXPECT_EQ(lines[1], QStringLiteral(R"([CLIENT RAW JSON] {"id":"1"})"));
#endif

    f.answer("GET", QStringLiteral("/clients"), QByteArray("{\"data\": [") + kClient + "," + kClient + "]}");
    auto page = runTask(f.source->getClientsPaginated(2));
    ASSERT_TRUE(page.value) << page.failureText();
    EXPECT_EQ(page.value->data.size(), 2);
    EXPECT_EQ(page.value->page, 2);
    EXPECT_EQ(page.value->lastPage, 1);
    EXPECT_EQ(page.value->total, 2);

    f.answer("GET", QStringLiteral("/clients"), R"({"data": [], "meta": {"last_page": 4, "total": 180}})");
    page = runTask(f.source->getClientsPaginated(1));
    ASSERT_TRUE(page.value) << page.failureText();
    EXPECT_TRUE(page.value->data.isEmpty());
    EXPECT_EQ(page.value->lastPage, 4);
    EXPECT_EQ(page.value->total, 180);

    f.answer("GET", QStringLiteral("/clients"), R"({"data": [{"id": "1"}, 5]})");
    EXPECT_TRUE(runTask(f.source->getClients()).failedWith<JsonReadError>());
    f.answer("GET", QStringLiteral("/clients"), R"({"data": null})");
    const auto none = runTask(f.source->getClients());
    ASSERT_TRUE(none.value);
    EXPECT_TRUE(none.value->isEmpty());

    f.answer(
        "POST", QStringLiteral("/clients"),
        R"({"message": "The given data was invalid.", "errors": {"email": ["Taken"], "name": ["Required"]}})",
        422);
    ClientFields fields;
    const auto invalid = runTask(f.source->createClient(fields));
    ASSERT_TRUE(invalid.failedWith<ValidationException>()) << invalid.failureText();
    try {
        std::rethrow_exception(invalid.failure);
    } catch (const ValidationException& e) {
        EXPECT_EQ(e.errors()->begin().key(), "email");  // answer order kept
    }
}

TEST(CrmDataSourceTest, SmallAnswers) {
    CrmFixture f;
    f.answer("GET", QStringLiteral("/clients/filter-options"),
             R"({"data": {"tags": ["a", 2], "sources": null}})");
    const auto options = runTask(f.source->getClientFilterOptions());
    ASSERT_TRUE(options.value) << options.failureText();
    EXPECT_EQ(options.value->tags, (QStringList{"a", "2"}));
    EXPECT_TRUE(options.value->sources.isEmpty());

    f.answer("POST", QStringLiteral("/clients/1/generate-magic-link"),
             R"({"data": {"url": "https://p/x", "expires_at": "2026-01-01", "extra": 1}})");
    const auto link = runTask(f.source->generateMagicLink(QStringLiteral("1")));
    ASSERT_TRUE(link.value) << link.failureText();
    EXPECT_EQ(*link.value, Json::parse(R"({"url": "https://p/x", "expires_at": "2026-01-01"})"));
    f.answer("POST", QStringLiteral("/clients/1/generate-magic-link"), R"({"url": "https://p/x"})");
    EXPECT_TRUE(runTask(f.source->generateMagicLink(QStringLiteral("1"))).failedWith<JsonReadError>());

    f.answer("POST", QStringLiteral("/clients/1/send-magic-link-email"), R"({"success": true})");
    const auto sent = runTask(f.source->sendMagicLinkEmail(QStringLiteral("1")));
    ASSERT_TRUE(sent.value) << sent.failureText();
    EXPECT_EQ(*sent.value, Json::parse(R"({"success": true, "message": ""})"));
    f.answer("POST", QStringLiteral("/clients/1/send-magic-link-email"), R"({"message": "sent"})");
    EXPECT_TRUE(runTask(f.source->sendMagicLinkEmail(QStringLiteral("1"))).failedWith<JsonReadError>());

    // Search: only a "success": true answer counts; an inner "data" map gets the outer "meta".
    f.answer(
        "GET", QStringLiteral("/global-search"),
        R"({"success": true, "data": {"data": {"clients": [{"id": "1", "type": "client", "title": "Ann"}]},
                 "meta": {"total": 3, "query": "an", "counts": {}}}})");
    const auto found = runTask(f.source->globalSearch(QStringLiteral("an"), 5));
    ASSERT_TRUE(found.value) << found.failureText();
    ASSERT_EQ(found.value->clients.size(), 1u);
    ASSERT_TRUE(found.value->meta);
    f.answer("GET", QStringLiteral("/global-search"), R"({"data": {"clients": [{"id": "1"}]}})");
    const auto unsure = runTask(f.source->globalSearch(QStringLiteral("an"), 5));
    ASSERT_TRUE(unsure.value) << unsure.failureText();
    EXPECT_TRUE(unsure.value->isEmpty());
    EXPECT_FALSE(unsure.value->meta);

    // Grouping: "linked", else the number of ids sent.
    f.answer("POST", QStringLiteral("/accounts/group-clients"), R"({"data": {"linked": 2}})");
    EXPECT_EQ(runTask(f.source->groupClientsIntoAccount({"a", "b", "c"})).value, 2);
    f.answer("POST", QStringLiteral("/accounts/group-clients"), R"({"success": true})");
    EXPECT_EQ(runTask(f.source->groupClientsIntoAccount({"a", "b", "c"})).value, 3);

    // Contacts of an account: under "contacts" at the top or inside "data".
    for (const char* body :
         {R"({"contacts": [{"id": "p", "company_id": "c", "first_name": "Bo"}]})",
          R"({"data": {"contacts": [{"id": "p", "company_id": "c", "first_name": "Bo"}]}})"}) {
        f.answer("GET", QStringLiteral("/accounts/a/contacts"), body);
        const auto contacts = runTask(f.source->getAccountContacts(QStringLiteral("a")));
        ASSERT_TRUE(contacts.value) << contacts.failureText();
        ASSERT_EQ(contacts.value->size(), 1);
        EXPECT_EQ(contacts.value->at(0).firstName, QStringLiteral("Bo"));
    }

    f.answer("POST", QStringLiteral("/account-types"), R"({"id": "t", "slug": "b", "name": "B"})");
    EXPECT_TRUE(runTask(f.source->createAccountType(QStringLiteral("B"))).failedWith<JsonReadError>());
}

}  // namespace
}  // namespace hm::test
