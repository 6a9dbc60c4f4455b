#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

#include "../record_test_helpers.h"
#include "data/models/billing/accounting_status.h"
#include "data/models/billing/aging_report.h"
#include "data/models/billing/bank_account.h"
#include "data/models/billing/bank_reconciliation.h"
#include "data/models/billing/bank_statement.h"
#include "data/models/billing/financial_statements.h"
#include "data/models/billing/financial_transaction.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(FinancialStatements, AmountsStayTexts) {
    struct Case {
        std::optional<QString> text;
        double value;
    };
    const Case cases[] = {{std::nullopt, 0}, {"", 0},        {"   ", 0},  {"1,200.00", 0}, {"$5", 0},
                          {" 12.50 ", 12.5}, {"-3e2", -300}, {".5", 0.5}, {"+4", 4},       {"1250.00", 1250}};
    for (const Case& c : cases)
        EXPECT_EQ(parseMoney(c.text), c.value) << c.text.value_or("<none>").toStdString();
    EXPECT_TRUE(std::isnan(parseMoney(QStringLiteral("NaN"))));

    const auto pl = ProfitAndLoss::fromJson(parse(R"({"from": "2024-01-01", "to": "2024-03-31", "cogs": null,
        "net_income": null, "income": [{"id": "a", "code": "4000", "name": "Sales", "amount": "10.00"},
        {"id": "b", "code": "4100", "name": "Other"}]})"));
    EXPECT_TRUE(pl.cogs.empty() && pl.expenses.empty());
    EXPECT_EQ(pl.netIncome, QStringLiteral("0.00"));
    EXPECT_EQ(pl.income.at(1).amount, QStringLiteral("0.00"));
    EXPECT_EQ(pl.income.at(0).code, QStringLiteral("4000"));
    const Json out = pl.toJson();
    EXPECT_EQ(out["basis"], "accrual");
    EXPECT_EQ(out["net_income"], "0.00");
    EXPECT_EQ(test::roundTrip(pl), pl);

    EXPECT_EQ(readError<ProfitAndLoss>(R"({"to": "2024-03-31"})"), "from: a value is required");
    EXPECT_EQ(readError<CashFlowStatement>(R"({"to": "x"})"), "from: a value is required");
    EXPECT_EQ(readError<TrialBalance>(R"({"total_debit": 12.5})"),
              "total_debit: expected text, found a real number");
    EXPECT_EQ(readError<BalanceSheet>(R"({"balanced": "true"})"), "balanced: expected a boolean, found text");
    EXPECT_FALSE(TrialBalance::fromJson(Json::object()).asOf);
    EXPECT_FALSE(CashFlowStatement::fromJson(parse(R"({"from": "a", "to": "b"})")).reconciles);
    EXPECT_NE(TrialBalance::fromJson(parse(R"({"total_debit": "1.0"})")),
              TrialBalance::fromJson(parse(R"({"total_debit": "1.00"})")));
}

TEST(AccountingStatus, LedgerSetUpRecords) {
    EXPECT_EQ(readError<AccountingStatus>("{}"), "enabled: a value is required");
    const auto s = AccountingStatus::fromJson(parse(R"({"enabled": true, "account_count": 12.9,
        "mapped_slots": -1.5})"));
    EXPECT_EQ(s.accountCount, 12);
    EXPECT_EQ(s.mappedSlots, -1);
    EXPECT_FALSE(s.startDate);
    EXPECT_EQ(readError<AccountingStatus>(R"({"enabled": true, "required_slots": "3"})"),
              "required_slots: expected a number, found text");

    const auto periods = PeriodStatus::fromJson(Json::object());
    EXPECT_FALSE(periods.closedThrough);
    EXPECT_TRUE(periods.closures.empty());
    const auto closure = PeriodClosure::fromJson(parse(R"({"id": "p", "closed_through": "2024-01-31"})"));
    EXPECT_FALSE(closure.closedBy);
    EXPECT_TRUE(closure.toJson()["closed_by"].is_null());

    EXPECT_EQ(readError<LedgerAccount>(R"({"id": "a", "code": "1", "name": "Cash", "type": "asset"})"),
              "subtype: a value is required");
    const auto account =
        LedgerAccount::fromJson(parse(R"({"id": "a", "code": "1", "name": "Cash", "type": "asset",
        "subtype": "bank"})"));
    EXPECT_TRUE(account.isActive);
    EXPECT_FALSE(account.isSystem || account.suggested);
}

