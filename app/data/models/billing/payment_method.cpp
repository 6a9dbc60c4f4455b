#include "data/models/billing/payment_method.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

PaymentMethod PaymentMethod::fromJson(const Json& json) {
    const JsonReader r(json);
    PaymentMethod m;
    m.id = r.id("id");
    m.companyId = r.id("company_id");
    m.name = r.text("name");
    m.icon = r.optText("icon");
    m.sequence = r.truncIntOr("sequence", 0);
    m.isActive = r.flag("is_active", true);
    m.paymentGatewayId = r.optId("payment_gateway_id");
    m.gatewayName = r.optText("gateway_name");
    m.createdAt = r.optDate("created_at");
    m.updatedAt = r.optDate("updated_at");
    return m;
}

Json PaymentMethod::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("name", name)
        .put("icon", icon)
        .put("sequence", sequence)
        .put("is_active", isActive)
        .put("payment_gateway_id", paymentGatewayId)
        .put("gateway_name", gatewayName)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm
