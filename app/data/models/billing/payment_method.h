#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A way the company takes payment (check, card, transfer...), optionally processed by a card gateway.
struct PaymentMethod {
    QString id;
    QString companyId;
    QString name;
    std::optional<QString> icon;
    qint64 sequence = 0;
    bool isActive = true;
    std::optional<QString> paymentGatewayId;
    std::optional<QString> gatewayName;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static PaymentMethod fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PaymentMethod&) const = default;
};

}  // namespace hm
