#include <gtest/gtest.h>

#include "core/network/secret_masking.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(SecretMaskingTest, LocationsLoseTheirSecretsWhereverTheyAre) {
    const struct {
        QString location;
        QString masked;
    } cases[] = {
        // Sensitive paths: every value that is not an endpoint name, a version or a record number.
        {"/invitations/inv-7Hq2/accept", "/invitations/***/accept"},
        {"/invitations/7/resend", "/invitations/7/resend"},
        {"/companies/5/invitations/12", "/companies/5/invitations/12"},
        {"/auth/reset-password/Zx9.token_value", "/auth/reset-password/***"},
        {"/invite/q8Wc2?email=ana@example.com", "/invite/***?email=ana@example.com"},
        {"/reset-password/abcDEF123?email=x&token=t", "/reset-password/***?email=x&token=***"},
        {"https://api.example.com/api/v1/invitations/abc123/accept?x=1",
         "https://api.example.com/api/v1/invitations/***/accept?x=1"},
        // Any path: a segment shaped like a generated secret; record ids and plain words stay.
        {"/quotes/public/9fK2mQ7xL4pV8sT1wY6zR3bN/pdf", "/quotes/public/***/pdf"},
        {"/clients/3f2b8c1e-5d4a-4e6b-9c7d-1a2b3c4d5e6f", "/clients/3f2b8c1e-5d4a-4e6b-9c7d-1a2b3c4d5e6f"},
        {"/clients/detail/42?tab=notes", "/clients/detail/42?tab=notes"},
        {"/" + QString(300, 'p'), "/" + QString(300, 'p')},
        // Query and fragment values under secret keys, also percent-encoded ones.
        {"/clients?search=ana&password=x#access_token=y&b=1",
         "/clients?search=ana&password=***#access_token=***&b=1"},
        {"/invoices?p%61ssword=x&card_number=4242&cvv=1", "/invoices?p%61ssword=***&card_number=***&cvv=***"},
        {"/today#section?token=z", "/today#section?token=***"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maskSecretLocation(c.location), c.masked) << c.location.toStdString();
        EXPECT_EQ(maskSecretLocation(c.masked), c.masked) << "masking twice changes nothing";
    }
}

}  // namespace
}  // namespace hm
