#include "data/models/billing/bank_reconciliation.h"

#include <cmath>

#include "data/json/json_reader.h"

namespace hm {

BankReconciliation BankReconciliation::fromJson(const Json& json) {
    const JsonReader r(json);
    using Kind = JsonReader::Kind;
    BankReconciliation b;
    b.id = r.text("id");
    // The keys below are checked like the kept ones although the record holds nothing of them.
    r.expectRequired("company_id", Kind::text);
    r.expectRequired("bank_account_id", Kind::text);
    b.statementDate = r.date("statement_date");
    b.statementBalance = r.realOrZero("statement_balance");
    b.clearedBalance = r.realOrZero("cleared_balance");
    b.difference = r.realOrZero("difference");
    b.clearedCount = r.safeInt("cleared_count").value_or(0);
    b.status = r.textOr("status", QStringLiteral("in_progress"));
    r.expect("completed_at", Kind::isoDate);
    r.expect("notes", Kind::text);
    b.createdAt = r.optDate("created_at");
    r.expect("updated_at", Kind::isoDate);
    r.expect("bank_account", Kind::object);
    r.expect("created_by_user", Kind::object);
    r.expect("completed_by_user", Kind::object);
    return b;
}

bool BankReconciliation::isBalanced() const {
    return std::abs(difference) < 0.01;
}

}  // namespace hm
