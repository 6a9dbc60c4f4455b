#include "presentation/features/client_form/client_save_request.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/models/crm/entity_prefill_data.h"

namespace hm::test {
namespace {

// A stored client with most optional values filled, as an edit starts from it.
Client storedClient() {
    Client c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Ann");
    c.type = ClientType::dealer;
    c.dealerType = DealerType::other;
    c.dealerTypeCustom = QStringLiteral("Stone yard");
    c.email = QStringLiteral("ann@x.io");
    c.phone = QStringLiteral("+15550100");
    c.city = QStringLiteral("Porto");
    c.notes = QStringLiteral("gate code 12");
    c.tags = QStringList{"vip"};
    c.latitude = 41.1;
    c.longitude = -8.6;
    c.discountPercentage = 10;
    c.locale = QStringLiteral("pt-BR");
    c.avatarUrl = QStringLiteral("http://x/a.png");
    c.defaultPricingTierId = QStringLiteral("t1");
    c.commissionEnabled = true;
    c.commissionType = CommissionType::inclusive;
    c.commissionRateType = CommissionRateType::percentage;
    c.commissionPercentage = 5;
    return c;
}

TEST(ClientSaveRequestTest, StartValuesComeFromTheClientThenThePrefillThenTheRoute) {
    EntityPrefillData prefill;
    prefill.name = QStringLiteral("Prefilled");
    prefill.city = QStringLiteral("Braga");
    prefill.cell = QStringLiteral("+351900");
    const Client client = storedClient();
    const ClientFormValues edit =
        ClientFormValues::start(&client, &prefill, QStringLiteral("a9"), QStringLiteral("Acme"));
    EXPECT_EQ(edit.name, u"Ann");
    EXPECT_EQ(edit.city, u"Porto");
    EXPECT_EQ(edit.discount, u"10.00");
    EXPECT_EQ(edit.commissionPercentage, u"5.0");
    EXPECT_EQ(edit.accountId, QStringLiteral("a9"));  // the client has no account of its own
    EXPECT_EQ(edit.accountName, u"Acme");
    const ClientFormValues fresh =
        ClientFormValues::start(nullptr, &prefill, QStringLiteral("a9"), std::nullopt);
    EXPECT_EQ(fresh.name, u"Prefilled");
    EXPECT_EQ(fresh.city, u"Braga");
    EXPECT_EQ(fresh.cell, QStringLiteral("+351900"));
    EXPECT_EQ(fresh.accountName, u"");
    EXPECT_EQ(fresh.type, ClientType::customer);
    EXPECT_EQ(ClientFormValues::wholeNumber(QStringLiteral("12")), 12);
    EXPECT_EQ(ClientFormValues::wholeNumber(QStringLiteral("12.5")), std::nullopt);
}

TEST(ClientSaveRequestTest, SaveBodies) {
    ClientFixture f;
    auto source = std::make_shared<CrmDataSource>(f.api);
    const Client stored = storedClient();
    const ClientFormValues unchanged = ClientFormValues::start(&stored, nullptr, std::nullopt, std::nullopt);

    ClientFormValues created;
    created.name = QStringLiteral("  Bob  ");
    created.email = QStringLiteral(" bob@x.io ");
    created.city = QStringLiteral("   ");
    created.type = ClientType::dealer;
    created.dealerType = DealerType::contractor;
    created.accountName = QStringLiteral(" New Co ");
    created.createAccount = true;
    created.commissionPercentage = QStringLiteral("7.5");  // sent even with commission off
    created.commissionType = QStringLiteral("inclusive");  // not sent: commission is off
    created.creditLimit = QStringLiteral("500.00");        // not sent: the switch is off

    ClientFormValues edited = unchanged;
    edited.name = QStringLiteral("Ann B");
    edited.city = QStringLiteral("Lisboa");
    edited.tags << QStringLiteral("repeat");
    edited.type = ClientType::customer;  // the custom business wording stays

    ClientFormValues cleared = unchanged;
    cleared.email.clear();
    cleared.phone = QString();
    cleared.city = QStringLiteral("  ");
    cleared.notes.clear();
    cleared.tags.clear();
    cleared.latitude.reset();
    cleared.longitude.reset();
    cleared.discount.clear();
    cleared.commissionPercentage.clear();
    cleared.locale.reset();
    cleared.defaultPricingTierId.reset();
    cleared.avatarUrl.reset();
    cleared.avatarChosenByHand = true;

    const auto create = [source](ClientFormValues v) {
        return ignoring<Client>([source, v] {
            const ClientSaveRequest r = ClientSaveRequest::build(v, nullptr);
            return source->createClient(r.fields, r.createAccount);
        });
    };
    const auto update = [source, stored](ClientFormValues v) {
        return ignoring<Client>([source, v, stored] {
            const ClientSaveRequest r = ClientSaveRequest::build(v, &stored);
            return source->updateClient(stored.id, r.fields, r.switches);
        });
    };
    const std::string common =
        R"("po_required": false, "tax_exempt": false, "surcharge_override": null, "credit_limit_enabled": false)";
    // clang-format off
    const std::vector<CallCase> rows = {
        {"created", create(created), "POST", "/api/v1/clients", "",
         R"({"name": "Bob", "type": "dealer", "dealer_type": "contractor", "account_name": "New Co", "email": "bob@x.io", )" + common +
         R"(, "create_account": true, "commission_enabled": false, "commission_percentage": 7.5, "commission_visible_to_customer": false})"},
        {"edited", update(edited), "PUT", "/api/v1/clients/c1", "",
         R"({"name": "Ann B", "default_pricing_tier_id": "t1", "discount_percentage": 10.0, "type": "customer", "dealer_type": null,
             "dealer_type_custom": "Stone yard", "account_id": null, "email": "ann@x.io", "locale": "pt-BR", "phone": "+15550100", "city": "Lisboa",
             "notes": "gate code 12", "tags": ["vip", "repeat"], "latitude": 41.1, "longitude": -8.6, )" + common +
         R"(, "avatar": "http://x/a.png", "commission_enabled": true, "commission_type": "inclusive", "commission_rate_type": "percentage",
             "commission_percentage": 5.0, "commission_visible_to_customer": false})"},
        {"cleared", update(cleared), "PUT", "/api/v1/clients/c1", "",
         R"({"name": "Ann", "default_pricing_tier_id": null, "type": "dealer", "dealer_type": "other", "dealer_type_custom": "Stone yard",
             "account_id": null, "locale": null, "tags": [], )" + common +
         R"(, "avatar": null, "commission_enabled": true, "commission_type": "inclusive", "commission_rate_type": "percentage",
             "commission_visible_to_customer": false, "email": null, "phone": null, "city": null, "notes": null,
             "latitude": null, "longitude": null, "discount_percentage": null, "commission_percentage": null})"},
    };
    // clang-format on
    expectRequests(f, rows, R"({"client": {"id": "c1", "company_id": "co", "name": "Ann"}})");
}

