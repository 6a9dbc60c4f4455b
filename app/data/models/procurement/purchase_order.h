#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/models/status_look.h"
#include "data/models/supplier.h"

namespace hm {

enum class PurchaseOrderStatus { draft, sent, confirmed, partiallyReceived, received, cancelled };

template <>
struct EnumTraits<PurchaseOrderStatus> {
    using S = PurchaseOrderStatus;
    static constexpr std::string_view typeName = "PurchaseOrderStatus";
    // Draft and cancelled share the words requisitions use for the same states.
    static constexpr std::array entries{
        EnumEntry<S>{S::draft, "draft", "draft", "requisitionStatusDraft"},
        EnumEntry<S>{S::sent, "sent", "sent", "poSent"},
        EnumEntry<S>{S::confirmed, "confirmed", "confirmed", "poConfirmed"},
        EnumEntry<S>{S::partiallyReceived, "partiallyReceived", "partially_received",
                     "poStatusPartiallyReceived"},
        EnumEntry<S>{S::received, "received", "received", "poReceived"},
        EnumEntry<S>{S::cancelled, "cancelled", "cancelled", "requisitionStatusCancelled"},
    };
};

StatusLook purchaseOrderStatusLook(PurchaseOrderStatus status);

// The material colour a line orders.
struct POMaterialColorSummary {
    QString id;
    std::optional<QString> name;
    std::optional<QString> colorHex;

    static POMaterialColorSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const POMaterialColorSummary&) const = default;
};

// The supplier as a purchase order carries it.
struct POSupplierSummary {
    QString id;
    QString name;
    std::optional<QString> email;
    std::optional<SupplierPrimaryContact> primaryContact;

    static POSupplierSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const POSupplierSummary&) const = default;
};

// The sales order a purchase is for.
struct POOrderSummary {
    QString id;
    std::optional<QString> number;
    std::optional<QString> name;

    static POOrderSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const POOrderSummary&) const = default;
};

// One line of a purchase order: whole quantities, measures in centimetres. Money and measures accept
// numbers sent as text; what does not read as a number is 0.
struct PurchaseOrderItem {
    QString id;
    QString purchaseOrderId;
    std::optional<QString> materialColorId;
    QString description;
    qint64 quantity = 1;
    double unitPrice = 0.0;
    double totalPrice = 0.0;
    double lengthCm = 0.0;
    double widthCm = 0.0;
    double thicknessCm = 0.0;
    std::optional<QString> finishType;
    qint64 receivedQuantity = 0;
    std::optional<QString> notes;
    std::optional<DateTime> createdAt;
    std::optional<POMaterialColorSummary> materialColor;

    static PurchaseOrderItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PurchaseOrderItem&) const = default;

    // What is still to receive, kept between 0 and the ordered quantity; a line with a negative quantity
    // has nothing to receive.
    qint64 remainingQuantity() const;
};

struct PurchaseOrder {
    QString id;
    QString companyId;
    QString supplierId;
    std::optional<QString> orderId;  // the sales order the purchase is for
    QString number;
    PurchaseOrderStatus status = PurchaseOrderStatus::draft;
    QString currency = QStringLiteral("USD");
    double subtotal = 0.0;
    double tax = 0.0;
    double total = 0.0;
    std::optional<QString> notes;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> confirmedAt;
    std::optional<DateTime> expectedDeliveryDate;
    std::optional<QString> createdBy;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<POSupplierSummary> supplier;
    std::optional<POOrderSummary> order;
    std::vector<PurchaseOrderItem> items;

    static PurchaseOrder fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PurchaseOrder&) const = default;
};

// The figures of the purchase-orders list. Cancelled orders have no count of their own.
struct PurchaseOrderStats {
    qint64 total = 0;
    qint64 draft = 0;
    qint64 sent = 0;
    qint64 confirmed = 0;
    qint64 partiallyReceived = 0;
    qint64 received = 0;
    double totalValue = 0.0;

    static PurchaseOrderStats fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PurchaseOrderStats&) const = default;
};

}  // namespace hm
