#include "data/models/crm/account.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {

// Null and the empty text give no id; any other value its text form.
std::optional<QString> nullableId(const JsonReader& r, std::string_view key) {
    auto id = r.optId(key);
    if (id && id->isEmpty()) id.reset();
    return id;
}

// A text that is no date-time gives none; a value that is no text fails.
std::optional<DateTime> lenientTextDate(const JsonReader& r, std::string_view key) {
    r.expect(key, JsonReader::Kind::text);
    return r.lenientDate(key);
}

}  // namespace

Account Account::fromJson(const Json& json) {
    const JsonReader r(json);
    Account a;
    a.id = nullableId(r, "id").value_or(QString());
    a.name = r.text("name");
    a.type = r.optText("type");
    a.status = r.optText("status");
    a.email = r.optText("email");
    a.locale = r.optText("locale");
    a.phone = r.optText("phone");
    a.cell = r.optText("cell");
    a.fax = r.optText("fax");
    a.website = r.optText("website");
    a.taxId = r.optText("tax_id");
    a.notes = r.optText("notes");
    a.avatarUrl = r.optText("avatar_url");
    a.clientsCount = r.truncIntOr("clients_count", 0);
    a.address = r.optText("address");
    a.addressLine2 = r.optText("address_line_2");
    a.city = r.optText("city");
    a.state = r.optText("state");
    a.zipCode = r.optText("zip_code");
    a.country = r.optText("country");
    a.latitude = r.optReal("latitude");
    a.longitude = r.optReal("longitude");
    a.placeId = r.optText("place_id");
    a.formattedAddress = r.optText("formatted_address");
    a.poRequired = r.flag("po_required", false);
    a.taxExempt = r.flag("tax_exempt", false);
    a.surchargeOverride = r.optFlag("surcharge_override");
    a.defaultTaxRateId = nullableId(r, "default_tax_rate_id");
    a.discountPercentage = r.optReal("discount_percentage");
    a.paymentTerms = r.optText("payment_terms");
    a.defaultPriceListId = nullableId(r, "default_price_list_id");
    a.lockPriceList = r.flag("lock_price_list", false);
    a.defaultProjectManagerId = nullableId(r, "default_project_manager_id");
    a.creditLimit = r.optReal("credit_limit");
    a.creditLimitEnabled = r.flag("credit_limit_enabled", false);
    a.creditLimitNotes = r.optText("credit_limit_notes");
    a.defaultCommissionEnabled = r.flag("default_commission_enabled", false);
    a.defaultCommissionType = r.optText("default_commission_type");
    a.defaultCommissionRateType = r.optText("default_commission_rate_type");
    a.defaultCommissionPercentage = r.optReal("default_commission_percentage");
    a.defaultCommissionFixedAmount = r.optReal("default_commission_fixed_amount");
    a.createdAt = lenientTextDate(r, "created_at");
    a.updatedAt = lenientTextDate(r, "updated_at");
    return a;
}

Json Account::toJson() const {
    return JsonWriter()
        .put("name", name)
        .put("type", type)
        .put("status", status)
        .put("email", email)
        .put("locale", locale)
        .put("phone", phone)
        .put("cell", cell)
        .put("fax", fax)
        .put("website", website)
        .put("tax_id", taxId)
        .put("notes", notes)
        .put("avatar_url", avatarUrl)
        .put("address", address)
        .put("address_line_2", addressLine2)
        .put("city", city)
        .put("state", state)
        .put("zip_code", zipCode)
        .put("country", country)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("place_id", placeId)
        .put("formatted_address", formattedAddress)
        .put("po_required", poRequired)
        .put("tax_exempt", taxExempt)
        .put("surcharge_override", surchargeOverride)
        .put("default_tax_rate_id", defaultTaxRateId)
        .put("discount_percentage", discountPercentage)
        .put("payment_terms", paymentTerms)
        .put("default_price_list_id", defaultPriceListId)
        .put("lock_price_list", lockPriceList)
        .put("default_project_manager_id", defaultProjectManagerId)
        .put("credit_limit_enabled", creditLimitEnabled)
        .put("credit_limit", creditLimit)
        .put("credit_limit_notes", creditLimitNotes)
        .put("default_commission_enabled", defaultCommissionEnabled)
        .put("default_commission_type", defaultCommissionType)
        .put("default_commission_rate_type", defaultCommissionRateType)
        .put("default_commission_percentage", defaultCommissionPercentage)
        .put("default_commission_fixed_amount", defaultCommissionFixedAmount)
        .take();
}

}  // namespace hm
