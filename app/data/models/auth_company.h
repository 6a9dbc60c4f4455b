#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/approval_status.h"

namespace hm {

// The signed-in user's current company as the session sees it, with the user's role and permissions in
// it. Every permission check of the application is answered by hasPermission on this record.
struct AuthCompany {
    QString id;
    QString name;
    std::optional<QString> tradeName;
    std::optional<QString> logo;
    std::optional<QString> dashboardLogoUrl;
    bool isVerified = false;
    ApprovalStatus approvalStatus = ApprovalStatus::pending;
    std::optional<QString> rejectionReason;
    std::optional<qint64> defaultProjectDeadlineDays;
    QStringList disabledModules;
    std::optional<QString> timezone;
    std::optional<QString> country;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> userRole;
    std::optional<std::map<QString, bool>> userPermissions;
    bool userTimeClockOnly = false;
    double maxClientDiscountPercentage = 100;
    qint64 quoteNumberStart = 1;
    qint64 orderNumberStart = 1;
    qint64 invoiceNumberStart = 1;
    qint64 paymentNumberStart = 1;
    QString projectCodePrefix = QStringLiteral("P");
    qint64 projectCodeStart = 1;
    std::optional<JsonValue> businessHours;
    std::optional<DateTime> deletionRequestedAt;

    static AuthCompany fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AuthCompany&) const = default;

    // The owner holds every permission except the two price-visibility keys; then the member's own map
    // decides (an explicit false is final); then the implied-permission rules.
    bool hasPermission(const QString& key) const;
    bool isOwner() const;
    bool isAdmin() const;  // owner or admin
    bool canDeleteCompany() const { return hasPermission(QStringLiteral("company.delete")); }
    bool canEditCompany() const { return hasPermission(QStringLiteral("company.edit")); }
    bool canViewPrices() const { return hasPermission(QStringLiteral("pricing.view_prices")); }
    bool canApproveQuotes() const { return hasPermission(QStringLiteral("crm.approve_quotes")); }
    bool canManageLeadSources() const {
        return hasPermission(QStringLiteral("integrations.manage_lead_sources"));
    }
    // The calendar shows such a member only the activities assigned to them.
    bool seesOnlyAssignedSchedule() const;
    bool isModuleDisabled(const QString& moduleId) const { return disabledModules.contains(moduleId); }
};

}  // namespace hm
