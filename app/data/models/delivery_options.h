#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// The company's pickup and delivery terms.
struct DeliveryOptions {
    bool acceptsPickup = true;
    bool offersLocalDelivery = false;
    bool offersCarrierShipping = false;
    std::optional<qint64> deliveryRadiusKm;
    std::optional<double> minimumDeliveryOrder;
    std::optional<double> deliveryFee;
    QString deliveryDistanceUnit = QStringLiteral("mi");
    std::optional<double> deliveryCostPerDistanceUnit;
    std::optional<double> deliverySizeSurchargePerSqft;
    std::optional<double> deliveryWeightSurchargePerLb;
    double deliveryDefaultWeightPerSqft = 18;
    bool freeDeliveryAvailable = false;
    std::optional<double> freeDeliveryMinimum;
    std::optional<QString> deliveryPolicyNotes;

    static DeliveryOptions fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DeliveryOptions&) const = default;
};

}  // namespace hm
