#include "data/models/billing/payroll.h"

#include "core/utils/number_text.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

QString employeeName(const std::optional<JsonValue>& user) {
    const QString dash = QStringLiteral("\u2014");
    if (!user) return dash;
    const JsonReader r(user->get());
    return r.has("name") ? r.id("name") : dash;
}

}  // namespace

PayrollItem PayrollItem::fromJson(const Json& json) {
    const JsonReader r(json);
    PayrollItem i;
    i.id = r.text("id");
    i.userId = r.id("user_id");
    i.regularHours = r.amountText("regular_hours");
    i.overtimeHours = r.amountText("overtime_hours");
    i.grossPay = r.amountText("gross_pay");
    i.federalWithholding = r.amountText("federal_withholding");
    i.socialSecurity = r.amountText("social_security");
    i.medicare = r.amountText("medicare");
    i.additionalMedicare = r.amountText("additional_medicare");
    i.stateWithholding = r.amountText("state_withholding");
    i.stateOther = r.amountText("state_other");
    i.netPay = r.amountText("net_pay");
    i.user = r.optObject("user");
    return i;
}

Json PayrollItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("user_id", userId)
        .put("regular_hours", regularHours)
        .put("overtime_hours", overtimeHours)
        .put("gross_pay", grossPay)
        .put("federal_withholding", federalWithholding)
        .put("social_security", socialSecurity)
        .put("medicare", medicare)
        .put("additional_medicare", additionalMedicare)
        .put("state_withholding", stateWithholding)
        .put("state_other", stateOther)
        .put("net_pay", netPay)
        .put("user", user)
        .take();
}

QString PayrollItem::displayName() const {
    return employeeName(user);
}

PayrollRun PayrollRun::fromJson(const Json& json) {
    const JsonReader r(json);
    PayrollRun run;
    run.id = r.text("id");
    run.periodStart = r.text("period_start");
    run.periodEnd = r.text("period_end");
    run.payDate = r.text("pay_date");
    run.status = r.textOr("status", QStringLiteral("draft"));
    run.grossTotal = r.amountText("gross_total");
    run.employeeTaxTotal = r.amountText("employee_tax_total");
    run.employerTaxTotal = r.amountText("employer_tax_total");
    run.netTotal = r.amountText("net_total");
    run.journalEntryId = r.optText("journal_entry_id");
    run.itemsCount = r.optTruncInt("items_count");
    run.items = r.listOf<PayrollItem>("items");
    return run;
}

Json PayrollRun::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("period_start", periodStart)
        .put("period_end", periodEnd)
        .put("pay_date", payDate)
        .put("status", status)
        .put("gross_total", grossTotal)
        .put("employee_tax_total", employeeTaxTotal)
        .put("employer_tax_total", employerTaxTotal)
        .put("net_total", netTotal)
        .put("journal_entry_id", journalEntryId)
        .put("items_count", itemsCount)
        .put("items", items)
        .take();
}

double PayrollRun::totalCost() const {
    return parseRealText(grossTotal).value_or(0.0) + parseRealText(employerTaxTotal).value_or(0.0);
}

PayrollProfile PayrollProfile::fromJson(const Json& json) {
    const JsonReader r(json);
    PayrollProfile p;
    p.id = r.text("id");
    p.userId = r.id("user_id");
    p.payType = r.textOr("pay_type", QStringLiteral("hourly"));
    p.payRate = r.amountText("pay_rate");
    p.payFrequency = r.textOr("pay_frequency", QStringLiteral("biweekly"));
    p.workState = r.optText("work_state");
    p.filingStatus = r.textOr("filing_status", QStringLiteral("single"));
    p.w4MultipleJobs = r.flag("w4_multiple_jobs", false);
    p.w4DependentsAmount = r.amountText("w4_dependents_amount");
    p.w4ExtraWithholding = r.amountText("w4_extra_withholding");
    p.stateExemptions = r.truncIntOr("state_exemptions", 0);
    p.isActive = r.flag("is_active", true);
    p.user = r.optObject("user");
    return p;
}

Json PayrollProfile::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("user_id", userId)
        .put("pay_type", payType)
        .put("pay_rate", payRate)
        .put("pay_frequency", payFrequency)
        .put("work_state", workState)
        .put("filing_status", filingStatus)
        .put("w4_multiple_jobs", w4MultipleJobs)
        .put("w4_dependents_amount", w4DependentsAmount)
        .put("w4_extra_withholding", w4ExtraWithholding)
        .put("state_exemptions", stateExemptions)
        .put("is_active", isActive)
        .put("user", user)
        .take();
}

QString PayrollProfile::displayName() const {
    return employeeName(user);
}

PayrollReadiness PayrollReadiness::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncInt("year"), r.flag("ready", false), r.flag("rules_configured", true),
            r.textList("unverified_rules"), r.truncIntOr("active_profiles", 0)};
}

Json PayrollReadiness::toJson() const {
    return JsonWriter()
        .put("year", year)
        .put("ready", ready)
        .put("rules_configured", rulesConfigured)
        .put("unverified_rules", unverifiedRules)
        .put("active_profiles", activeProfiles)
        .take();
}

}  // namespace hm
