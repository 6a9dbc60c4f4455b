#include "presentation/features/client_form/qb_customer_fill.h"

#include "core/network/json_value.h"
#include "data/json/json_reader.h"

namespace hm {

QString QbCustomerFill::text(const Json& customer, const char* key) {
    if (!customer.is_object()) return {};
    const auto found = customer.find(key);
    if (found == customer.end() || found->is_null()) return {};
    return JsonReader::textForm(*found);
}

QString QbCustomerFill::title(const Json& customer) {
    const QString name = text(customer, "name");
    return name.isEmpty() ? text(customer, "company") : name;
}

void QbCustomerFill::apply(ClientFormValues& values, const Json& customer) {
    const QString id = text(customer, "id");
    values.linkedQbCustomerId = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    const auto copy = [&customer](QString& target, const char* key) {
        const QString value = text(customer, key);
        if (!value.isEmpty()) target = value;
    };
    const auto copyOptional = [&customer](std::optional<QString>& target, const char* key) {
        const QString value = text(customer, key);
        if (!value.isEmpty()) target = value;
    };
    copy(values.name, "name");
    copy(values.email, "email");
    copyOptional(values.phone, "phone");
    copyOptional(values.cell, "mobile");
    copy(values.address, "address");
    copy(values.addressLine2, "addressLine2");
    copy(values.city, "city");
    copy(values.state, "state");
    copy(values.zipCode, "zipCode");
    copy(values.country, "country");
    copy(values.notes, "notes");
}

}  // namespace hm
