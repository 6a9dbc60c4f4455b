#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "../record_test_helpers.h"
#include "data/models/quotes/quote.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

Json quoteJson(const char* extra = "") {
    return Json::parse(std::string(R"({"id": "q1", "company_id": "c1")") + extra + "}");
}

Quote quote(const char* extra = "") {
    return Quote::fromJson(quoteJson(extra));
}

TEST(Quote, MinimalObjectReadsTheDefaults) {
    const Quote q = quote();
    EXPECT_EQ(q.projectId, QString());
    EXPECT_EQ(q.source, QStringLiteral("manual"));
    EXPECT_EQ(q.billToType, QStringLiteral("client"));
    EXPECT_EQ(q.status, QuoteStatus::draft);
    EXPECT_EQ(q.currency, QStringLiteral("USD"));
    EXPECT_EQ(q.discountType, QStringLiteral("none"));
    EXPECT_EQ(q.subtotal + q.tax + q.total + q.discountValue + q.discountAmount, 0.0);
    EXPECT_TRUE(q.canBeSent && q.canSubmitForApproval && q.showPriceDetails);
    EXPECT_FALSE(q.depositRequired || q.depositPaid || q.isExpired || q.needsFollowUp || q.taxInclusive);
    EXPECT_FALSE(q.discountAppliesToTax || q.installmentsSchedule || q.commissionPerItem || q.approvalStatus);
    EXPECT_TRUE(q.lineItems.empty() && q.views.empty() && q.customItems.empty() &&
                q.materialOptions.empty() && q.orders.empty() && q.payments.empty() && q.contracts.empty() &&
                q.areaIds.isEmpty());
    EXPECT_TRUE(q.priceOverrides.empty() && q.unitPriceOverrides.empty());
    // A quote made in code takes the same defaults.
    Quote made;
    made.id = q.id;
    made.companyId = q.companyId;
    EXPECT_EQ(made, q);

    const Json out = q.toJson();
    EXPECT_EQ(out.size(), 104u);
    EXPECT_EQ(out["status"], "draft");
    EXPECT_TRUE(out["approval_status"].is_null() && out["commission_type"].is_null() &&
                out["commission_rate_type"].is_null());
    EXPECT_EQ(out["price_overrides"], Json::object());
}

TEST(Quote, LenientAndStrictKeys) {
    EXPECT_EQ(quote(R"(, "project_id": 42)").projectId, QStringLiteral("42"));
    EXPECT_EQ(quote(R"(, "project_id": null)").projectId, QString());
    EXPECT_EQ(quote(R"(, "approved_by": 7)").approvedBy, QStringLiteral("7"));
    EXPECT_EQ(quote(R"(, "assigned_to": true)").assignedTo, QStringLiteral("true"));
    EXPECT_FALSE(quote(R"(, "salesperson_id": null)").salespersonId);
    EXPECT_EQ(quote(R"(, "price_overrides": {"a": 10, "b": " 12.5 ", "c": "abc", "d": null, "e": true})")
                  .priceOverrides,
              (OrderedTextMap<double>{{"a", 10.0}, {"b", 12.5}}));
    EXPECT_TRUE(quote(R"(, "price_overrides": "x")").priceOverrides.empty());
    EXPECT_TRUE(quote(R"(, "unit_price_overrides": [1])").unitPriceOverrides.empty());
    EXPECT_EQ(quote(R"(, "status": null)").status, QuoteStatus::draft);
    EXPECT_EQ(quote(R"(, "view_count": 2.7)").viewCount, 2);
    EXPECT_EQ(quote(R"(, "subtotal": "1,250.00")").subtotal, 0.0);
    EXPECT_FALSE(quote(R"(, "deposit_amount": "1,250.00")").depositAmount);
    EXPECT_EQ(quote(R"(, "deposit_amount": 0)").depositAmount, 0.0);
    EXPECT_TRUE(quote(R"(, "installments_schedule": [])").installmentsSchedule->empty());

    struct Case {
        const char* extra;
        const char* error;
    };
    const Case cases[] = {
        {R"(, "status": "Sent")",
         "status: `Sent` is not one of the supported values: draft, sent, accepted, rejected, expired, "
         "superseded"},
        {R"(, "view_count": "2")", "view_count: expected a number, found text"},
        {R"(, "installments_schedule": [1])",
         "installments_schedule[0]: expected an object, found an integer"},
        {R"(, "area_ids": ["a", 1])", "area_ids[1]: expected text, found an integer"},
        {R"(, "valid_until": "03/31/2024")", "valid_until: invalid date format: 03/31/2024"},
        {R"(, "approval_status": "maybe")",
         "approval_status: `maybe` is not one of the supported values: pending, "
         "approved, rejected"},
        {R"(, "client": "Ann")", "client: expected an object, found text"},
        {R"(, "line_items": [{"qty": true, "area_units": "2"}])",
         "line_items[0].area_units: expected a number, found text"},
        {R"(, "pending_deposit_payment": {"id": 5})",
         "pending_deposit_payment.id: expected text, found an integer"},
    };
    for (const Case& c : cases) EXPECT_EQ(readError<Quote>(quoteJson(c.extra)), c.error) << c.extra;
}

TEST(Quote, WritesValuesAsReadAndComparesDeeply) {
    const Quote q = quote(R"(, "project_id": null, "approved_by": 7, "subtotal": "99.5",
        "price_overrides": {"a": 1, "c": "abc"}, "line_items": [{"name": "A"}, {"name": "B"}],
        "client": {"id": "cl", "company_id": "c1", "name": "Ann"}, "salesperson": {"id": 3}, "commission_type": "deductive",
        "installments_schedule": [{"amount": 5}], "orders": [{"id": "o"}], "valid_until": "2024-05-01T00:00:00Z")");
    const Json out = q.toJson();
    EXPECT_EQ(out["project_id"], "");
    EXPECT_EQ(out["approved_by"], "7");
    EXPECT_EQ(out["subtotal"], 99.5);
    EXPECT_EQ(out["currency"], "USD");
    EXPECT_EQ(out["price_overrides"], parse(R"({"a": 1.0})"));
    EXPECT_EQ(out["valid_until"], "2024-05-01T00:00:00.000Z");
    EXPECT_EQ(test::roundTrip(q), q);

    Quote swapped = q;
    std::swap(swapped.lineItems[0], swapped.lineItems[1]);
    EXPECT_NE(swapped, q);

    // Copies change members by assignment; clearing an optional member makes it absent.
    Quote copy = q;
    copy.validUntil.reset();
    EXPECT_FALSE(copy.validUntil);
    EXPECT_EQ(copy.subtotal, q.subtotal);
}

TEST(Quote, StatusColours) {
    struct Case {
        const char* name;
        quint32 color;
    };
    for (const Case& c : {Case{"sent", 0xFF2196F3}, Case{"expired", 0xFFFF9800}, Case{"accepted", 0xFF4CAF50},
                          Case{"rejected", 0xFFE53935}, Case{"draft", 0xFF9E9E9E},
                          Case{"superseded", 0xFF9E9E9E}, Case{"Accepted", 0xFF9E9E9E}, Case{"", 0xFF9E9E9E}})
        EXPECT_EQ(quoteStatusColorOf(QString::fromLatin1(c.name)), c.color) << c.name;
}

