#include "data/models/auth_company.h"

#include "core/utils/permission_dependencies.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

// A non-empty "logo_url" wins over "logo"; either must hold text.
std::optional<QString> readLogo(const JsonReader& r) {
    const Json* url = r.find("logo_url");
    if (url && !url->is_null() && !JsonReader::textForm(*url).isEmpty()) return r.optText("logo_url");
    return r.optText("logo");
}

}  // namespace

AuthCompany AuthCompany::fromJson(const Json& json) {
    const JsonReader r(json);
    AuthCompany c;
    c.id = r.id("id");
    c.name = r.text("name");
    c.tradeName = r.optText("trade_name");
    c.logo = readLogo(r);
    c.dashboardLogoUrl = r.optText("dashboard_logo_url");
    c.isVerified = r.flag("is_verified", false);
    c.approvalStatus = r.enumOr("approval_status", ApprovalStatus::pending);
    c.rejectionReason = r.optText("rejection_reason");
    c.defaultProjectDeadlineDays = r.optTruncInt("default_project_deadline_days");
    c.disabledModules = r.textList("disabled_modules");
    c.timezone = r.optText("timezone");
    c.country = r.optText("country");
    c.latitude = r.realOrNull("latitude");
    c.longitude = r.realOrNull("longitude");
    c.userRole = r.optText("user_role");
    // Looked up on every permission check, never listed: a sorted map serves those checks best.
    if (const auto permissions = r.optFlagMap("user_permissions"))
        c.userPermissions.emplace(permissions->begin(), permissions->end());
    c.userTimeClockOnly = r.flag("user_time_clock_only", false);
    c.maxClientDiscountPercentage = r.realOr("max_client_discount_percentage", 100);
    c.quoteNumberStart = r.truncIntOr("quote_number_start", 1);
    c.orderNumberStart = r.truncIntOr("order_number_start", 1);
    c.invoiceNumberStart = r.truncIntOr("invoice_number_start", 1);
    c.paymentNumberStart = r.truncIntOr("payment_number_start", 1);
    c.projectCodePrefix = r.textOr("project_code_prefix", QStringLiteral("P"));
    c.projectCodeStart = r.truncIntOr("project_code_start", 1);
    c.businessHours = r.optObject("business_hours");
    c.deletionRequestedAt = r.optDate("deletion_requested_at");
    return c;
}

Json AuthCompany::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("trade_name", tradeName)
        .put("logo", logo)
        .put("dashboard_logo_url", dashboardLogoUrl)
        .put("is_verified", isVerified)
        .put("approval_status", approvalStatus)
        .put("rejection_reason", rejectionReason)
        .put("default_project_deadline_days", defaultProjectDeadlineDays)
        .put("disabled_modules", disabledModules)
        .put("timezone", timezone)
        .put("country", country)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("user_role", userRole)
        .put("user_permissions", userPermissions)
        .put("user_time_clock_only", userTimeClockOnly)
        .put("max_client_discount_percentage", maxClientDiscountPercentage)
        .put("quote_number_start", quoteNumberStart)
        .put("order_number_start", orderNumberStart)
        .put("invoice_number_start", invoiceNumberStart)
        .put("payment_number_start", paymentNumberStart)
        .put("project_code_prefix", projectCodePrefix)
        .put("project_code_start", projectCodeStart)
        .put("business_hours", businessHours)
        .put("deletion_requested_at", deletionRequestedAt)
        .take();
}

bool AuthCompany::isOwner() const {
    return userRole == QStringLiteral("owner");
}

bool AuthCompany::isAdmin() const {
    return isOwner() || userRole == QStringLiteral("admin");
}

bool AuthCompany::hasPermission(const QString& key) const {
    if (isOwner() && key != QStringLiteral("pricing.view_prices") &&
        key != QStringLiteral("pricing.view_costs"))
        return true;
    if (userPermissions) {
        const auto it = userPermissions->find(key);
        if (it != userPermissions->end()) return it->second;
    }
    return PermissionDependencies::hasImplicitPermission(userPermissions, key);
}

bool AuthCompany::seesOnlyAssignedSchedule() const {
    if (isOwner() || !userPermissions) return false;
    auto on = [this](const char* key) {
        const auto it = userPermissions->find(QString::fromLatin1(key));
        return it != userPermissions->end() && it->second;
    };
    return on("visibility.assigned_only") && !on("visibility.schedule_all");
}

}  // namespace hm
