#include "presentation/features/client_form/qb_customer_fill.h"

#include <gtest/gtest.h>

#include "core/network/json_value.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

ClientFormValues typedForm() {
    ClientFormValues v;
    v.name = QStringLiteral("Typed");
    v.email = QStringLiteral("typed@x.io");
    v.phone = QStringLiteral("+1555");
    v.city = QStringLiteral("Typed City");
    v.notes = QStringLiteral("typed notes");
    v.type = ClientType::dealer;
    v.tags = QStringList{"vip"};
    v.latitude = 1.5;
    return v;
}

TEST(QbCustomerFillTest, ValuesTheCustomerHasReplaceTheFormsAndEmptyOnesLeaveIt) {
    const struct {
        const char* name;
        const char* customer;
        const char* linked;
        const char* formName;
        const char* email;
        const char* phone;
        const char* cell;
        const char* city;
    } cases[] = {
        {"full",
         R"({"id": 58, "name": " Acme ", "email": "a@acme.io", "phone": "+1999", "mobile": "+1888", "city": "Reno"})",
         "58", " Acme ", "a@acme.io", "+1999", "+1888", "Reno"},
        {"company is not a name", R"({"id": "q1", "company": "Acme Inc", "email": ""})", "q1", "Typed",
         "typed@x.io", "+1555", "", "Typed City"},
        {"only an id", R"({"id": "q2", "name": null})", "q2", "Typed", "typed@x.io", "+1555", "",
         "Typed City"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientFormValues v = typedForm();
        QbCustomerFill::apply(v, Json::parse(c.customer));
        EXPECT_EQ(v.linkedQbCustomerId, QString::fromUtf8(c.linked));
        EXPECT_EQ(v.name, QString::fromUtf8(c.formName));
        EXPECT_EQ(v.email, QString::fromUtf8(c.email));
        EXPECT_EQ(v.phone.value_or(QString()), QString::fromUtf8(c.phone));
        EXPECT_EQ(v.cell.value_or(QString()), QString::fromUtf8(c.cell));
        EXPECT_EQ(v.city, QString::fromUtf8(c.city));
        // Never touched by an import.
        EXPECT_EQ(v.type, ClientType::dealer);
        EXPECT_EQ(v.tags, QStringList{"vip"});
        EXPECT_EQ(v.latitude, 1.5);
        EXPECT_EQ(v.notes, u"typed notes");
    }
}

TEST(QbCustomerFillTest, RowTextsAndTheLinkedClient) {
    const Json linked =
        Json::parse(R"({"id": 7, "company": "Acme Inc", "linkedClientId": 12, "clientName": "Ann"})");
    EXPECT_EQ(QbCustomerFill::title(linked), u"Acme Inc");
    EXPECT_EQ(QbCustomerFill::linkedClientId(linked), u"12");
    EXPECT_EQ(QbCustomerFill::text(linked, "id"), u"7");
    EXPECT_EQ(QbCustomerFill::linkedClientId(Json::parse(R"({"linkedClientId": ""})")), u"");
    EXPECT_EQ(QbCustomerFill::linkedClientId(Json::parse(R"({"linkedClientId": null})")), u"");
}

}  // namespace
}  // namespace hm
