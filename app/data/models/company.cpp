#include "data/models/company.h"

#include "core/utils/number_text.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

// Keys whose numbers the backend may send as text: a whole number, else a real number, else null.
constexpr const char* kCleanedKeys[] = {"rating_count",
                                        "default_markup_percentage",
                                        "default_edge_finish_cost",
                                        "waste_factor_percentage",
                                        "seam_cost",
                                        "material_tax_rate",
                                        "labor_tax_rate",
                                        "installation_tax_rate",
                                        "fabrication_tax_rate",
                                        "delivery_tax_rate",
                                        "other_tax_rate",
                                        "default_project_deadline_days",
                                        "review_request_delay_hours",
                                        "default_waste_margin_percentage",
                                        "default_edge_margin_percentage"};

Json sanitizeNumericFields(const Json& json) {
    Json copy = json;
    if (!copy.is_object()) return copy;
    for (const char* key : kCleanedKeys) {
        const auto it = copy.find(key);
        if (it == copy.end() || !it->is_string()) continue;
        const std::string& text = it->get_ref<const std::string&>();
        if (const auto whole = parseIntegerText(text)) {
            *it = *whole;
        } else if (const auto real = parseRealText(text)) {
            *it = *real;
        } else {
            *it = nullptr;
        }
    }
    return copy;
}

// "latitude" itself when it holds a number or text (unreadable text gives none, without falling back);
// otherwise the one inside a "location" object.
std::optional<double> readCoordinate(const JsonReader& r, const char* key) {
    const Json* value = r.find(key);
    if (value && (value->is_number() || value->is_string())) return JsonReader::lenientReal(*value);
    const Json* location = r.find("location");
    if (!location || !location->is_object()) return std::nullopt;
    const auto inner = location->find(key);
    if (inner == location->end() || !(inner->is_number() || inner->is_string())) return std::nullopt;
    return JsonReader::lenientReal(*inner);
}

}  // namespace

Company Company::fromJson(const Json& json) {
    const Json cleaned = sanitizeNumericFields(json);
    const JsonReader r(cleaned);
    Company c;
    c.id = r.id("id");
    c.userId = r.id("user_id");
    c.name = r.text("name");
    c.tradeName = r.optText("trade_name");
    c.ein = r.optText("ein");
    c.phone = r.optText("phone");
    c.whatsapp = r.optText("whatsapp");
    c.email = r.optText("email");
    c.website = r.optText("website");
    c.description = r.optText("description");
    c.logo = r.optText("logo");
    c.dashboardLogoUrl = r.optText("dashboard_logo_url");
    c.emailLogoUrl = r.optText("email_logo_url");
    c.address = r.optText("address");
    c.addressLine2 = r.optText("address_line_2");
    c.city = r.optText("city");
    c.state = r.optText("state");
    c.zipCode = r.optText("zip_code");
    c.country = r.textOr("country", QStringLiteral("US"));
    c.latitude = readCoordinate(r, "latitude");
    c.longitude = readCoordinate(r, "longitude");
    c.ratingAvg = r.realOrNull("rating_avg");
    c.ratingCount = r.optTruncInt("rating_count");
    c.isVerified = r.flag("is_verified", false);
    c.isActive = r.flag("is_active", true);
    c.businessHours = r.optObject("business_hours");
    c.defaultMarkupPercentage = r.realOr("default_markup_percentage", 0);
    c.hourlyLaborRate = r.realOrNull("hourly_labor_rate");
    c.installationRatePerSqft = r.realOrNull("installation_rate_per_sqft");
    c.minimumJobCharge = r.realOrNull("minimum_job_charge");
    c.minimumFabricationCharge = r.realOrNull("minimum_fabrication_charge");
    c.defaultEdgeFinishCost = r.realOr("default_edge_finish_cost", 0);
    c.wasteFactorPercentage = r.realOr("waste_factor_percentage", 0);
    c.seamCost = r.realOr("seam_cost", 0);
    c.pricingSettings = r.optObject("pricing_settings");
    c.taxesEnabled = r.flag("taxes_enabled", true);
    c.taxName = r.textOr("tax_name", QStringLiteral("Sales Tax"));
    c.materialTaxRate = r.realOr("material_tax_rate", 0);
    c.laborTaxRate = r.realOr("labor_tax_rate", 0);
    c.installationTaxRate = r.realOr("installation_tax_rate", 0);
    c.fabricationTaxRate = r.realOr("fabrication_tax_rate", 0);
    c.deliveryTaxRate = r.realOr("delivery_tax_rate", 0);
    c.otherTaxRate = r.realOr("other_tax_rate", 0);
    c.quickbooksTaxCodeId = r.optText("quickbooks_tax_code_id");
    c.defaultProjectDeadlineDays = r.optTruncInt("default_project_deadline_days");
    c.disabledModules = r.optTextList("disabled_modules");
    c.deliveryOptions = r.optRecord<DeliveryOptions>("delivery_options");
    c.createdAt = r.optDate("created_at");
    c.approvalStatus = r.enumOr("approval_status", ApprovalStatus::pending);
    c.rejectionReason = r.optText("rejection_reason");
    c.googlePlaceId = r.optText("google_place_id");
    c.reviewRequestEnabled = r.flag("review_request_enabled", true);
    c.reviewRequestDelayHours = r.truncIntOr("review_request_delay_hours", 24);
    c.subdomain = r.optText("subdomain");
    c.portalSettings = r.optObject("portal_settings");
    c.portalEnabled = r.flag("portal_enabled", false);
    c.madeWithBadge = r.optFlag("made_with_badge");
    c.timezone = r.optText("timezone");
    c.locale = r.optText("locale");
    c.defaultWasteMarginPercentage = r.realOr("default_waste_margin_percentage", 0);
    c.defaultEdgeMarginPercentage = r.realOr("default_edge_margin_percentage", 0);
    c.volumeDiscountThreshold = r.realOrNull("volume_discount_threshold");
    c.volumeDiscountPercentage = r.realOrNull("volume_discount_percentage");
    c.quoteNumberStart = r.truncIntOr("quote_number_start", 1);
    c.orderNumberStart = r.truncIntOr("order_number_start", 1);
    c.invoiceNumberStart = r.truncIntOr("invoice_number_start", 1);
    c.paymentNumberStart = r.truncIntOr("payment_number_start", 1);
    c.requisitionWorkflowRequired = r.flag("requisition_workflow_required", false);
    c.requisitionAutoApprovePrivileged = r.flag("requisition_auto_approve_privileged", false);
    return c;
}

