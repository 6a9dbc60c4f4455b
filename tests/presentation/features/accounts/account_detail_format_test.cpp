#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/json/json.h"
#include "presentation/features/accounts/account_contact_dialog.h"
#include "presentation/features/accounts/account_detail_format.h"

namespace hm {
namespace {

TEST(AccountDetailFormat, AStoredWebsiteOpensOnlyAsAWebPage) {
    const struct {
        QString stored;
        std::optional<QString> opened;
    } cases[] = {
        {"acme.com", "https://acme.com"},
        {"  acme.com/about ", "https://acme.com/about"},
        {"http://acme.com", "http://acme.com"},
        {"HTTPS://acme.com", "https://acme.com"},
        {"javascript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"mailto:a@b.com", std::nullopt},
        {"tel:123", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QUrl> url = accountWebsiteUrl(c.stored);
        EXPECT_EQ(url ? std::optional<QString>(url->toString()) : std::nullopt, c.opened)
            << c.stored.toStdString();
    }
}

TEST(AccountDetailFormat, NumbersDatesAndColumns) {
    EXPECT_EQ(accountDiscountText(10), "10%");
    EXPECT_EQ(accountDiscountText(12.5), "12.5%");
    EXPECT_EQ(accountDateText(*DateTime::utc(2024, 3, 5, 23, 30)), "05/03/2024");
    EXPECT_EQ(accountDirectionsUrl(30, -97.5).query(), "api=1&destination=30.0,-97.5");
    for (const auto& [width, columns] :
         {std::pair{900, 2}, {1180, 2}, {1280, 3}, {1700, 4}, {2400, 4}, {300, 1}})
        EXPECT_EQ(accountDetailColumns(width), columns) << width;
}

// Emptying a field of an existing contact clears it; a new contact leaves empty fields out.
TEST(AccountContactFields, EmptiedFieldsOfAnEditAreSentAsNull) {
    AccountContactDialog::Texts texts;
    texts.firstName = "  Ana ";
    texts.email = "ana@x.com";
    const Json added = AccountContactDialog::fieldsFrom(texts, false).toBody();
    EXPECT_EQ(added.dump(),
              R"({"first_name":"Ana","email":"ana@x.com","receive_quotes":true,"receive_invoices":true})");
    const Json edited = AccountContactDialog::fieldsFrom(texts, true).toBody();
    EXPECT_TRUE(edited.at("last_name").is_null());
    EXPECT_TRUE(edited.at("notes").is_null());
    EXPECT_EQ(edited.at("email"), "ana@x.com");
}

}  // namespace
}  // namespace hm
