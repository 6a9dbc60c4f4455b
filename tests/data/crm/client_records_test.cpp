#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/crm/account.h"
#include "data/models/crm/account_grouping.h"
#include "data/models/crm/client.h"
#include "data/models/crm/entity_prefill_data.h"
#include "data/models/team_member.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

Json clientWith(const char* fields) {
    return Json::parse(std::string(R"({"id": "c1", "company_id": "co", "name": "Ann")") +
                       (*fields ? ", " : "") + fields + "}");
}

TEST(Client, MinimalObjectGivesDefaults) {
    const Client c = Client::fromJson(clientWith(""));
    EXPECT_EQ(c.type, ClientType::customer);
    EXPECT_TRUE(c.tags.isEmpty());
    EXPECT_TRUE(c.contacts.empty());
    EXPECT_EQ(c.projectsCount, 0);
    EXPECT_EQ(c.totalRevenue, 0.0);
    EXPECT_TRUE(c.portalEnabled);
    EXPECT_TRUE(c.isActive);
    EXPECT_FALSE(c.isLocked);
    EXPECT_FALSE(c.surchargeOverride);
    EXPECT_FALSE(c.salespersonId);
    const Json written = c.toJson();
    EXPECT_EQ(written.size(), 94u);
    EXPECT_TRUE(written["active_projects_value"].is_number_float());
    EXPECT_EQ(test::roundTrip(c), c);
}

