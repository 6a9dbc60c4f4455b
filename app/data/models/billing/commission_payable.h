#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/commission_rate_type.h"
#include "data/models/commission_type.h"

namespace hm {

enum class CommissionPayableStatus { pending, approved, paid, partial, cancelled };

template <>
struct EnumTraits<CommissionPayableStatus> {
    static constexpr std::string_view typeName = "CommissionPayableStatus";
    static constexpr std::array entries{
        EnumEntry<CommissionPayableStatus>{CommissionPayableStatus::pending, "pending", "pending"},
        EnumEntry<CommissionPayableStatus>{CommissionPayableStatus::approved, "approved", "approved"},
        EnumEntry<CommissionPayableStatus>{CommissionPayableStatus::paid, "paid", "paid"},
        EnumEntry<CommissionPayableStatus>{CommissionPayableStatus::partial, "partial", "partial"},
        EnumEntry<CommissionPayableStatus>{CommissionPayableStatus::cancelled, "cancelled", "cancelled"},
    };
};

// A commission the company owes for a sale, to a team member or to a client, followed through approval
// and payment. The amounts are the backend's; the linked order, quote and invoice are kept as sent.
struct CommissionPayable {
    QString id;
    QString companyId;
    std::optional<QString> orderId;
    std::optional<QString> quoteId;
    std::optional<QString> invoiceId;
    QString recipientType;  // "team_member" or "client"
    QString recipientId;
    QString recipientName;
    CommissionType commissionType = CommissionType::inclusive;
    CommissionRateType commissionRateType = CommissionRateType::percentage;
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    double baseAmount = 0;
    double commissionAmount = 0;
    CommissionPayableStatus status = CommissionPayableStatus::pending;
    std::optional<QString> statusLabel;
    double amountPaid = 0;
    double balanceDue = 0;
    std::optional<DateTime> paymentDate;
    std::optional<QString> paymentMethod;
    std::optional<QString> paymentReference;
    std::optional<QString> notes;
    std::optional<DateTime> approvedAt;
    std::optional<QString> approvedBy;
    std::optional<DateTime> paidAt;
    std::optional<QString> paidBy;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<JsonValue> order;
    std::optional<JsonValue> quote;
    std::optional<JsonValue> invoice;

    static CommissionPayable fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CommissionPayable&) const = default;
};

struct RecipientCommissionSummary {
    std::optional<QString> recipientId;
    std::optional<QString> recipientName;
    std::optional<QString> recipientType;
    double totalCommission = 0;
    double totalPaid = 0;
    double totalPending = 0;
    qint64 count = 0;

    static RecipientCommissionSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const RecipientCommissionSummary&) const = default;
};

// Commission totals and counts per payable state, and per recipient.
struct CommissionSummary {
    double totalCommission = 0;
    double totalPaid = 0;
    double totalPending = 0;
    double totalApproved = 0;
    double totalPartial = 0;
    double totalCancelled = 0;
    qint64 count = 0;  // "total_count"
    qint64 countPending = 0;
    qint64 countApproved = 0;
    qint64 countPaid = 0;
    qint64 countPartial = 0;
    qint64 countCancelled = 0;
    std::vector<RecipientCommissionSummary> byRecipient;

    static CommissionSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CommissionSummary&) const = default;
};

}  // namespace hm
