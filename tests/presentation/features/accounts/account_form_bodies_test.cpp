#include "data/state/crm/crm_state_fixture.h"

#include "data/datasources/datasource_test_support.h"
#include "data/models/scheduling/geocoding_records.h"
#include "data/state/crm/accounts_state.h"
#include "presentation/features/account_form/account_form_state.h"

namespace hm {
namespace {

using test::Answer;

class AccountFormBodies : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        const QJsonObject saved{{"data", test::record("a1")}};
        backend->on("GET", "/api/v1/accounts", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("POST", "/api/v1/accounts", Answer::json(saved));
        backend->on("PUT", "/api/v1/accounts/:id", Answer::json(saved));
    }
    QJsonObject create(const AccountFormState& state) {
        test::runTask(
            container->notifier(accountsProvider)->createAccount(state.fields(), state.createClient));
        return lastTo("POST", "/api/v1/accounts").jsonObject();
    }
    QJsonObject update(const AccountFormState& state) {
        test::runTask(container->notifier(accountsProvider)
                          ->updateAccount("a1", state.fields(), state.updateSwitches()));
        return lastTo("PUT", "/api/v1/accounts/a1").jsonObject();
    }
    static Account stored() {
        Account a;
        a.id = "a1";
        a.name = "Acme";
        a.type = "builder";
        a.status = "active";
        a.email = "ops@acme.com";
        a.website = "acme.com";
        a.notes = "Gate code 12";
        a.city = "Austin";
        a.fax = "+15550001";
        a.locale = "es";
        a.creditLimitEnabled = true;
        a.creditLimit = 1500;
        a.defaultPriceListId = "7";
        a.lockPriceList = true;
        a.latitude = 30.2;
        a.longitude = -97.7;
        return a;
    }
};

TEST_F(AccountFormBodies, ANewAccountWithOnlyANameSendsTheKeysEveryCreateCarries) {
    AccountFormState state = AccountFormState::start(std::nullopt, std::nullopt);
    state.name = "  Acme Builders ";
    const QJsonObject expected{{"name", "Acme Builders"},
                               {"status", "active"},
                               {"fax", QJsonValue::Null},
                               {"po_required", false},
                               {"tax_exempt", false},
                               {"surcharge_override", QJsonValue::Null},
                               {"default_tax_rate_id", QJsonValue::Null},
                               {"discount_percentage", QJsonValue::Null},
                               {"payment_terms", QJsonValue::Null},
                               {"lock_price_list", false},
                               {"default_project_manager_id", QJsonValue::Null},
                               {"credit_limit_enabled", false},
                               {"default_commission_enabled", false}};
    EXPECT_EQ(create(state), expected);
}

TEST_F(AccountFormBodies, ACreateSendsWhatWasFilledIn) {
    AccountFormState state = AccountFormState::start(std::nullopt, std::nullopt);
    state.name = "Acme";
    state.email = " ops@acme.com ";
    state.paymentTerms = "NET 30";
    state.discountPercentage = "12.5";
    state.createClient = true;
    state.defaultCommissionEnabled = true;
    state.defaultCommissionType = "inclusive";
    state.defaultCommissionRateType = "fixed";
    state.commissionPercentage = "4";  // hidden by the rate type, still sent
    const QJsonObject body = create(state);
    EXPECT_EQ(body["email"], "ops@acme.com");
    EXPECT_EQ(body["payment_terms"], "NET 30");
    EXPECT_EQ(body["discount_percentage"].toDouble(), 12.5);
    EXPECT_EQ(body["create_client"], true);
    EXPECT_EQ(body["default_commission_rate_type"], "fixed");
    EXPECT_EQ(body["default_commission_percentage"].toDouble(), 4.0);
    EXPECT_FALSE(body.contains("locale"));
}

TEST_F(AccountFormBodies, AnEditKeepsWhatWasNotTouched) {
    AccountFormState state = AccountFormState::start(stored(), std::nullopt);
    state.fillMoney(stored(), "USD");
    const QJsonObject body = update(state);
    EXPECT_EQ(body["email"], "ops@acme.com");
    EXPECT_EQ(body["type"], "builder");
    EXPECT_EQ(body["locale"], "es");
    EXPECT_EQ(body["credit_limit"].toDouble(), 1500.0);
    EXPECT_EQ(body["default_price_list_id"].toVariant().toString(), "7");
    EXPECT_EQ(body["lock_price_list"], true);
    EXPECT_EQ(body["latitude"].toDouble(), 30.2);
}

// Emptying a field of an existing account clears it on the backend instead of leaving the old value.
TEST_F(AccountFormBodies, AnEditSendsEveryEmptiedFieldAsNull) {
    AccountFormState state = AccountFormState::start(stored(), std::nullopt);
    state.fillMoney(stored(), "USD");
    state.email = "  ";
    state.website.clear();
    state.notes.clear();
    state.city.clear();
    state.typeSlug.reset();
    state.fax = QString();
    state.locale.reset();
    state.creditLimitEnabled = false;
    state.clearLocation();
    const QJsonObject body = update(state);
    for (const char* key : {"email", "website", "notes", "city", "type", "fax", "locale", "credit_limit",
                            "latitude", "longitude", "place_id", "formatted_address"}) {
        ASSERT_TRUE(body.contains(key)) << key;
        EXPECT_TRUE(body[key].isNull()) << key;
    }
}

TEST_F(AccountFormBodies, ACreditLimitSwitchedOnWithoutAnAmountLeavesTheStoredLimit) {
    Account a = stored();
    a.creditLimitEnabled = false;
    a.creditLimit.reset();
    AccountFormState state = AccountFormState::start(a, std::nullopt);
    state.creditLimitEnabled = true;
    const QJsonObject body = update(state);
    EXPECT_FALSE(body.contains("credit_limit"));
    EXPECT_EQ(body["credit_limit_enabled"], true);
}

TEST(AccountFormState, StartsFromTheAccountElseThePrefill) {
    EntityPrefillData prefill;
    prefill.name = "From client";
    prefill.email = "c@x.com";
    prefill.latitude = 1;
    prefill.longitude = 2;
    const AccountFormState created = AccountFormState::start(std::nullopt, prefill);
    EXPECT_EQ(created.name, "From client");
    EXPECT_EQ(created.email, "c@x.com");
    EXPECT_EQ(created.status, "active");
    EXPECT_TRUE(created.latitude && created.longitude);

    Account a;
    a.name = "Own";
    a.discountPercentage = 12.5;
    a.defaultCommissionPercentage = 12;
    a.defaultCommissionType = "weird";
    a.defaultCommissionRateType = "both";
    const AccountFormState edited = AccountFormState::start(a, prefill);
    EXPECT_EQ(edited.name, "Own");
    EXPECT_EQ(edited.email, "c@x.com");
    EXPECT_EQ(edited.discountPercentage, "12.50");
    EXPECT_EQ(edited.commissionPercentage, "12.0");
    EXPECT_EQ(edited.defaultCommissionType, "inclusive");
    EXPECT_EQ(edited.defaultCommissionRateType, "both");
}

TEST(AccountFormState, ValidatesDiscountAndEmail) {
    const struct {
        QString text;
        double ceiling;
        bool ok;
    } discounts[] = {{"", 100, true},   {"  ", 100, true},  {"100", 100, true}, {"0", 100, true},
                     {"60", 50, false}, {"-1", 100, false}, {"abc", 100, false}};
    for (const auto& c : discounts)
        EXPECT_EQ(!accountDiscountError(c.text, c.ceiling).has_value(), c.ok) << c.text.toStdString();
    EXPECT_EQ(accountDiscountError("60", 50).value_or(QString()), "Between 0 and 50");
    EXPECT_FALSE(accountEmailError(""));
    EXPECT_TRUE(accountEmailError("abc"));
    EXPECT_FALSE(accountEmailError("a@b.co"));
}

TEST(AccountFormState, APickedAddressReplacesOnlyWhatItHas) {
    AccountFormState state;
    state.zipCode = "78701";
    state.latitude = 1;
    state.longitude = 2;
    state.placeId = "keep";
    AddressDetails details;
    details.street = "1 Main St";
    details.city = "Austin";
    details.latitude = 30;  // no longitude: the old position stays
    details.formattedAddress = "1 Main St, Austin";
    state.applyAddress(details);
    EXPECT_EQ(state.address, "1 Main St");
    EXPECT_EQ(state.zipCode, "78701");
    EXPECT_EQ(state.latitude, 1);
    EXPECT_EQ(state.placeId, "keep");
    EXPECT_EQ(state.formattedAddress, "1 Main St, Austin");
}

}  // namespace
}  // namespace hm
