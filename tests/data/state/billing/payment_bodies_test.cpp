#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/state/billing/payment_bodies.h"

namespace hm {
namespace {

PaymentEntry bodyEntry() {
    PaymentEntry entry;
    entry.amount = 12.5;
    entry.method = QStringLiteral("Check");
    entry.paymentDate = QDate(2026, 1, 9);
    entry.reference = QStringLiteral(" 1001 ");
    return entry;
}

TEST(PaymentBodiesTest, EachBodyCarriesItsKeysInOrder) {
    PaymentEntry withPhoto = bodyEntry();
    withPhoto.checkPhotoPath = QStringLiteral("check_photos/check_1.jpg");
    ReceiptLinks quote;
    quote.quoteId = QStringLiteral("q1");
    quote.clientId = QStringLiteral("c1");  // an estimate's receipt names no client
    ReceiptLinks client;
    client.clientId = QStringLiteral("c1");
    client.description = QStringLiteral("Extra tiles");
    struct Case {
        const char* name;
        Json body;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"invoice", invoicePaymentBody(QStringLiteral("42"), bodyEntry()),
         R"({"invoice_id":"42","amount":12.5,"payment_method":"Check","payment_date":"2026-01-09","reference_number":" 1001 ","notes":null,"status":"completed"})"},
        {"invoice with photo", invoicePaymentBody(QStringLiteral("42"), withPhoto),
         R"({"invoice_id":"42","amount":12.5,"payment_method":"Check","payment_date":"2026-01-09","reference_number":" 1001 ","notes":null,"status":"completed","check_photo_path":"check_photos/check_1.jpg"})"},
        {"split", splitPaymentBody({{QStringLiteral("42"), 10}, {QStringLiteral("7"), 2.5}}, bodyEntry()),
         R"({"allocations":[{"invoice_id":"42","amount":10.0},{"invoice_id":"7","amount":2.5}],"payment_method":"Check","payment_date":"2026-01-09","reference_number":" 1001 ","notes":null})"},
        {"estimate receipt", receiptPaymentBody(bodyEntry(), quote),
         R"({"amount":12.5,"payment_method":"Check","payment_date":"2026-01-09","reference_number":" 1001 ","notes":null,"description":null,"quote_id":"q1","status":"completed"})"},
        {"client receipt", receiptPaymentBody(bodyEntry(), client),
         R"({"amount":12.5,"payment_method":"Check","payment_date":"2026-01-09","reference_number":" 1001 ","notes":null,"description":"Extra tiles","client_id":"c1","status":"completed"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.body.dump(), Json::parse(c.expected).dump());
    }
}

}  // namespace
}  // namespace hm
