#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/status_look.h"

namespace hm {

enum class RequisitionStatus { draft, submitted, approved, rejected, converted, cancelled };

template <>
struct EnumTraits<RequisitionStatus> {
    using S = RequisitionStatus;
    static constexpr std::string_view typeName = "RequisitionStatus";
    static constexpr std::array entries{
        EnumEntry<S>{S::draft, "draft", "draft", "requisitionStatusDraft"},
        EnumEntry<S>{S::submitted, "submitted", "submitted", "requisitionStatusSubmitted"},
        EnumEntry<S>{S::approved, "approved", "approved", "requisitionStatusApproved"},
        EnumEntry<S>{S::rejected, "rejected", "rejected", "requisitionStatusRejected"},
        EnumEntry<S>{S::converted, "converted", "converted", "requisitionStatusConverted"},
        EnumEntry<S>{S::cancelled, "cancelled", "cancelled", "requisitionStatusCancelled"},
    };
};

enum class RequisitionPriority { low, normal, high, urgent };

template <>
struct EnumTraits<RequisitionPriority> {
    using P = RequisitionPriority;
    static constexpr std::string_view typeName = "RequisitionPriority";
    static constexpr std::array entries{
        EnumEntry<P>{P::low, "low", "low", "low"},
        EnumEntry<P>{P::normal, "normal", "normal", "weightNormal"},
        EnumEntry<P>{P::high, "high", "high", "high"},
        EnumEntry<P>{P::urgent, "urgent", "urgent", "urgent"},
    };
};

StatusLook requisitionStatusLook(RequisitionStatus status);
StatusLook requisitionPriorityLook(RequisitionPriority priority);

// A person named on a requisition: requester, assignee or approver.
struct RequisitionUserSummary {
    QString id;
    QString name;
    std::optional<QString> email;

    static RequisitionUserSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const RequisitionUserSummary&) const = default;
};

// One line of a requisition. The reals accept numbers sent as text (unreadable ones are 0); the line's
// estimated total is kept as sent, never recomputed.
struct PurchaseRequisitionItem {
    QString id;
    std::optional<QString> requisitionId;
    QString itemType;  // "material", "fixture", "equipment", "rental", "service", "other"
    QString description;
    std::optional<QString> materialColorId;
    std::optional<QString> stoneTypeId;
    double quantity = 0.0;
    std::optional<QString> unit;
    double estimatedUnitPrice = 0.0;
    double estimatedTotal = 0.0;
    std::optional<QString> preferredSupplierId;  // conversion makes one purchase order per supplier
    std::optional<JsonValue> specifications;
    std::optional<QString> notes;
    std::optional<QString> createdAt;  // as sent

    static PurchaseRequisitionItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PurchaseRequisitionItem&) const = default;
};

// A company's internal request to buy goods, from draft through approval to purchase orders. Dates stay
// the backend's texts and are written back unchanged.
struct PurchaseRequisition {
    QString id;
    QString companyId;
    std::optional<QString> projectId;
    std::optional<QString> orderId;
    QString number;
    RequisitionStatus status = RequisitionStatus::draft;
    RequisitionPriority priority = RequisitionPriority::normal;
    std::optional<QString> statusLabel;
    std::optional<QString> statusColor;
    std::optional<QString> priorityLabel;
    std::optional<QString> requestedBy;
    std::optional<QString> assignedTo;
    std::optional<QString> approvedBy;
    std::optional<RequisitionUserSummary> requester;
    std::optional<RequisitionUserSummary> assignee;
    std::optional<RequisitionUserSummary> approver;
    std::optional<QString> approvedAt;
    std::optional<QString> rejectionReason;
    std::optional<QString> neededBy;
    std::optional<QString> notes;
    std::optional<QString> reason;
    QString currency = QStringLiteral("USD");
    double estimatedTotal = 0.0;
    std::optional<QString> purchaseOrderId;
    std::optional<QString> submittedAt;
    std::optional<QString> convertedAt;
    std::vector<PurchaseRequisitionItem> items;
    std::optional<qint64> itemsCount;
    bool canSubmit = false;
    bool canApprove = false;
    bool canConvert = false;
    bool isEditable = false;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static PurchaseRequisition fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PurchaseRequisition&) const = default;
};

}  // namespace hm
