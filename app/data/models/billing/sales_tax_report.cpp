#include "data/models/billing/sales_tax_report.h"

#include "data/json/json_reader.h"

namespace hm {

SalesTaxTotals SalesTaxTotals::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("orders", 0), r.realOr("total_sales", 0), r.realOr("taxable_sales", 0),
            r.realOr("non_taxable_sales", 0), r.realOr("tax", 0)};
}

SalesTaxRateRow SalesTaxRateRow::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optReal("rate"),
            r.optText("name"),
            r.optText("state"),
            r.truncIntOr("orders", 0),
            r.realOr("taxable_sales", 0),
            r.realOr("tax", 0)};
}

SalesTaxCustomerRow SalesTaxCustomerRow::fromJson(const Json& json) {
    const JsonReader r(json);
    SalesTaxCustomerRow row;
    row.name = r.optTrimmedText("name");
    row.contactName = r.optTrimmedText("contact_name");
    // Only a real true marks the customer exempt; anything else, a text "true" included, does not.
    const Json* exempt = r.find("tax_exempt");
    row.taxExempt = exempt && exempt->is_boolean() && exempt->get<bool>();
    row.totals = SalesTaxTotals::fromJson(json);
    return row;
}

SalesTaxReport SalesTaxReport::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.recordOrEmpty<SalesTaxTotals>("summary"), r.listOf<SalesTaxRateRow>("by_rate"),
            r.listOf<SalesTaxCustomerRow>("by_customer")};
}

}  // namespace hm