TEST(QuoteDeposit, ResolvesTheDepositDue) {
    struct Case {
        const char* extra;
        double deposit;
        bool required;
    };
    const Case cases[] = {
        {R"(, "deposit_required": true, "deposit_amount": 250.555)", 250.555, true},
        {R"(, "deposit_required": true, "deposit_amount": 0, "deposit_percentage": 25, "total": 1000)", 250,
         true},
        {R"(, "deposit_required": true, "deposit_percentage": 10, "total": 1000)", 100, true},
        {R"(, "deposit_required": true, "deposit_percentage": 33.333, "subtotal": 1200, "total": 1234.56)",
         400, true},
        {R"(, "deposit_required": true, "deposit_percentage": 10, "subtotal": 5001.25)", 500.13, true},
        {R"(, "deposit_required": true, "deposit_percentage": "NaN", "total": 1000)", 0, false},
        {R"(, "deposit_required": true, "deposit_percentage": -5, "total": 1000)", 0, false},
        {R"(, "deposit_required": false, "deposit_amount": 500)", 500, false},
        {R"(, "deposit_required": true)", 0, false},
    };
    for (const Case& c : cases) {
        const Quote q = quote(c.extra);
        EXPECT_DOUBLE_EQ(q.resolveDepositAmount(), c.deposit) << c.extra;
        EXPECT_EQ(q.hasDepositRequirement(), c.required) << c.extra;
    }
}

struct Row {
    double amount;
    qint64 number;
    const char* due = nullptr;
};

std::vector<Row> rowsOf(const PaymentSchedule& schedule) {
    std::vector<Row> rows;
    for (const auto& r : schedule.rows) {
        EXPECT_EQ(r.deposit, r.number == 0);
        rows.push_back({r.amount, r.number, r.dueDate ? "dated" : nullptr});
    }
    return rows;
}

TEST(QuoteDeposit, PaymentScheduleRows) {
    struct Case {
        const char* extra;
        std::vector<std::pair<double, qint64>> rows;
    };
    const Case cases[] = {
        {R"(, "payment_terms": "installments", "total": 100)", {}},
        {R"(, "payment_terms": "installments", "installments_count": 0, "total": 100)", {}},
        {R"(, "payment_terms": "pay_in_full", "installments_count": 3, "total": 100)", {}},
        {R"(, "installments_count": 3, "total": 100)", {}},
        {R"(, "payment_terms": "installments", "installments_count": 3, "total": 100)",
         {{33.33, 1}, {33.33, 2}, {33.34, 3}}},
        {R"(, "payment_terms": "installments", "installments_count": 3, "total": 0.05)",
         {{0.02, 1}, {0.02, 2}, {0.01, 3}}},
        {R"(, "payment_terms": "installments", "installments_count": 3, "total": 1000, "subtotal": 0,
            "deposit_required": true, "deposit_percentage": 10)",
         {{100, 0}, {300, 1}, {300, 2}, {300, 3}}},
        {R"(, "payment_terms": "installments", "installments_count": 4, "subtotal": 1200, "total": 1234.56,
            "deposit_required": true, "deposit_percentage": 33.333)",
         {{400, 0}, {208.64, 1}, {208.64, 2}, {208.64, 3}, {208.64, 4}}},
        {R"(, "payment_terms": "installments", "installments_count": 2, "total": 1000, "deposit_amount": 500)",
         {{500, 1}, {500, 2}}},
        // A fixed deposit with a fraction of a cent is printed in whole cents, so the rows add up.
        {R"(, "payment_terms": "installments", "installments_count": 2, "total": 1000, "deposit_required": true,
            "deposit_amount": 250.555)",
         {{250.56, 0}, {374.72, 1}, {374.72, 2}}},
        {R"(, "payment_terms": "installments", "installments_count": 1, "total": 1000.125)", {{1000.13, 1}}},
        {R"(, "payment_terms": "installments", "installments_count": 1, "total": 1000,
            "installments_schedule": [{"amount": 300}, {"amount": "300", "due_date": "2025-01-31"}, {"amount": null}])",
         {{300, 1}, {300, 2}, {400, 3}}},
        {R"(, "payment_terms": "installments", "installments_count": 2, "total": 1000,
            "installments_schedule": [{"amount": " 250.5 "}, {"amount": "abc"}])",
         {{250.5, 1}, {749.5, 2}}},
    };
    for (const Case& c : cases) {
        const PaymentSchedule schedule = quote(c.extra).paymentScheduleRows();
        ASSERT_TRUE(schedule.ok()) << c.extra;
        std::vector<std::pair<double, qint64>> rows;
        for (const Row& r : rowsOf(schedule)) rows.emplace_back(r.amount, r.number);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.extra;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_DOUBLE_EQ(rows[i].first, c.rows[i].first) << c.extra << " row " << i;
            EXPECT_EQ(rows[i].second, c.rows[i].second) << c.extra << " row " << i;
        }
    }
}