TEST(AgingReport, BucketsKeepTheirKeys) {
    EXPECT_EQ(readError<AgingReport>(R"({"items": []})"), "buckets: a value is required");
    const auto report =
        AgingReport::fromJson(parse(R"({"buckets": {}, "items": [{"id": "i", "days_late": 95.7},
        {"id": "j"}]})"));
    EXPECT_EQ(report.buckets, AgingBuckets{});
    EXPECT_EQ(report.items.at(0).daysLate, 95);
    EXPECT_EQ(report.items.at(1).daysLate, 0);
    EXPECT_EQ(report.items.at(1).bucket, QStringLiteral("current"));
    EXPECT_FALSE(report.items.at(1).reference);
    EXPECT_EQ(Json::parse(report.toJson().dump())["buckets"].dump(),
              R"({"current":"0.00","1_30":"0.00","31_60":"0.00","61_90":"0.00","over_90":"0.00"})");
    EXPECT_EQ(readError<AgingReport>(R"({"buckets": {"1_30": 5}})"),
              "buckets.1_30: expected text, found an integer");
}

TEST(BankStatement, LinesImportsAndAccounts) {
    const auto line = BankStatementLine::fromJson(parse(R"({"id": "l", "bank_account_id": "b",
        "posted_at": "2024-03-01T10:00:00Z", "amount": "-12.50", "description": "Fee"})"));
    EXPECT_EQ(line.status, QStringLiteral("unmatched"));
    EXPECT_EQ(line.postedAt, QStringLiteral("2024-03-01T10:00:00Z"));
    EXPECT_FALSE(line.memo || line.matchedId);
    EXPECT_EQ(readError<BankStatementLine>(R"({"id": "l", "bank_account_id": "b", "posted_at": "x",
        "description": "d", "amount": 12})"),
              "amount: expected text, found an integer");

    EXPECT_EQ(StatementImportResult::fromJson(parse(R"({"batch_id": "b"})")).imported, 0);
    EXPECT_EQ(readError<StatementImportResult>(R"({"imported": 1})"), "batch_id: a value is required");
    EXPECT_EQ(StatementSummary::fromJson(parse(R"({"matched": 3.0})")).matched, 3);
    EXPECT_EQ(readError<StatementSummary>(R"({"posted": "3"})"), "posted: expected a number, found text");

    const auto account =
        CompanyBankAccount::fromJson(parse(R"({"id": "a", "name": "Ops", "account_number_last4": "0042"})"));
    EXPECT_EQ(account.accountType, QStringLiteral("checking"));
    EXPECT_TRUE(account.isActive);
    const Json out = account.toJson();
    EXPECT_EQ(out["account_number_last4"], "0042");
    EXPECT_FALSE(out.contains("last4"));
}

