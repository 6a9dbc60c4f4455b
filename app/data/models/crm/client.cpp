#include "data/models/crm/client.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

Client Client::fromJson(const Json& json) {
    const JsonReader r(json);
    Client c;
    c.id = r.text("id");
    c.companyId = r.text("company_id");
    c.type = r.enumOr("type", ClientType::customer);
    c.dealerType = r.optEnum<DealerType>("dealer_type");
    c.dealerTypeCustom = r.optText("dealer_type_custom");
    c.name = r.text("name");
    c.accountId = r.optText("account_id");
    c.accountName = r.optText("account_name");
    c.email = r.optText("email");
    c.phone = r.optText("phone");
    c.phone2 = r.optText("phone2");
    c.cell = r.optText("cell");
    c.address = r.optText("address");
    c.addressLine2 = r.optText("address_line_2");
    c.city = r.optText("city");
    c.state = r.optText("state");
    c.zipCode = r.optText("zip_code");
    c.country = r.optText("country");
    c.notes = r.optText("notes");
    c.source = r.optText("source");
    c.tags = r.textList("tags");
    c.salesperson = r.optText("salesperson");
    c.salespersonId = r.optCleanedInt("salesperson_id");
    c.priceList = r.optText("price_list");
    c.priceListId = r.optId("price_list_id");
    c.defaultPricingTierId = r.optId("default_pricing_tier_id");
    c.discountPercentage = r.optCleanedReal("discount_percentage");
    c.contactType = r.optText("contact_type");
    c.jobName = r.optText("job_name");
    c.quoteOrderName = r.optText("quote_order_name");
    c.externalId = r.optText("external_id");
    c.importedAt = r.optDate("imported_at");
    c.latitude = r.realOrNull("latitude");
    c.longitude = r.realOrNull("longitude");
    c.placeId = r.optText("place_id");
    c.formattedAddress = r.optText("formatted_address");
    c.createdAt = r.optDate("created_at");
    c.updatedAt = r.optDate("updated_at");
    c.projectsCount = r.optCleanedInt("projects_count").value_or(0);
    c.activeProjectsCount = r.optCleanedInt("active_projects_count").value_or(0);
    c.activeProjectsValue = r.optCleanedReal("active_projects_value").value_or(0.0);
    c.daysSinceLastActivity = r.optCleanedInt("days_since_last_activity");
    c.lastActivityAt = r.optDate("last_activity_at");
    c.jobsCount = r.optCleanedInt("jobs_count").value_or(0);
    c.quotesCount = r.optCleanedInt("quotes_count").value_or(0);
    c.ordersCount = r.optCleanedInt("orders_count").value_or(0);
    c.contactsCount = r.optCleanedInt("contacts_count").value_or(0);
    c.totalRevenue = r.optCleanedReal("total_revenue").value_or(0.0);
    c.pendingAmount = r.optCleanedReal("pending_amount").value_or(0.0);
    c.contacts = r.listOf<Contact>("contacts");
    c.addresses = r.listOf<Address>("addresses");
    c.salespersonUser = r.optObject("salesperson_user");
    c.priceListRelation = r.optObject("price_list_relation");
    c.quickbooksCustomerId = r.optText("quickbooks_customer_id");
    c.quickbooksSyncStatus = r.optText("quickbooks_sync_status");
    c.quickbooksLastSyncedAt = r.optDate("quickbooks_last_synced_at");
    c.portalEnabled = r.flag("portal_enabled", true);
    c.googleId = r.optText("google_id");
    c.appleId = r.optText("apple_id");
    c.emailVerifiedAt = r.optDate("email_verified_at");
    c.passwordSetAt = r.optDate("password_set_at");
    c.lastLoginAt = r.optDate("last_login_at");
    c.lastLoginMethod = r.optText("last_login_method");
    c.locale = r.optText("locale");
    c.effectiveLocale = r.optText("effective_locale");
    c.avatarUrl = r.optText("avatar_url");
    c.isLocked = r.flag("is_locked", false);
    c.lockedAt = r.optDate("locked_at");
    c.lockedReason = r.optText("locked_reason");
    c.lockedBy = r.optTruncInt("locked_by");
    c.lockedByUser = r.optObject("locked_by_user");
    c.isActive = r.flag("is_active", true);
    c.deactivatedAt = r.optDate("deactivated_at");
    c.deactivationReason = r.optText("deactivation_reason");
    c.deactivatedByUser = r.optObject("deactivated_by_user");
    c.account = r.optObject("account");
    c.creditLimit = r.optCleanedReal("credit_limit");
    c.creditLimitEnabled = r.flag("credit_limit_enabled", false);
    c.creditLimitApprovedBy = r.optTruncInt("credit_limit_approved_by");
    c.creditLimitApprovedAt = r.optDate("credit_limit_approved_at");
    c.creditLimitNotes = r.optText("credit_limit_notes");
    c.creditLimitApprovedByUser = r.optObject("credit_limit_approved_by_user");
    c.availableCredit = r.optCleanedReal("available_credit");
    c.isOverCreditLimit = r.flag("is_over_credit_limit", false);
    c.poRequired = r.flag("po_required", false);
    c.taxExempt = r.flag("tax_exempt", false);
    c.surchargeOverride = r.optFlag("surcharge_override");
    c.commissionEnabled = r.flag("commission_enabled", false);
    c.commissionType = r.optEnum<CommissionType>("commission_type");
    c.commissionRateType = r.optEnum<CommissionRateType>("commission_rate_type");
    c.commissionPercentage = r.realOrNull("commission_percentage");
    c.commissionFixedAmount = r.realOrNull("commission_fixed_amount");
    c.commissionVisibleToCustomer = r.flag("commission_visible_to_customer", false);
    c.commissionNotes = r.optText("commission_notes");
    return c;
}