TEST(QuoteDeposit, ScheduleDueDatesAndRefusal) {
    const PaymentSchedule dated = quote(R"(, "payment_terms": "installments", "installments_count": 1,
        "total": 1000, "installments_schedule": [{"amount": 300}, {"amount": "300", "due_date": "2025-01-31"},
        {"amount": 1, "due_date": "soon"}])")
                                      .paymentScheduleRows();
    ASSERT_EQ(dated.rows.size(), 3u);
    EXPECT_FALSE(dated.rows[0].dueDate);
    EXPECT_EQ(dated.rows[1].dueDate, DateTime::parseIso8601(std::string_view("2025-01-31")));
    EXPECT_FALSE(dated.rows[2].dueDate);
    EXPECT_DOUBLE_EQ(dated.rows[2].amount, 400);

    // The last instalment cannot absorb -300: the schedule is refused rather than printed wrong.
    const PaymentSchedule refused = quote(R"(, "payment_terms": "installments", "installments_count": 2,
        "total": 1000, "installments_schedule": [{"amount": 1200}, {"amount": 100}])")
                                        .paymentScheduleRows();
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.rows.empty());
    EXPECT_EQ(*refused.error,
              QStringLiteral("The instalments add up to 1300.00, more than the 1000.00 left to pay; "
                             "adjust the payment schedule."));
}

TEST(QuoteDeposit, ClientsAwaitingDepositAndSending) {
    EXPECT_EQ(quote(R"(, "project": {"id": "p", "company_id": "c1", "client": {"id": "c", "company_id": "c1", "name": "Ann"}})").clientName(),
              QStringLiteral("Ann"));
    EXPECT_EQ(quote(R"(, "client": {"id": "b", "company_id": "c1", "name": "Bo"}, "project": {"id": "p", "company_id": "c1", "client": {"id": "a", "company_id": "c1", "name": "Ann"}})").clientName(),
              QStringLiteral("Bo"));
    EXPECT_FALSE(quote(R"(, "project": {"id": "p", "company_id": "c1"})").quotedClient());
    EXPECT_FALSE(quote().clientName());

    const char* awaiting = R"(, "deposit_required": true, "deposit_amount": 100)";
    EXPECT_TRUE(quote(awaiting).isAwaitingDepositPayment());
    EXPECT_FALSE(
        quote((std::string(awaiting) + R"(, "deposit_paid": true)").c_str()).isAwaitingDepositPayment());
    EXPECT_FALSE(
        quote((std::string(awaiting) + R"(, "status": "superseded")").c_str()).isAwaitingDepositPayment());

    test::FakeClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30), QTimeZone::systemTimeZone()));
    const Quote draft = quote(R"(, "status": "draft")");
    const Quote sent = draft.asSent(30);
    const DateTime expected = DateTime::fromQDateTime(clock.now()).toLocal() + std::chrono::hours(24 * 30);
    EXPECT_EQ(sent.validUntil, expected);
    Quote unchanged = sent;
    unchanged.validUntil.reset();
    EXPECT_EQ(unchanged, draft);
    const Quote dated = quote(R"(, "valid_until": "2024-04-01")");
    EXPECT_EQ(dated.asSent(30), dated);

    EXPECT_TRUE(quote(R"(, "source": "quickbooks")").isQuickBooksOnly());
    EXPECT_FALSE(quote(R"(, "source": "quickbooks", "project_id": 5)").isQuickBooksOnly());
    EXPECT_FALSE(quote().isQuickBooksOnly());
}

}  // namespace
}  // namespace hm
