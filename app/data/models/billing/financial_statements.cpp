#include "data/models/billing/financial_statements.h"

#include "core/utils/number_text.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
double parseMoney(const std::optional<QString>& text) {
    return parseRealText(text.value_or(QStringLiteral("0"))).value_or(0.0);
}

ReportLine ReportLine::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("code"), r.text("name"), r.optText("subtype"), r.amountText("amount")};
}

Json ReportLine::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("code", code)
        .put("name", name)
        .put("subtype", subtype)
        .put("amount", amount)
        .take();
}

TrialBalanceRow TrialBalanceRow::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),         r.text("code"),        r.text("name"),         r.text("type"),
            r.optText("subtype"), r.amountText("debit"), r.amountText("credit"), r.amountText("balance")};
}

Json TrialBalanceRow::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("code", code)
        .put("name", name)
        .put("type", type)
        .put("subtype", subtype)
        .put("debit", debit)
        .put("credit", credit)
        .put("balance", balance)
        .take();
}

TrialBalance TrialBalance::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("as_of"), r.listOf<TrialBalanceRow>("accounts"), r.amountText("total_debit"),
            r.amountText("total_credit"), r.flag("balanced", false)};
}

Json TrialBalance::toJson() const {
    return JsonWriter()
        .put("as_of", asOf)
        .put("accounts", accounts)
        .put("total_debit", totalDebit)
        .put("total_credit", totalCredit)
        .put("balanced", balanced)
        .take();
}

ProfitAndLoss ProfitAndLoss::fromJson(const Json& json) {
    const JsonReader r(json);
    ProfitAndLoss p;
    p.from = r.text("from");
    p.to = r.text("to");
    p.basis = r.textOr("basis", QStringLiteral("accrual"));
    p.income = r.listOf<ReportLine>("income");
    p.incomeTotal = r.amountText("income_total");
    p.cogs = r.listOf<ReportLine>("cogs");
    p.cogsTotal = r.amountText("cogs_total");
    p.grossProfit = r.amountText("gross_profit");
    p.grossMarginPercent = r.amountText("gross_margin_percent");
    p.expenses = r.listOf<ReportLine>("expenses");
    p.expenseTotal = r.amountText("expense_total");
    p.netIncome = r.amountText("net_income");
    return p;
}

Json ProfitAndLoss::toJson() const {
    return JsonWriter()
        .put("from", from)
        .put("to", to)
        .put("basis", basis)
        .put("income", income)
        .put("income_total", incomeTotal)
        .put("cogs", cogs)
        .put("cogs_total", cogsTotal)
        .put("gross_profit", grossProfit)
        .put("gross_margin_percent", grossMarginPercent)
        .put("expenses", expenses)
        .put("expense_total", expenseTotal)
        .put("net_income", netIncome)
        .take();
}

BalanceSheet BalanceSheet::fromJson(const Json& json) {
    const JsonReader r(json);
    BalanceSheet b;
    b.asOf = r.optText("as_of");
    b.assets = r.listOf<ReportLine>("assets");
    b.assetsTotal = r.amountText("assets_total");
    b.liabilities = r.listOf<ReportLine>("liabilities");
    b.liabilitiesTotal = r.amountText("liabilities_total");
    b.equity = r.listOf<ReportLine>("equity");
    b.equityTotal = r.amountText("equity_total");
    b.retainedEarnings = r.amountText("retained_earnings");
    b.equityWithEarnings = r.amountText("equity_with_earnings");
    b.liabilitiesAndEquityTotal = r.amountText("liabilities_and_equity_total");
    b.balanced = r.flag("balanced", false);
    return b;
}

Json BalanceSheet::toJson() const {
    return JsonWriter()
        .put("as_of", asOf)
        .put("assets", assets)
        .put("assets_total", assetsTotal)
        .put("liabilities", liabilities)
        .put("liabilities_total", liabilitiesTotal)
        .put("equity", equity)
        .put("equity_total", equityTotal)
        .put("retained_earnings", retainedEarnings)
        .put("equity_with_earnings", equityWithEarnings)
        .put("liabilities_and_equity_total", liabilitiesAndEquityTotal)
        .put("balanced", balanced)
        .take();
}

CashFlowStatement CashFlowStatement::fromJson(const Json& json) {
    const JsonReader r(json);
    CashFlowStatement c;
    c.from = r.text("from");
    c.to = r.text("to");
    c.netIncome = r.amountText("net_income");
    c.operating = r.listOf<ReportLine>("operating");
    c.operatingTotal = r.amountText("operating_total");
    c.investing = r.listOf<ReportLine>("investing");
    c.investingTotal = r.amountText("investing_total");
    c.financing = r.listOf<ReportLine>("financing");
    c.financingTotal = r.amountText("financing_total");
    c.netChange = r.amountText("net_change");
    c.cashOpening = r.amountText("cash_opening");
    c.cashClosing = r.amountText("cash_closing");
    c.reconciles = r.flag("reconciles", false);
    return c;
}

Json CashFlowStatement::toJson() const {
    return JsonWriter()
        .put("from", from)
        .put("to", to)
        .put("net_income", netIncome)
        .put("operating", operating)
        .put("operating_total", operatingTotal)
        .put("investing", investing)
        .put("investing_total", investingTotal)
        .put("financing", financing)
        .put("financing_total", financingTotal)
        .put("net_change", netChange)
        .put("cash_opening", cashOpening)
        .put("cash_closing", cashClosing)
        .put("reconciles", reconciles)
        .take();
}

}  // namespace hm
