#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/approval_status.h"
#include "data/models/delivery_options.h"

namespace hm {

// The full company profile that the company screens load and save.
struct Company {
    QString id;
    QString userId;
    QString name;
    std::optional<QString> tradeName;
    std::optional<QString> ein;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    std::optional<QString> email;
    std::optional<QString> website;
    std::optional<QString> description;
    std::optional<QString> logo;
    std::optional<QString> dashboardLogoUrl;
    std::optional<QString> emailLogoUrl;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    QString country = QStringLiteral("US");
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> ratingAvg;
    std::optional<qint64> ratingCount;
    bool isVerified = false;
    bool isActive = true;
    std::optional<JsonValue> businessHours;
    double defaultMarkupPercentage = 0;
    std::optional<double> hourlyLaborRate;
    std::optional<double> installationRatePerSqft;
    std::optional<double> minimumJobCharge;
    std::optional<double> minimumFabricationCharge;
    double defaultEdgeFinishCost = 0;
    double wasteFactorPercentage = 0;
    double seamCost = 0;
    std::optional<JsonValue> pricingSettings;
    bool taxesEnabled = true;
    QString taxName = QStringLiteral("Sales Tax");
    double materialTaxRate = 0;
    double laborTaxRate = 0;
    double installationTaxRate = 0;
    double fabricationTaxRate = 0;
    double deliveryTaxRate = 0;
    double otherTaxRate = 0;
    std::optional<QString> quickbooksTaxCodeId;
    std::optional<qint64> defaultProjectDeadlineDays;
    std::optional<QStringList> disabledModules;
    std::optional<DeliveryOptions> deliveryOptions;
    std::optional<DateTime> createdAt;
    ApprovalStatus approvalStatus = ApprovalStatus::pending;
    std::optional<QString> rejectionReason;
    std::optional<QString> googlePlaceId;
    bool reviewRequestEnabled = true;
    qint64 reviewRequestDelayHours = 24;
    std::optional<QString> subdomain;
    std::optional<JsonValue> portalSettings;
    bool portalEnabled = false;
    std::optional<bool> madeWithBadge;
    std::optional<QString> timezone;
    std::optional<QString> locale;
    double defaultWasteMarginPercentage = 0;
    double defaultEdgeMarginPercentage = 0;
    std::optional<double> volumeDiscountThreshold;
    std::optional<double> volumeDiscountPercentage;
    qint64 quoteNumberStart = 1;
    qint64 orderNumberStart = 1;
    qint64 invoiceNumberStart = 1;
    qint64 paymentNumberStart = 1;
    bool requisitionWorkflowRequired = false;
    bool requisitionAutoApprovePrivileged = false;

    // Cleans the numeric fields that may arrive as text, then reads the cleaned copy; the given
    // object is left unchanged. Every reading of a company goes through here.
    static Company fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Company&) const = default;
};

}  // namespace hm
