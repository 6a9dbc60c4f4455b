#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/json/json.h"
#include "data/models/crm/entity_prefill_data.h"
#include "presentation/features/suppliers/supplier_form_values.h"

namespace hm {
namespace {

SupplierFormValues typedSupplier() {
    SupplierFormValues values;
    values.name = "  Stone Co ";
    values.email = "orders@stone.example";
    values.phone = "   ";
    values.website = "stone.example";
    values.categories = {"materials", "custom_kind"};
    return values;
}

TEST(SupplierFormValues, WebsitesGetASchemeUnlessTheyHaveOneInAnyCase) {
    const struct {
        QString typed;
        std::optional<QString> saved;
    } cases[] = {
        {"stone.example", "https://stone.example"},
        {" http://stone.example ", "http://stone.example"},
        {"HTTPS://Stone.example", "HTTPS://Stone.example"},
        {"Http://stone.example", "Http://stone.example"},
        {"   ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizeSupplierWebsite(c.typed), c.saved) << c.typed.toStdString();
}

TEST(SupplierFormValues, ACreationSendsEveryKeyWithNullsForEmptyFields) {
    const Json body =
        supplierCreateRequest(typedSupplier(), QString("c9"), QString("https://cdn/logo.png")).toJson();
    EXPECT_EQ(body.at("name"), "Stone Co");
    EXPECT_EQ(body.at("source_client_id"), "c9");
    EXPECT_TRUE(body.at("phone").is_null());
    EXPECT_TRUE(body.at("notes").is_null());
    EXPECT_EQ(body.at("website"), "https://stone.example");
    EXPECT_EQ(body.at("categories"), Json::parse(R"(["materials","custom_kind"])"));
    EXPECT_EQ(body.at("logo_url"), "https://cdn/logo.png");
}

TEST(SupplierFormValues, AnUpdateClearsEmptiedFieldsAndSendsTheLogoOnlyWhenTouched) {
    const struct {
        const char* name;
        bool logoChanged;
        std::optional<QString> logo;
        const char* logoKeys;
    } cases[] = {
        {"untouched", false, QString("https://cdn/old.png"), R"({"clear_logo":false})"},
        {"removed", true, std::nullopt, R"({"clear_logo":true})"},
        {"replaced", true, QString("https://cdn/new.png"),
         R"({"logo_url":"https://cdn/new.png","clear_logo":false})"},
    };
    for (const auto& c : cases) {
        const Json body = supplierUpdateRequest(typedSupplier(), c.logoChanged, c.logo).toJson();
        EXPECT_EQ(body.at("name"), "Stone Co") << c.name;
        EXPECT_TRUE(body.at("phone").is_null()) << c.name;
        EXPECT_TRUE(body.at("tax_id").is_null()) << c.name;
        EXPECT_EQ(body.at("email"), "orders@stone.example") << c.name;
        EXPECT_EQ(body.at("categories"), Json::parse(R"(["materials","custom_kind"])")) << c.name;
        Json logo = Json::object();
        for (const char* key : {"logo_url", "clear_logo"})
            if (body.contains(key)) logo[key] = body.at(key);
        EXPECT_EQ(logo, Json::parse(c.logoKeys)) << c.name;
    }
}

TEST(SupplierFormValues, StartValuesComeFromTheSupplierThenThePrefillThenTheTypedName) {
    EntityPrefillData prefill;
    prefill.name = QStringLiteral("From client");
    prefill.cell = QStringLiteral("+1 555 0100");
    prefill.zipCode = QStringLiteral("02110");
    const SupplierFormValues fromPrefill = SupplierFormValues::start(std::nullopt, prefill, QString("typed"));
    EXPECT_EQ(fromPrefill.name, "From client");
    EXPECT_EQ(fromPrefill.whatsapp, "+1 555 0100");
    EXPECT_EQ(fromPrefill.postalCode, "02110");

    EXPECT_EQ(SupplierFormValues::start(std::nullopt, std::nullopt, QString("typed")).name, "typed");

    Supplier supplier;
    supplier.name = QStringLiteral("Edited");
    supplier.whatsapp = QString();  // present though empty: it wins over the prefill
    supplier.categories = {"other"};
    const SupplierFormValues edited = SupplierFormValues::start(supplier, prefill, QString("typed"));
    EXPECT_EQ(edited.name, "Edited");
    EXPECT_EQ(edited.whatsapp, "");
    EXPECT_EQ(edited.postalCode, "02110");
    EXPECT_EQ(edited.categories, QStringList{"other"});
}

}  // namespace
}  // namespace hm
