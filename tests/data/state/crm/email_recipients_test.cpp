#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/json/json.h"
#include "data/state/crm/email_recipients.h"

namespace hm {
namespace {

TEST(EmailRecipients, OneTrimmedAddressPerText) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"ana@example.com", true},
        {"  ana@example.com  ", true},
        {"Ana@Example.COM", true},
        {"ana@example", false},
        {"ana example@x.com", false},
        {"a@b@c.com", false},
        {"a@x.com, b@y.com", false},
        {"", false},
        {"@x.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isRecipientAddress(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(EmailRecipients, OnlyContactsWithAnAddressAreOffered) {
    const Json preview = Json::parse(R"({"contacts": [
        {"name": "Ana", "email": "ana@x.com", "contact_type_label": "Billing"},
        {"name": "No mail"},
        {"name": "Blank", "email": ""},
        "not a map",
        {"name": "Rui", "email": "rui@x.com"}
    ]})");
    const QList<Json> offered = recipientContactsFrom(&preview);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0]["email"], "ana@x.com");
    EXPECT_EQ(offered[1]["email"], "rui@x.com");

    const Json noList = Json::object();
    EXPECT_TRUE(recipientContactsFrom(&noList).isEmpty());
    EXPECT_TRUE(recipientContactsFrom(nullptr).isEmpty());
}

}  // namespace
}  // namespace hm
