#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// The ledger's statements. Amounts travel and stay as the backend's decimal texts ("1250.00", "-75.5"),
// "0.00" when left out; only display turns them into numbers, through parseMoney. Dates are texts too.

// An amount text as a number for display: 0 when absent or not a plain decimal number.
double parseMoney(const std::optional<QString>& amount);

// One account's line in a section of a statement.
struct ReportLine {
    QString id;
    QString code;
    QString name;
    std::optional<QString> subtype;
    QString amount = QStringLiteral("0.00");

    static ReportLine fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ReportLine&) const = default;
};

struct TrialBalanceRow {
    QString id;
    QString code;
    QString name;
    QString type;  // the account's class: "asset", "liability"...
    std::optional<QString> subtype;
    QString debit = QStringLiteral("0.00");
    QString credit = QStringLiteral("0.00");
    QString balance = QStringLiteral("0.00");

    static TrialBalanceRow fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TrialBalanceRow&) const = default;
};

struct TrialBalance {
    std::optional<QString> asOf;
    std::vector<TrialBalanceRow> accounts;
    QString totalDebit = QStringLiteral("0.00");
    QString totalCredit = QStringLiteral("0.00");
    bool balanced = false;  // the backend's verdict

    static TrialBalance fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TrialBalance&) const = default;
};

struct ProfitAndLoss {
    QString from;
    QString to;
    QString basis = QStringLiteral("accrual");
    std::vector<ReportLine> income;
    QString incomeTotal = QStringLiteral("0.00");
    std::vector<ReportLine> cogs;
    QString cogsTotal = QStringLiteral("0.00");
    QString grossProfit = QStringLiteral("0.00");
    QString grossMarginPercent = QStringLiteral("0.00");
    std::vector<ReportLine> expenses;
    QString expenseTotal = QStringLiteral("0.00");
    QString netIncome = QStringLiteral("0.00");

    static ProfitAndLoss fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProfitAndLoss&) const = default;
};

struct BalanceSheet {
    std::optional<QString> asOf;
    std::vector<ReportLine> assets;
    QString assetsTotal = QStringLiteral("0.00");
    std::vector<ReportLine> liabilities;
    QString liabilitiesTotal = QStringLiteral("0.00");
    std::vector<ReportLine> equity;
    QString equityTotal = QStringLiteral("0.00");
    QString retainedEarnings = QStringLiteral("0.00");
    QString equityWithEarnings = QStringLiteral("0.00");
    QString liabilitiesAndEquityTotal = QStringLiteral("0.00");
    bool balanced = false;

    static BalanceSheet fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const BalanceSheet&) const = default;
};

struct CashFlowStatement {
    QString from;
    QString to;
    QString netIncome = QStringLiteral("0.00");
    std::vector<ReportLine> operating;
    QString operatingTotal = QStringLiteral("0.00");
    std::vector<ReportLine> investing;
    QString investingTotal = QStringLiteral("0.00");
    std::vector<ReportLine> financing;
    QString financingTotal = QStringLiteral("0.00");
    QString netChange = QStringLiteral("0.00");
    QString cashOpening = QStringLiteral("0.00");
    QString cashClosing = QStringLiteral("0.00");
    bool reconciles = false;  // the statement's cash agrees with the bank accounts

    static CashFlowStatement fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CashFlowStatement&) const = default;
};

}  // namespace hm
