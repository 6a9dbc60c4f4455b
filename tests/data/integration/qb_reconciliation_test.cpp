#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/json/json.h"
#include "data/models/integration/qb_reconciliation.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(QbReconciliation, EmptyAnswersReadAsNothingToShow) {
    const auto rec = QbReconciliation::fromJson(Json::object());
    EXPECT_FALSE(rec.connected || rec.quickbooksUnreachable || rec.checkedAt);
    EXPECT_EQ(rec.counts, QbReconciliationCounts{});
    EXPECT_TRUE(rec.rows.empty() && rec.quickbooksOnly.empty());
    EXPECT_EQ(test::roundTrip(rec), rec);
    const auto docs = QbCustomerDocs::fromJson(Json::object());
    EXPECT_FALSE(docs.connected || docs.clientLinked || docs.quickbooksUnreachable);
    EXPECT_TRUE(docs.documents.empty());
}

TEST(QbReconciliationRow, DefaultsAndMatching) {
    struct Case {
        const char* json;
        bool matches;
    };
    for (const Case& c :
         {Case{R"({"entity": "quote"})", true},
          Case{R"({"entity": "order", "severity": "warning", "status": "in_sync"})", false},
          Case{R"({"entity": "order", "status": "amount_mismatch", "severity": "in_sync"})", true},
          Case{R"({"entity": "order", "severity": "IN_SYNC"})", false}}) {
        EXPECT_EQ(QbReconciliationRow::fromJson(parse(c.json)).matches(), c.matches) << c.json;
    }
    const auto row = QbReconciliationRow::fromJson(parse(R"({"entity": "invoice", "local_id": 42,
        "local_number": null, "quickbooks_id": null, "detail": {"local_total": 10}})"));
    EXPECT_EQ(row.status, QStringLiteral("in_sync"));
    EXPECT_EQ(row.direction, QStringLiteral("unchanged"));
    EXPECT_EQ(row.localId, QStringLiteral("42"));
    EXPECT_TRUE(row.localNumber.isEmpty());
    EXPECT_FALSE(row.quickbooksId);
    EXPECT_EQ(test::roundTrip(row), row);
}

TEST(QbReconciliationRow, AmountsNeverFail) {
    struct Case {
        Json value;
        double amount;                   // as "local_amount"
        std::optional<double> nullable;  // as "quickbooks_amount"
    };
    for (const Case& c :
         {Case{"12.50", 12.5, 12.5}, Case{"abc", 0.0, 0.0}, Case{"$12", 0.0, 0.0}, Case{"1,200", 0.0, 0.0},
          Case{nullptr, 0.0, std::nullopt}, Case{-3, -3.0, -3.0}, Case{true, 0.0, 0.0}}) {
        Json json = parse(R"({"entity": "invoice"})");
        json["local_amount"] = c.value;
        json["quickbooks_amount"] = c.value;
        const auto row = QbReconciliationRow::fromJson(json);
        EXPECT_EQ(row.localAmount, c.amount) << c.value.dump();
        EXPECT_EQ(row.quickbooksAmount, c.nullable) << c.value.dump();
    }
}

TEST(QbReconciliation, NestedReadsAndFailures) {
    const auto rec =
        QbReconciliation::fromJson(parse(R"({"connected": true, "checked_at": "2024-03-01T10:00:00Z",
        "counts": {"in_sync": 2.9, "error": 1},
        "rows": [{"entity": "order"}, {"entity": "invoice", "severity": "error"}],
        "quickbooks_only": [{"qb_entity": "SalesReceipt", "quickbooks_id": 501, "txn_date": "2024-02-30"}]})"));
    EXPECT_EQ(rec.counts.inSync, 2);
    EXPECT_EQ(rec.quickbooksOnly.at(0).importEntity(), QStringLiteral("salesreceipt"));
    EXPECT_EQ(rec.quickbooksOnly.at(0).quickbooksId, QStringLiteral("501"));
    EXPECT_EQ(rec.quickbooksOnly.at(0).txnDate,
              QStringLiteral("2024-02-30"));  // kept as the service wrote it
    EXPECT_EQ(test::roundTrip(rec), rec);

    QbReconciliation swapped = rec;
    std::swap(swapped.rows[0], swapped.rows[1]);
    EXPECT_NE(swapped, rec);

    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& c :
         {Case{R"({"counts": {"warning": "1"}})", "counts.warning: expected a number, found text"},
          Case{R"({"rows": [{"status": "in_sync"}]})", "rows[0].entity: a value is required"},
          Case{R"({"quickbooks_only": [3]})", "quickbooks_only[0]: expected an object, found an integer"},
          Case{R"({"connected": "yes"})", "connected: expected a boolean, found text"},
          Case{R"({"checked_at": "today"})", "checked_at: invalid date format: today"},
          Case{R"({"rows": [{"entity": "order", "detail": []}]})",
               "rows[0].detail: expected an object, found an array"}}) {
        EXPECT_EQ(readError<QbReconciliation>(c.json), c.error) << c.json;
    }
}

}  // namespace
}  // namespace hm
