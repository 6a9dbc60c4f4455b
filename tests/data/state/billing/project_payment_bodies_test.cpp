#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/state/billing/payment_bodies.h"

namespace hm {
namespace {

PaymentEntry projectEntry(QString reference = {}, QString notes = {}) {
    PaymentEntry entry;
    entry.amount = 250;
    entry.method = QStringLiteral("Check");
    entry.paymentDate = QDate(2024, 3, 3);
    entry.reference = std::move(reference);
    entry.notes = std::move(notes);
    return entry;
}

TEST(ProjectPaymentBodiesTest, RecordedFromAJob) {
    const QString job = QStringLiteral("23");
    const std::optional<QString> invoice = QStringLiteral("i7");
    const std::optional<QString> quote = QStringLiteral("q4");
    struct Case {
        const char* name;
        Json body;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"an invoice's payment never names the estimate",
         projectPaymentBody(projectEntry(), {job, invoice, quote, {}}),
         R"({"amount":250.0,"payment_method":"Check","payment_date":"2024-03-03","project_id":"23","invoice_id":"i7","status":"completed"})"},
        {"without an invoice it goes to the accepted estimate",
         projectPaymentBody(projectEntry(), {job, std::nullopt, quote, {}}),
         R"({"amount":250.0,"payment_method":"Check","payment_date":"2024-03-03","project_id":"23","quote_id":"q4","status":"completed"})"},
        {"without either it belongs to the job alone",
         projectPaymentBody(projectEntry(), {job, std::nullopt, std::nullopt, {}}),
         R"({"amount":250.0,"payment_method":"Check","payment_date":"2024-03-03","project_id":"23","status":"completed"})"},
        {"texts are trimmed; blank ones are left out",
         projectPaymentBody(projectEntry(QStringLiteral("  1001 "), QStringLiteral("   ")),
                            {job, std::nullopt, std::nullopt, QStringLiteral(" Deposit ")}),
         R"({"amount":250.0,"payment_method":"Check","payment_date":"2024-03-03","project_id":"23","status":"completed","reference_number":"1001","description":"Deposit"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.body.dump(), Json::parse(c.expected).dump());
    }
}

TEST(ProjectPaymentBodiesTest, AnEditSendsBlankTextsAsNull) {
    EXPECT_EQ(
        projectPaymentEditBody(80.5, QDate(2026, 2, 1), QStringLiteral(" R-9 "), QStringLiteral(" ")).dump(),
        Json::parse(R"({"amount":80.5,"payment_date":"2026-02-01","reference_number":"R-9","notes":null})")
            .dump());
}

}  // namespace
}  // namespace hm
