#include "data/models/quotes/pricing_settings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

PricingSettings PricingSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    PricingSettings s;
    s.id = r.text("id");
    s.companyId = r.text("company_id");
    s.defaultUnit = r.textOr("measurement_unit", s.defaultUnit);
    s.currencyCode = r.textOr("currency", s.currencyCode);
    s.currencySymbol = r.textOr("currency_symbol", s.currencySymbol);
    s.defaultTaxRateId = r.optText("default_tax_rate_id");
    s.taxInclusive = r.flag("tax_inclusive", false);
    s.quoteExpirationDays = r.truncIntOr("quote_expiration_days", 30);
    s.paymentTerms = r.optText("payment_terms");
    s.paymentTermsOptions = r.textFormList("payment_terms_options");
    s.roundPricesTo = r.has("round_prices_to") ? r.realOrZero("round_prices_to") : 0.01;
    s.roundMeasurementsTo = r.realOrZero("round_measurements_to");
    s.showLineDiscountsInSummary = r.flag("show_line_discounts_in_summary", false);
    s.minimumJobCharge = r.realOrZero("minimum_job_charge");
    s.defaultPaymentType = r.optText("default_payment_type");
    s.defaultDepositRequired = r.flag("default_deposit_required", false);
    s.defaultDepositPercentage = r.realOrNull("default_deposit_percentage");
    s.defaultInstallmentsCount = r.optTruncInt("default_installments_count");
    s.defaultPaymentDescription = r.optText("default_payment_description");
    s.defaultPaymentAutoApply = r.flag("default_payment_auto_apply", false);
    s.depositWorkflowMode = r.textOr("deposit_workflow_mode", s.depositWorkflowMode);
    s.enforceDepositBeforeOrder = r.flag("enforce_deposit_before_order", false);
    s.deferAutomationUntilDeposit = r.flag("defer_automation_until_deposit", false);
    s.promptContractBeforeOrder = r.flag("prompt_contract_before_order", false);
    s.createdAt = r.optDate("created_at");
    s.updatedAt = r.optDate("updated_at");
    return s;
}

Json PricingSettings::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("measurement_unit", defaultUnit)
        .put("currency", currencyCode)
        .put("currency_symbol", currencySymbol)
        .put("default_tax_rate_id", defaultTaxRateId)
        .put("tax_inclusive", taxInclusive)
        .put("quote_expiration_days", quoteExpirationDays)
        .put("payment_terms", paymentTerms)
        .put("payment_terms_options", paymentTermsOptions)
        .put("round_prices_to", roundPricesTo)
        .put("round_measurements_to", roundMeasurementsTo)
        .put("show_line_discounts_in_summary", showLineDiscountsInSummary)
        .put("minimum_job_charge", minimumJobCharge)
        .put("default_payment_type", defaultPaymentType)
        .put("default_deposit_required", defaultDepositRequired)
        .put("default_deposit_percentage", defaultDepositPercentage)
        .put("default_installments_count", defaultInstallmentsCount)
        .put("default_payment_description", defaultPaymentDescription)
        .put("default_payment_auto_apply", defaultPaymentAutoApply)
        .put("deposit_workflow_mode", depositWorkflowMode)
        .put("enforce_deposit_before_order", enforceDepositBeforeOrder)
        .put("defer_automation_until_deposit", deferAutomationUntilDeposit)
        .put("prompt_contract_before_order", promptContractBeforeOrder)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm
