#include "data/models/crm/address.h"

#include <QStringList>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

Address Address::fromJson(const Json& json) {
    const JsonReader r(json);
    Address a;
    a.id = r.text("id");
    a.companyId = r.text("company_id");
    a.addressableType = r.text("addressable_type");
    a.addressableId = r.text("addressable_id");
    a.type = r.textOr("type", QStringLiteral("primary"));
    a.label = r.optText("label");
    a.addressLine1 = r.text("address_line_1");
    a.addressLine2 = r.optText("address_line_2");
    a.city = r.text("city");
    a.state = r.optText("state");
    a.zipCode = r.optText("zip_code");
    a.country = r.optText("country");
    a.contactName = r.optText("contact_name");
    a.contactPhone = r.optText("contact_phone");
    a.contactEmail = r.optText("contact_email");
    a.isPrimary = r.flag("is_primary", false);
    a.isBilling = r.flag("is_billing", false);
    a.latitude = r.realOrNull("latitude");
    a.longitude = r.realOrNull("longitude");
    a.notes = r.optText("notes");
    a.accessInstructions = r.optText("access_instructions");
    a.createdAt = r.optDate("created_at");
    a.updatedAt = r.optDate("updated_at");
    a.formattedAddress = r.optText("formatted_address");
    a.typeLabel = r.optText("type_label");
    return a;
}

Json Address::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("addressable_type", addressableType)
        .put("addressable_id", addressableId)
        .put("type", type)
        .put("label", label)
        .put("address_line_1", addressLine1)
        .put("address_line_2", addressLine2)
        .put("city", city)
        .put("state", state)
        .put("zip_code", zipCode)
        .put("country", country)
        .put("contact_name", contactName)
        .put("contact_phone", contactPhone)
        .put("contact_email", contactEmail)
        .put("is_primary", isPrimary)
        .put("is_billing", isBilling)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("notes", notes)
        .put("access_instructions", accessInstructions)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("formatted_address", formattedAddress)
        .put("type_label", typeLabel)
        .take();
}

QString Address::displayAddress() const {
    if (formattedAddress && !formattedAddress->isEmpty()) return *formattedAddress;
    QStringList parts{addressLine1};
    if (addressLine2 && !addressLine2->isEmpty()) parts << *addressLine2;
    parts << city;
    if (state && !state->isEmpty()) parts << *state;
    if (zipCode && !zipCode->isEmpty()) parts << *zipCode;
    if (country && !country->isEmpty() && *country != QLatin1String("US")) parts << *country;
    return parts.join(QStringLiteral(", "));
}

}  // namespace hm
