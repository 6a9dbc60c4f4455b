#include "data/models/delivery_options.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

DeliveryOptions DeliveryOptions::fromJson(const Json& json) {
    const JsonReader r(json);
    DeliveryOptions d;
    d.acceptsPickup = r.flag("accepts_pickup", true);
    d.offersLocalDelivery = r.flag("offers_local_delivery", false);
    d.offersCarrierShipping = r.flag("offers_carrier_shipping", false);
    d.deliveryRadiusKm = r.safeInt("delivery_radius_km");
    d.minimumDeliveryOrder = r.realOrNull("minimum_delivery_order");
    d.deliveryFee = r.realOrNull("delivery_fee");
    d.deliveryDistanceUnit = r.textOr("delivery_distance_unit", d.deliveryDistanceUnit);
    d.deliveryCostPerDistanceUnit = r.realOrNull("delivery_cost_per_distance_unit");
    d.deliverySizeSurchargePerSqft = r.realOrNull("delivery_size_surcharge_per_sqft");
    d.deliveryWeightSurchargePerLb = r.realOrNull("delivery_weight_surcharge_per_lb");
    // Missing gives the usual 18 lb; a value that is there but unreadable gives 0.
    if (r.has("delivery_default_weight_per_sqft"))
        d.deliveryDefaultWeightPerSqft = r.realOrZero("delivery_default_weight_per_sqft");
    d.freeDeliveryAvailable = r.flag("free_delivery_available", false);
    d.freeDeliveryMinimum = r.realOrNull("free_delivery_minimum");
    d.deliveryPolicyNotes = r.optText("delivery_policy_notes");
    return d;
}

Json DeliveryOptions::toJson() const {
    return JsonWriter()
        .put("accepts_pickup", acceptsPickup)
        .put("offers_local_delivery", offersLocalDelivery)
        .put("offers_carrier_shipping", offersCarrierShipping)
        .put("delivery_radius_km", deliveryRadiusKm)
        .put("minimum_delivery_order", minimumDeliveryOrder)
        .put("delivery_fee", deliveryFee)
        .put("delivery_distance_unit", deliveryDistanceUnit)
        .put("delivery_cost_per_distance_unit", deliveryCostPerDistanceUnit)
        .put("delivery_size_surcharge_per_sqft", deliverySizeSurchargePerSqft)
        .put("delivery_weight_surcharge_per_lb", deliveryWeightSurchargePerLb)
        .put("delivery_default_weight_per_sqft", deliveryDefaultWeightPerSqft)
        .put("free_delivery_available", freeDeliveryAvailable)
        .put("free_delivery_minimum", freeDeliveryMinimum)
        .put("delivery_policy_notes", deliveryPolicyNotes)
        .take();
}

}  // namespace hm
