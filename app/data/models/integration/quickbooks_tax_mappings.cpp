#include "data/models/integration/quickbooks_tax_mappings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {
constexpr auto kTaxMappingSynced = QuickBooksMappingSyncStatus::synced;
}

QuickBooksTaxCode QuickBooksTaxCode::fromJson(const Json& json) {
    const JsonReader r(json);
    QuickBooksTaxCode c;
    c.id = r.text("id");
    c.companyId = r.text("company_id");
    c.quickbooksId = r.text("quickbooks_id");
    c.name = r.text("name");
    c.description = r.optText("description");
    c.isTaxable = r.flag("is_taxable", true);
    c.isActive = r.flag("is_active", true);
    r.expect("tax_rates", JsonReader::Kind::array);
    c.taxRates = r.optAny("tax_rates");
    c.lastSyncedAt = r.optDate("last_synced_at");
    c.createdAt = r.optDate("created_at");
    c.updatedAt = r.optDate("updated_at");
    return c;
}

Json QuickBooksTaxCode::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("quickbooks_id", quickbooksId)
        .put("name", name)
        .put("description", description)
        .put("is_taxable", isTaxable)
        .put("is_active", isActive)
        .put("tax_rates", taxRates)
        .put("last_synced_at", lastSyncedAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

QuickBooksTaxCategoryMapping QuickBooksTaxCategoryMapping::fromJson(const Json& json) {
    const JsonReader r(json);
    QuickBooksTaxCategoryMapping m;
    m.id = r.textOr("id", QString());
    m.companyId = r.textOr("company_id", QString());
    m.category = r.text("category");
    m.quickbooksTaxCodeId =
        r.has("quickbooks_tax_code_id") ? r.optText("quickbooks_tax_code_id") : r.optText("tax_code_id");
    m.taxCode = r.optRecord<QuickBooksTaxCode>("tax_code");
    m.createdAt = r.optDate("created_at");
    m.updatedAt = r.optDate("updated_at");
    return m;
}

Json QuickBooksTaxCategoryMapping::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("category", category)
        .put("quickbooks_tax_code_id", quickbooksTaxCodeId)
        .put("tax_code", taxCode)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

QuickBooksTaxRate QuickBooksTaxRate::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("name"),
            r.realOr("rate_value", 0.0),
            r.optText("description"),
            r.flag("active", true),
            r.flag("is_mapped", false)};
}

Json QuickBooksTaxRate::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("rate_value", rateValue)
        .put("description", description)
        .put("active", active)
        .put("is_mapped", isMapped)
        .take();
}

TaxRateNested TaxRateNested::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("name"), r.realOrZero("tax_percentage"), r.flag("is_active", true),
            r.optTruncInt("sequence")};
}

Json TaxRateNested::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("tax_percentage", taxPercentage)
        .put("is_active", isActive)
        .put("sequence", sequence)
        .take();
}

QuickBooksTaxRateMapping QuickBooksTaxRateMapping::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("company_id"),
            r.text("tax_rate_id"),
            r.text("quickbooks_tax_rate_id"),
            r.text("quickbooks_name"),
            r.realOrNull("quickbooks_rate"),
            r.optText("sync_token"),
            r.enumOr("sync_status", kTaxMappingSynced),
            r.optObject("quickbooks_data"),
            r.optDate("last_synced_at"),
            r.optDate("created_at"),
            r.optDate("updated_at"),
            r.optRecord<TaxRateNested>("tax_rate")};
}

Json QuickBooksTaxRateMapping::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("tax_rate_id", taxRateId)
        .put("quickbooks_tax_rate_id", quickbooksTaxRateId)
        .put("quickbooks_name", quickbooksName)
        .put("quickbooks_rate", quickbooksRate)
        .put("sync_token", syncToken)
        .put("sync_status", syncStatus)
        .put("quickbooks_data", quickbooksData)
        .put("last_synced_at", lastSyncedAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("tax_rate", taxRate)
        .take();
}

QuickBooksPaymentMethod QuickBooksPaymentMethod::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("name"), r.optText("type"), r.flag("active", true),
            r.flag("is_mapped", false)};
}

Json QuickBooksPaymentMethod::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("type", type)
        .put("active", active)
        .put("is_mapped", isMapped)
        .take();
}

PaymentMethodNested PaymentMethodNested::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("name"), r.flag("is_active", true), r.optTruncInt("sequence")};
}

Json PaymentMethodNested::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("is_active", isActive)
        .put("sequence", sequence)
        .take();
}

QuickBooksPaymentMethodMapping QuickBooksPaymentMethodMapping::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("company_id"),
            r.text("payment_method_id"),
            r.text("quickbooks_payment_method_id"),
            r.text("quickbooks_name"),
            r.optText("quickbooks_type"),
            r.optText("sync_token"),
            r.enumOr("sync_status", kTaxMappingSynced),
            r.optObject("quickbooks_data"),
            r.optDate("last_synced_at"),
            r.optDate("created_at"),
            r.optDate("updated_at"),
            r.optRecord<PaymentMethodNested>("payment_method")};
}

Json QuickBooksPaymentMethodMapping::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("payment_method_id", paymentMethodId)
        .put("quickbooks_payment_method_id", quickbooksPaymentMethodId)
        .put("quickbooks_name", quickbooksName)
        .put("quickbooks_type", quickbooksType)
        .put("sync_token", syncToken)
        .put("sync_status", syncStatus)
        .put("quickbooks_data", quickbooksData)
        .put("last_synced_at", lastSyncedAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("payment_method", paymentMethod)
        .take();
}

}  // namespace hm