TEST(BankReconciliation, AccountsStatesAndBalance) {
    const char* base = R"({"id": "a", "company_id": "c", "name": "Operating")";
    auto account = [&](const char* extra) { return Json::parse(std::string(base) + extra + "}"); };
    const BankAccount a = BankAccount::fromJson(account(""));
    EXPECT_EQ(a.accountType, QStringLiteral("checking"));
    EXPECT_EQ(a.currency, QStringLiteral("USD"));
    EXPECT_EQ(a.currentBalance, 0.0);
    EXPECT_EQ(a.displayName(), QStringLiteral("Operating"));
    EXPECT_EQ(BankAccount::fromJson(account(R"(, "account_number_last4": "0012")")).displayName(),
              QStringLiteral("Operating (\u2022\u20220012)"));
    EXPECT_EQ(BankAccount::fromJson(account(R"(, "account_number_last4": "")")).displayName(),
              QStringLiteral("Operating (\u2022\u2022)"));
    EXPECT_EQ(BankAccount::fromJson(account(R"(, "current_balance": "1520.75")")).currentBalance, 1520.75);
    EXPECT_EQ(BankAccount::fromJson(account(R"(, "current_balance": true)")).currentBalance, 0.0);
    EXPECT_FALSE(a.toJson().contains("id"));
    EXPECT_EQ(a.toJson().size(), 7u);
    EXPECT_EQ(readError<BankAccount>(R"({"id": "a", "name": "n"})"), "company_id: a value is required");
    EXPECT_EQ(readError<BankAccount>(account(R"(, "updated_at": "soon")")),
              "updated_at: invalid date format: soon");

    const char* rec =
        R"({"id": "r", "company_id": "c", "bank_account_id": "a", "statement_date": "2024-03-31")";
    auto reconciliation = [&](const char* extra) {
        return BankReconciliation::fromJson(Json::parse(std::string(rec) + extra + "}"));
    };
    EXPECT_TRUE(reconciliation("").isInProgress());
    const auto shouting = reconciliation(R"(, "status": "COMPLETED")");
    EXPECT_FALSE(shouting.isCompleted() || shouting.isInProgress() || shouting.isCancelled());
    EXPECT_EQ(reconciliation(R"(, "cleared_count": "7")").clearedCount, 7);
    EXPECT_EQ(reconciliation(R"(, "cleared_count": 7.9, "created_by": 5)").clearedCount, 7);
    for (const auto& [difference, balanced] :
         {std::pair{"0", true}, std::pair{"0.004", true}, std::pair{"-0.009", true}, std::pair{"0.01", false},
          std::pair{"-0.01", false}, std::pair{"0.5", false}, std::pair{"\"NaN\"", false}}) {
        EXPECT_EQ(reconciliation((std::string(R"(, "difference": )") + difference).c_str()).isBalanced(),
                  balanced)
            << difference;
    }
    EXPECT_THROW(
        BankReconciliation::fromJson(parse(R"({"id": "r", "company_id": "c", "bank_account_id": "a"})")),
        JsonReadError);
    EXPECT_THROW(reconciliation(R"(, "statement_date": "end of March")"), JsonReadError);
    EXPECT_THROW(reconciliation(R"(, "bank_account": "a")"), JsonReadError);
}

Json transactionJson(const char* extra = "") {
    return Json::parse(std::string(R"({"id": "t", "company_id": "c", "type": "payable", "description": "Rent",
        "due_date": "2024-03-14")") +
                       extra + "}");
}

TEST(FinancialTransaction, ReadingRules) {
    const auto t = FinancialTransaction::fromJson(transactionJson());
    EXPECT_EQ(t.status, QStringLiteral("pending"));
    EXPECT_EQ(t.currency, QStringLiteral("USD"));
    EXPECT_FALSE(t.isRecurring);
    EXPECT_FALSE(t.installments);
    EXPECT_FALSE(t.createdBy);
    EXPECT_TRUE(t.isPayable());
    EXPECT_FALSE(t.isReceivable());

    const auto read = [](const char* extra) {
        return FinancialTransaction::fromJson(transactionJson(extra));
    };
    EXPECT_EQ(read(R"(, "amount": "1250.50")").amount, 1250.5);
    EXPECT_EQ(read(R"(, "amount": true)").amount, 0.0);
    EXPECT_EQ(read(R"(, "amount": 1000, "paid_amount": 300)").balanceDue(), 700.0);
    EXPECT_EQ(read(R"(, "amount": 1000, "paid_amount": 1200)").balanceDue(), 0.0);
    EXPECT_EQ(read(R"(, "installment_number": "3")").installmentNumber, 3);
    EXPECT_EQ(read(R"(, "installment_number": 3.7)").installmentNumber, 3);
    EXPECT_FALSE(read(R"(, "installment_number": "3.5")").installmentNumber);
    EXPECT_EQ(read(R"(, "created_by": 42)").createdBy, QStringLiteral("42"));
    EXPECT_TRUE(read(R"(, "installments": [])").installments->empty());
    EXPECT_EQ(
        read(R"(, "installments": [{"id": "i", "company_id": "c", "type": "payable", "description": "1/2",
        "due_date": "2024-04-01"}])")
            .installments->at(0)
            .description,
        QStringLiteral("1/2"));
    EXPECT_FALSE(read(R"(, "type": "Payable")").isPayable() || read(R"(, "type": "Payable")").isReceivable());

    EXPECT_EQ(readError<FinancialTransaction>(transactionJson(R"(, "installments": ["x"])")),
              "installments[0]: expected an object, found text");
    EXPECT_EQ(readError<FinancialTransaction>(transactionJson(R"(, "is_recurring": "yes")")),
              "is_recurring: expected a boolean, found text");
    EXPECT_EQ(readError<FinancialTransaction>(transactionJson(R"(, "category": {"id": "x"})")),
              "category.company_id: a value is required");

    const auto category = FinancialCategory::fromJson(parse(R"({"id": "k", "company_id": "c", "name": "Rent",
        "type": "expense"})"));
    EXPECT_FALSE(category.isSystem);
    EXPECT_FALSE(category.isActive);
}

TEST(FinancialTransaction, OverdueByLocalCalendarDay) {
    test::FakeClock clock(QDateTime(QDate(2024, 3, 15), QTime(8, 0), QTimeZone::systemTimeZone()));
    struct Case {
        const char* due;
        const char* status;
        bool overdue;
    };
    const Case cases[] = {{"2024-03-14", "pending", true},  {"2024-03-14", "partial", true},
                          {"2024-03-15", "pending", false}, {"2024-03-14", "overdue", false},
                          {"2024-03-14", "paid", false},    {"2024-03-14", "cancelled", false}};
    for (const Case& c : cases) {
        Json j = transactionJson();
        j["due_date"] = c.due;
        j["status"] = c.status;
        EXPECT_EQ(FinancialTransaction::fromJson(j).isOverdue(), c.overdue) << c.due << " " << c.status;
    }
}

TEST(FinancialLedgerDashboard, SummariesAndCash) {
    const char* sides = R"("payable": {"pending_total": "1200.75", "overdue_count": "4"}, "receivable": {})";
    auto dashboard = [&](const char* extra) {
        return FinancialLedgerDashboard::fromJson(Json::parse(std::string("{") + sides + extra + "}"));
    };
    const auto d = dashboard("");
    EXPECT_EQ(d.payable.pendingTotal, 1200.75);
    EXPECT_EQ(d.payable.overdueCount, 4);
    EXPECT_EQ(d.receivable.overdueCount, 0);
    EXPECT_TRUE(d.categoryBreakdown.isArray());
    for (const char* cash : {R"(, "cash": null)", R"(, "cash": "x")", R"(, "cash": [])"})
        EXPECT_FALSE(dashboard(cash).cash) << cash;
    const auto withCash = dashboard(R"(, "cash": {"in_bank": "10", "as_of": 5})");
    EXPECT_EQ(withCash.cash->inBank, 10.0);
    EXPECT_FALSE(withCash.cash->asOf);
    EXPECT_THROW(FinancialLedgerDashboard::fromJson(parse(R"({"receivable": {}})")), JsonReadError);
    EXPECT_THROW(dashboard(R"(, "category_breakdown": {})"), JsonReadError);

    TransactionListQuery a;
    TransactionListQuery b = a;
    EXPECT_EQ(qHash(a), qHash(b));
    b.search = QString();
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace hm
