#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string_view>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/models/status_look.h"

namespace hm {

// The condition goods arrived in.
enum class ReceivingCondition { good, damaged, wrongItem };

template <>
struct EnumTraits<ReceivingCondition> {
    using C = ReceivingCondition;
    static constexpr std::string_view typeName = "ReceivingCondition";
    static constexpr std::array entries{
        EnumEntry<C>{C::good, "good", "good", "poGood"},
        EnumEntry<C>{C::damaged, "damaged", "damaged", "poDamaged"},
        EnumEntry<C>{C::wrongItem, "wrongItem", "wrong_item", "poWrongItem"},
    };
};

StatusLook receivingConditionLook(ReceivingCondition condition);

// The purchase-order line as the receiving history shows it.
struct ReceivingPOItemSummary {
    QString id;
    std::optional<QString> description;
    std::optional<QString> materialColorId;
    qint64 quantity = 0;  // ordered on the line

    static ReceivingPOItemSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ReceivingPOItemSummary&) const = default;
};

// The inventory piece a receipt added.
struct ReceivingPieceSummary {
    QString id;
    std::optional<QString> title;
    std::optional<QString> barcode;
    std::optional<QString> binNumber;

    static ReceivingPieceSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ReceivingPieceSummary&) const = default;
};

struct ReceivingUserSummary {
    QString id;
    std::optional<QString> name;

    static ReceivingUserSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ReceivingUserSummary&) const = default;
};

// One receipt against one purchase-order line. Its four own ids must arrive as text; who received the
// goods may arrive in any form.
struct ReceivingRecord {
    QString id;
    QString companyId;
    QString purchaseOrderId;
    QString purchaseOrderItemId;
    std::optional<QString> pieceId;
    QString receivedBy;
    qint64 quantityReceived = 1;
    ReceivingCondition condition = ReceivingCondition::good;
    std::optional<QString> notes;
    std::optional<DateTime> receivedAt;
    std::optional<DateTime> createdAt;
    std::optional<ReceivingPOItemSummary> purchaseOrderItem;
    std::optional<ReceivingPieceSummary> piece;
    std::optional<ReceivingUserSummary> receivedByUser;

    static ReceivingRecord fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ReceivingRecord&) const = default;
};

}  // namespace hm