TEST(Client, CleansNumericTextBeforeReading) {
    struct Case {
        const char* field;
        std::function<std::string(const Client&)> value;
        std::string expected;
    };
    auto n = [](auto v) { return v ? QString::number(*v).toStdString() : std::string("null"); };
    const Case cases[] = {
        {R"("projects_count": " 7 ")", [](const Client& c) { return std::to_string(c.projectsCount); }, "7"},
        {R"("projects_count": "abc")", [](const Client& c) { return std::to_string(c.projectsCount); }, "0"},
        {R"("active_projects_count": 4.8)",
         [](const Client& c) { return std::to_string(c.activeProjectsCount); }, "4"},
        {R"("jobs_count": "3.9")", [](const Client& c) { return std::to_string(c.jobsCount); }, "3"},
        {R"("total_revenue": "")", [](const Client& c) { return std::to_string(c.totalRevenue); },
         "0.000000"},
        {R"("credit_limit": "1,000")", [&](const Client& c) { return n(c.creditLimit); }, "null"},
        {R"("discount_percentage": "12.5")", [&](const Client& c) { return n(c.discountPercentage); },
         "12.5"},
        {R"("salesperson_id": "42")", [&](const Client& c) { return n(c.salespersonId); }, "42"},
        {R"("latitude": "-23.55")", [&](const Client& c) { return n(c.latitude); }, "-23.55"},
        {R"("latitude": true)", [&](const Client& c) { return n(c.latitude); }, "null"},
        {R"("longitude": "north")", [&](const Client& c) { return n(c.longitude); }, "null"},
        {R"("price_list_id": 17)", [](const Client& c) { return c.priceListId->toStdString(); }, "17"},
        {R"("type": null)", [](const Client& c) { return std::string(enumName(c.type)); }, "customer"},
        {R"("portal_enabled": null)", [](const Client& c) { return c.portalEnabled ? "true" : "false"; },
         "true"},
        {R"("tags": null)", [](const Client& c) { return std::to_string(c.tags.size()); }, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value(Client::fromJson(clientWith(c.field))), c.expected) << c.field;

    Json j = clientWith(R"("projects_count": "7", "credit_limit": "x")");
    const Json before = j;
    (void)Client::fromJson(j);
    EXPECT_EQ(j, before);
}

TEST(Client, StrictFieldsFail) {
    struct Case {
        const char* field;
        std::string error;
    };
    const Case cases[] = {
        {R"("account_id": 17)", "account_id: expected text, found an integer"},
        {R"("locked_by": "5")", "locked_by: expected a number, found text"},
        {R"("projects_count": true)", "projects_count: expected a number, found a boolean"},
        {R"("projects_count": "1e999")", "projects_count: number out of integer range"},
        {R"("type": "vendor")", "type: `vendor` is not one of the supported values: dealer, customer"},
        {R"("portal_enabled": "yes")", "portal_enabled: expected a boolean, found text"},
        {R"("tags": ["vip", 3])", "tags[1]: expected text, found an integer"},
        {R"("contacts": [{"id": "k", "company_id": "co"}])", "contacts[0].first_name: a value is required"},
        {R"("created_at": "soon")", "created_at: invalid date format: soon"},
        {R"("account": [])", "account: expected an object, found an array"},
    };
    for (const auto& c : cases) EXPECT_EQ(readError<Client>(clientWith(c.field)), c.error) << c.field;
    EXPECT_EQ(readError<Client>(R"({"id": "c", "company_id": "co"})"), "name: a value is required");
}

TEST(Client, FullObjectRoundTripsAndTagOrderCounts) {
    const Client c = Client::fromJson(clientWith(R"("type": "dealer", "dealer_type": "designer",
        "tags": ["vip", "new"], "salesperson_id": "42", "surcharge_override": false,
        "commission_type": "deductive", "commission_rate_type": "both", "commission_percentage": "5",
        "account": {"id": 3, "name": "Acme"}, "created_at": "2024-05-01T10:00:00.123456Z", "imported_at": "2024-05-01",
        "contacts": [{"id": "k", "company_id": "co", "first_name": "Bo", "receive_invoices": false}],
        "addresses": [{"id": "a", "company_id": "co", "addressable_type": "client", "addressable_id": "c1",
                       "address_line_1": "1 Main", "city": "Austin", "latitude": "30.2"}])"));
    EXPECT_EQ(test::roundTrip(c), c);
    Client swapped = c;
    std::swap(swapped.tags[0], swapped.tags[1]);
    EXPECT_NE(swapped, c);
}

// Lists move client records by their bytes when they grow or open a gap; every member must survive it.
TEST(Client, ListsKeepWholeRecordsWhenTheyGrowAndShift) {
    const Client full = Client::fromJson(clientWith(R"("tags": ["vip"], "email": "a@b.c",
        "account": {"id": 3, "name": "Acme"}, "created_at": "2024-05-01T10:00:00Z",
        "contacts": [{"id": "k", "company_id": "co", "first_name": "Bo"}])"));
    QList<Client> clients;
    for (int i = 0; i < 300; ++i) {
        Client copy = full;
        copy.id = QString::number(i);
        clients.prepend(std::move(copy));  // each one moves every record already in the list
    }
    clients.removeAt(150);
    clients.insert(10, full);
    ASSERT_EQ(clients.size(), 300);
    EXPECT_EQ(clients[10], full);
    EXPECT_EQ(clients.first().id, "299");
    EXPECT_EQ(clients.last().id, "0");
    for (const Client& client : clients) {
        EXPECT_EQ(client.contacts.size(), 1u);
        EXPECT_EQ(client.account->get()["name"], "Acme");
        EXPECT_EQ(client.email, "a@b.c");
    }
}

TEST(Contact, DefaultsAndGetters) {
    const Contact c = Contact::fromJson(parse(R"({"id": "k", "company_id": "co", "first_name": "Bo"})"));
    EXPECT_EQ(c.contactType, QStringLiteral("primary"));
    EXPECT_TRUE(c.receiveQuotes && c.receiveInvoices && c.receiveUpdates);
    EXPECT_FALSE(c.hasPhone());
    EXPECT_EQ(c.displayName(), QStringLiteral("Bo"));
    EXPECT_EQ(readError<Contact>(R"({"id": "k", "company_id": "co", "first_name": null})"),
              "first_name: a value is required");
    struct Case {
        const char* fields;
        bool phone;
        bool email;
    };
    const Case cases[] = {
        {R"("phone": "", "cell": null, "phone2": "555")", true, false},
        {R"("phone": "", "cell": "", "phone2": null, "email": "")", false, false},
        {R"("cell": " ", "email": "a@b")", true, true},
    };
    for (const auto& k : cases) {
        const Contact contact = Contact::fromJson(Json::parse(
            std::string(R"({"id": "k", "company_id": "co", "first_name": "Bo", )") + k.fields + "}"));
        EXPECT_EQ(contact.hasPhone(), k.phone) << k.fields;
        EXPECT_EQ(contact.hasEmail(), k.email) << k.fields;
    }
    EXPECT_EQ(
        Contact::fromJson(parse(R"({"id": "k", "company_id": "co", "first_name": "Bo", "full_name": ""})"))
            .displayName(),
        QString());
}

TEST(Address, DisplayAddress) {
    struct Case {
        const char* fields;
        const char* expected;
    };
    const Case cases[] = {
        {R"("formatted_address": "X St", "city": "Y")", "X St"},
        {R"("formatted_address": "", "address_line_2": "Apt 2", "state": "TX", "zip_code": "7", "country": "US")",
         "1 Main, Apt 2, Austin, TX, 7"},
        {R"("country": "BR")", "1 Main, Austin, BR"},
        {R"("country": "us")", "1 Main, Austin, us"},
    };
    for (const auto& c : cases) {
        const Address a = Address::fromJson(Json::parse(
            std::string(
                R"({"id": "a", "company_id": "co", "addressable_type": "client", "addressable_id": "c",
                "address_line_1": "1 Main", "city": "Austin", )") +
            c.fields + "}"));
        EXPECT_EQ(a.displayAddress(), QString::fromUtf8(c.expected)) << c.fields;
    }
    const Address blankCity =
        Address::fromJson(parse(R"({"id": "a", "company_id": "co", "addressable_type": "c",
        "addressable_id": "c", "address_line_1": "1 Main", "city": "", "state": "TX", "latitude": "n/a"})"));
    EXPECT_EQ(blankCity.displayAddress(), QStringLiteral("1 Main, , TX"));
    EXPECT_EQ(blankCity.type, QStringLiteral("primary"));
    EXPECT_FALSE(blankCity.latitude);
    EXPECT_EQ(
        readError<Address>(R"({"id": "a", "company_id": "co", "addressable_type": "c", "addressable_id": "c",
        "address_line_1": "1"})"),
        "city: a value is required");
}

TEST(Account, IdsDatesAndWriterClearsFields) {
    const Account a = Account::fromJson(parse(R"({"name": "Acme", "id": "", "default_tax_rate_id": "",
        "default_price_list_id": 7, "clients_count": 3.9, "created_at": "not a date", "po_required": null})"));
    EXPECT_EQ(a.id, QString());
    EXPECT_FALSE(a.defaultTaxRateId);
    EXPECT_EQ(a.defaultPriceListId, QStringLiteral("7"));
    EXPECT_EQ(a.clientsCount, 3);
    EXPECT_FALSE(a.createdAt);
    EXPECT_EQ(Account::fromJson(parse(R"({"name": "A", "id": 42})")).id, QStringLiteral("42"));
    EXPECT_EQ(readError<Account>(R"({"name": "A", "clients_count": "3"})"),
              "clients_count: expected a number, found text");
    EXPECT_EQ(readError<Account>(R"({"name": "A", "created_at": 5})"),
              "created_at: expected text, found an integer");

    // A cleared value must reach the backend as null, or the update would keep the old one.
    const Json written = a.toJson();
    EXPECT_EQ(written.size(), 39u);
    EXPECT_TRUE(written["credit_limit"].is_null());
    EXPECT_TRUE(written["email"].is_null());
    EXPECT_EQ(written["po_required"], false);
    for (const char* key : {"id", "clients_count", "created_at", "updated_at"})
        EXPECT_FALSE(written.contains(key));
    const auto keys = [&] {
        std::vector<std::string> k;
        for (const auto& [key, value] : written.items()) k.push_back(key);
        return k;
    }();
    EXPECT_LT(std::find(keys.begin(), keys.end(), "credit_limit_enabled"),
              std::find(keys.begin(), keys.end(), "credit_limit"));
}

TEST(AccountGrouping, DefaultsAndExistingAccount) {
    const auto g =
        AccountGroupingResult::fromJson(parse(R"({"suggestions": [{"existing_account": {"name": "Acme"},
        "clients": [{"id": 15}]}]})"));
    EXPECT_EQ(g.groupableClients, 0);
    ASSERT_EQ(g.suggestions.size(), 1u);
    const auto& s = g.suggestions[0];
    EXPECT_EQ(s.suggestedType, QStringLiteral("contractor"));
    EXPECT_FALSE(s.existingAccountId);
    EXPECT_EQ(s.existingAccountName, QStringLiteral("Acme"));
    EXPECT_EQ(s.clients[0].id, QStringLiteral("15"));
    EXPECT_EQ(s.clients[0].name, QString());
    EXPECT_EQ(readError<AccountGroupingResult>(R"({"meta": {"groups_total": "2"}})"),
              "groups_total: expected a number, found text");
}

TEST(EntityPrefill, CopiesOneToOne) {
    struct Supplier {
        std::optional<QString> name, email, phone, whatsapp, website, taxId, notes, address, city, state,
            postalCode, country, fullAddress;
    };
    Supplier s;
    s.whatsapp = QStringLiteral("+1 555");
    s.postalCode = QStringLiteral("78701");
    const auto fromSupplier = EntityPrefillData::fromSupplier(s);
    EXPECT_FALSE(fromSupplier.phone);
    EXPECT_EQ(fromSupplier.cell, s.whatsapp);
    EXPECT_EQ(fromSupplier.zipCode, s.postalCode);

    const Account a = Account::fromJson(parse(R"({"name": "Acme", "cell": "1", "fax": "2"})"));
    EXPECT_FALSE(EntityPrefillData::fromAccount(a).cell);
    EXPECT_FALSE(EntityPrefillData::fromClient(Client::fromJson(clientWith(""))).email);
    const auto member = EntityPrefillData::fromTeamMember(TeamMember{});
    EXPECT_FALSE(member.name);
    EXPECT_FALSE(member.formattedAddress);
}

}  // namespace
}  // namespace hm
