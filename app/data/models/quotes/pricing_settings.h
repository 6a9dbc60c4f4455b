#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// The company's pricing and payment defaults for its quotes, and its deposit workflow.
struct PricingSettings {
    QString id;
    QString companyId;
    QString defaultUnit = QStringLiteral("inches");  // "measurement_unit"
    QString currencyCode = QStringLiteral("USD");    // "currency"
    QString currencySymbol = QStringLiteral("$");
    std::optional<QString> defaultTaxRateId;
    bool taxInclusive = false;
    qint64 quoteExpirationDays = 30;
    std::optional<QString> paymentTerms;
    QStringList paymentTermsOptions;
    double roundPricesTo = 0.01;
    double roundMeasurementsTo = 0;
    bool showLineDiscountsInSummary = false;
    double minimumJobCharge = 0;
    std::optional<QString> defaultPaymentType;
    bool defaultDepositRequired = false;
    std::optional<double> defaultDepositPercentage;
    std::optional<qint64> defaultInstallmentsCount;
    std::optional<QString> defaultPaymentDescription;
    bool defaultPaymentAutoApply = false;
    QString depositWorkflowMode = QStringLiteral("flexible");
    bool enforceDepositBeforeOrder = false;
    bool deferAutomationUntilDeposit = false;
    bool promptContractBeforeOrder = false;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static PricingSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PricingSettings&) const = default;
};

}  // namespace hm