Json Company::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("user_id", userId)
        .put("name", name)
        .put("trade_name", tradeName)
        .put("ein", ein)
        .put("phone", phone)
        .put("whatsapp", whatsapp)
        .put("email", email)
        .put("website", website)
        .put("description", description)
        .put("logo", logo)
        .put("dashboard_logo_url", dashboardLogoUrl)
        .put("email_logo_url", emailLogoUrl)
        .put("address", address)
        .put("address_line_2", addressLine2)
        .put("city", city)
        .put("state", state)
        .put("zip_code", zipCode)
        .put("country", country)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("rating_avg", ratingAvg)
        .put("rating_count", ratingCount)
        .put("is_verified", isVerified)
        .put("is_active", isActive)
        .put("business_hours", businessHours)
        .put("default_markup_percentage", defaultMarkupPercentage)
        .put("hourly_labor_rate", hourlyLaborRate)
        .put("installation_rate_per_sqft", installationRatePerSqft)
        .put("minimum_job_charge", minimumJobCharge)
        .put("minimum_fabrication_charge", minimumFabricationCharge)
        .put("default_edge_finish_cost", defaultEdgeFinishCost)
        .put("waste_factor_percentage", wasteFactorPercentage)
        .put("seam_cost", seamCost)
        .put("pricing_settings", pricingSettings)
        .put("taxes_enabled", taxesEnabled)
        .put("tax_name", taxName)
        .put("material_tax_rate", materialTaxRate)
        .put("labor_tax_rate", laborTaxRate)
        .put("installation_tax_rate", installationTaxRate)
        .put("fabrication_tax_rate", fabricationTaxRate)
        .put("delivery_tax_rate", deliveryTaxRate)
        .put("other_tax_rate", otherTaxRate)
        .put("quickbooks_tax_code_id", quickbooksTaxCodeId)
        .put("default_project_deadline_days", defaultProjectDeadlineDays)
        .put("disabled_modules", disabledModules)
        .put("delivery_options", deliveryOptions)
        .put("created_at", createdAt)
        .put("approval_status", approvalStatus)
        .put("rejection_reason", rejectionReason)
        .put("google_place_id", googlePlaceId)
        .put("review_request_enabled", reviewRequestEnabled)
        .put("review_request_delay_hours", reviewRequestDelayHours)
        .put("subdomain", subdomain)
        .put("portal_settings", portalSettings)
        .put("portal_enabled", portalEnabled)
        .put("made_with_badge", madeWithBadge)
        .put("timezone", timezone)
        .put("locale", locale)
        .put("default_waste_margin_percentage", defaultWasteMarginPercentage)
        .put("default_edge_margin_percentage", defaultEdgeMarginPercentage)
        .put("volume_discount_threshold", volumeDiscountThreshold)
        .put("volume_discount_percentage", volumeDiscountPercentage)
        .put("quote_number_start", quoteNumberStart)
        .put("order_number_start", orderNumberStart)
        .put("invoice_number_start", invoiceNumberStart)
        .put("payment_number_start", paymentNumberStart)
        .put("requisition_workflow_required", requisitionWorkflowRequired)
        .put("requisition_auto_approve_privileged", requisitionAutoApprovePrivileged)
        .take();
}

}  // namespace hm
