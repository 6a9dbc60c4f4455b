#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/models/crm/contact.h"
#include "data/repositories/address_repository.h"
#include "data/repositories/contact_repository.h"

namespace hm::test {
namespace {

TEST(ContactAddressRepositoryTest, Requests) {
    ClientFixture f;
    const auto contacts = std::make_shared<ContactRepository>(f.api);
    const auto addresses = std::make_shared<AddressRepository>(f.api);
    ContactFields contact;
    contact.firstName = QStringLiteral("Bo");
    AddressFields bare;
    bare.type = QStringLiteral("job_site");
    bare.addressLine1 = QStringLiteral("1 Main St");
    bare.city = QStringLiteral("Austin");
    AddressFields full = bare;
    full.zipCode = QString();
    full.label = QStringLiteral("Site");
    full.isPrimary = true;

    // clang-format off
    const std::vector<CallCase> rows = {
        {"getClientContacts", ignoring<QList<Contact>>([=] { return contacts->getClientContacts(QStringLiteral("c1")); }),
         "GET", "/api/v1/clients/c1/contacts", "", ""},
        {"createContact", ignoring<Contact>([=] { return contacts->createContact(QStringLiteral("c1"), contact); }),
         "POST", "/api/v1/clients/c1/contacts", "", R"({"first_name": "Bo", "receive_quotes": false, "receive_invoices": false})"},
        {"updateContact", ignoring<Contact>([=] { return contacts->updateContact(QStringLiteral("c1"), QStringLiteral("p1"), contact); }),
         "PUT", "/api/v1/clients/c1/contacts/p1", "", R"({"first_name": "Bo", "receive_quotes": false, "receive_invoices": false})"},
        {"deleteContact", ignoring<void>([=] { return contacts->deleteContact(QStringLiteral("c1"), QStringLiteral("p1")); }),
         "DELETE", "/api/v1/clients/c1/contacts/p1", "", ""},
        {"setPrimaryContact", ignoring<Contact>([=] { return contacts->setPrimaryContact(QStringLiteral("c1"), QStringLiteral("p1")); }),
         "POST", "/api/v1/clients/c1/contacts/p1/set-primary", "", ""},
        {"getClientAddresses", ignoring<QList<Address>>([=] { return addresses->getClientAddresses(QStringLiteral("c1")); }),
         "GET", "/api/v1/clients/c1/addresses", "", ""},
        {"createAddress bare", ignoring<Address>([=] { return addresses->createAddress(QStringLiteral("c1"), bare); }),
         "POST", "/api/v1/addresses", "", R"({"addressable_type": "client", "addressable_id": "c1", "address_line_1": "1 Main St", "city": "Austin", "type": "job_site", "is_primary": false, "is_billing": false})"},
        {"updateAddress empty zip", ignoring<Address>([=] { return addresses->updateAddress(QStringLiteral("d1"), full); }),
         "PUT", "/api/v1/addresses/d1", "", R"({"type": "job_site", "label": "Site", "address_line_1": "1 Main St", "city": "Austin", "zip_code": "", "country": "", "is_primary": true, "is_billing": false})"},
        {"deleteAddress", ignoring<void>([=] { return addresses->deleteAddress(QStringLiteral("d1")); }),
         "DELETE", "/api/v1/addresses/d1", "", ""},
        {"setBillingAddress", ignoring<Address>([=] { return addresses->setBillingAddress(QStringLiteral("d1")); }),
         "POST", "/api/v1/addresses/d1/set-billing", "", ""},
        {"setPrimaryAddress", ignoring<Address>([=] { return addresses->setPrimaryAddress(QStringLiteral("d1")); }),
         "POST", "/api/v1/addresses/d1/set-primary", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(ContactAddressRepositoryTest, AnswersAndRawTransportErrors) {
    ClientFixture f;
    ContactRepository contacts(f.api);
    AddressRepository addresses(f.api);
    for (const char* body : {"{}", R"({"data": null})", R"({"data": {"contacts": null}})"}) {
        f.backend.on("GET", "/api/v1/clients/c/contacts", Answer::rawJson(body));
        const auto got = runTask(contacts.getClientContacts(QStringLiteral("c")));
        ASSERT_TRUE(got.value) << body << got.failureText();
        EXPECT_TRUE(got.value->isEmpty());
    }
    const QByteArray address =
        R"({"id": "d", "company_id": "c", "addressable_type": "client", "addressable_id": "c",
                                   "address_line_1": "1 Main", "city": "Austin"})";
    f.backend.on("POST", "/api/v1/addresses/d/set-primary", Answer::rawJson("{\"data\": " + address + "}"));
    const auto primary = runTask(addresses.setPrimaryAddress(QStringLiteral("d")));
    ASSERT_TRUE(primary.value) << primary.failureText();
    EXPECT_EQ(primary.value->city, QStringLiteral("Austin"));
    // No fallback to a keyed record.
    f.backend.on("POST", "/api/v1/addresses/d/set-primary",
                 Answer::rawJson("{\"address\": " + address + "}"));
    EXPECT_TRUE(runTask(addresses.setPrimaryAddress(QStringLiteral("d"))).failedWith<JsonReadError>());
    // These repositories leave transport errors unconverted.
    f.backend.on("DELETE", "/api/v1/addresses/d", Answer::error(404, QStringLiteral("gone")));
    EXPECT_TRUE(failsWith<TransportError>(addresses.deleteAddress(QStringLiteral("d"))));
}

// Two screens of one client get the same provider, so a container holds one state and runs one load.
TEST(ContactAddressRepositoryTest, OneProviderPerClient) {
    const auto first = clientAddressesProvider()(QStringLiteral("c7"));
    EXPECT_EQ(first, clientAddressesProvider()(QStringLiteral("c7")));
    EXPECT_FALSE(first == clientAddressesProvider()(QStringLiteral("c8")));
    EXPECT_EQ(first.name(), QStringLiteral("clientAddressesProvider(c7)"));
    EXPECT_EQ(clientAddressesProvider().name(), QStringLiteral("clientAddressesProvider"));
}

}  // namespace
}  // namespace hm::test