Json Client::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("type", type)
        .put("dealer_type", dealerType)
        .put("dealer_type_custom", dealerTypeCustom)
        .put("name", name)
        .put("account_id", accountId)
        .put("account_name", accountName)
        .put("email", email)
        .put("phone", phone)
        .put("phone2", phone2)
        .put("cell", cell)
        .put("address", address)
        .put("address_line_2", addressLine2)
        .put("city", city)
        .put("state", state)
        .put("zip_code", zipCode)
        .put("country", country)
        .put("notes", notes)
        .put("source", source)
        .put("tags", tags)
        .put("salesperson", salesperson)
        .put("salesperson_id", salespersonId)
        .put("price_list", priceList)
        .put("price_list_id", priceListId)
        .put("default_pricing_tier_id", defaultPricingTierId)
        .put("discount_percentage", discountPercentage)
        .put("contact_type", contactType)
        .put("job_name", jobName)
        .put("quote_order_name", quoteOrderName)
        .put("external_id", externalId)
        .put("imported_at", importedAt)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("place_id", placeId)
        .put("formatted_address", formattedAddress)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("projects_count", projectsCount)
        .put("active_projects_count", activeProjectsCount)
        .put("active_projects_value", activeProjectsValue)
        .put("days_since_last_activity", daysSinceLastActivity)
        .put("last_activity_at", lastActivityAt)
        .put("jobs_count", jobsCount)
        .put("quotes_count", quotesCount)
        .put("orders_count", ordersCount)
        .put("contacts_count", contactsCount)
        .put("total_revenue", totalRevenue)
        .put("pending_amount", pendingAmount)
        .put("contacts", contacts)
        .put("addresses", addresses)
        .put("salesperson_user", salespersonUser)
        .put("price_list_relation", priceListRelation)
        .put("quickbooks_customer_id", quickbooksCustomerId)
        .put("quickbooks_sync_status", quickbooksSyncStatus)
        .put("quickbooks_last_synced_at", quickbooksLastSyncedAt)
        .put("portal_enabled", portalEnabled)
        .put("google_id", googleId)
        .put("apple_id", appleId)
        .put("email_verified_at", emailVerifiedAt)
        .put("password_set_at", passwordSetAt)
        .put("last_login_at", lastLoginAt)
        .put("last_login_method", lastLoginMethod)
        .put("locale", locale)
        .put("effective_locale", effectiveLocale)
        .put("avatar_url", avatarUrl)
        .put("is_locked", isLocked)
        .put("locked_at", lockedAt)
        .put("locked_reason", lockedReason)
        .put("locked_by", lockedBy)
        .put("locked_by_user", lockedByUser)
        .put("is_active", isActive)
        .put("deactivated_at", deactivatedAt)
        .put("deactivation_reason", deactivationReason)
        .put("deactivated_by_user", deactivatedByUser)
        .put("account", account)
        .put("credit_limit", creditLimit)
        .put("credit_limit_enabled", creditLimitEnabled)
        .put("credit_limit_approved_by", creditLimitApprovedBy)
        .put("credit_limit_approved_at", creditLimitApprovedAt)
        .put("credit_limit_notes", creditLimitNotes)
        .put("credit_limit_approved_by_user", creditLimitApprovedByUser)
        .put("available_credit", availableCredit)
        .put("is_over_credit_limit", isOverCreditLimit)
        .put("po_required", poRequired)
        .put("tax_exempt", taxExempt)
        .put("surcharge_override", surchargeOverride)
        .put("commission_enabled", commissionEnabled)
        .put("commission_type", commissionType)
        .put("commission_rate_type", commissionRateType)
        .put("commission_percentage", commissionPercentage)
        .put("commission_fixed_amount", commissionFixedAmount)
        .put("commission_visible_to_customer", commissionVisibleToCustomer)
        .put("commission_notes", commissionNotes)
        .take();
}

}  // namespace hm