TEST(ClientSaveRequestTest, AccountAndCreditLimitRules) {
    const Client stored = storedClient();
    ClientFormValues v = ClientFormValues::start(&stored, nullptr, std::nullopt, std::nullopt);
    ClientSaveRequest r = ClientSaveRequest::build(v, &stored);
    EXPECT_TRUE(r.switches.clearAccount);  // no account and a blank account text: unlink
    v.accountName = QStringLiteral("Typed Co");
    EXPECT_FALSE(ClientSaveRequest::build(v, &stored).switches.clearAccount);
    v.accountId = QStringLiteral("a1");
    r = ClientSaveRequest::build(v, &stored);
    EXPECT_EQ(r.fields.accountId, QStringLiteral("a1"));
    EXPECT_FALSE(r.switches.clearAvatar);  // no avatar action in this visit

    v.creditLimitEnabled = true;
    v.creditLimit = QStringLiteral("1,500.50");
    EXPECT_EQ(ClientSaveRequest::build(v, &stored).fields.creditLimit, 1500.5);
    v.creditLimitEnabled = false;
    EXPECT_EQ(ClientSaveRequest::build(v, &stored).fields.creditLimit, std::nullopt);
    v.surchargeOverride = false;
    EXPECT_EQ(ClientSaveRequest::build(v, nullptr).fields.surchargeOverride, QStringLiteral("off"));
    v.discount = QStringLiteral("abc");
    EXPECT_EQ(ClientSaveRequest::build(v, nullptr).fields.discountPercentage, std::nullopt);
}

}  // namespace
}  // namespace hm::test
