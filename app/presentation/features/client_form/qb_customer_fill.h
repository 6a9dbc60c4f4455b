#pragma once

#include <QString>

#include "core/network/json_fwd.h"
#include "presentation/features/client_form/client_form_values.h"

namespace hm {

// Copying a customer of the connected accounting service into a new client's form.
class QbCustomerFill {
public:
    // A customer value as text: numbers in their decimal form, missing or null as empty.
    static QString text(const Json& customer, const char* key);
    // The id of the client already linked to the customer; empty when none.
    static QString linkedClientId(const Json& customer) { return text(customer, "linkedClientId"); }
    // The row title: the name, else the company.
    static QString title(const Json& customer);
    // The customer's id becomes the link kept for the save; every contact and address value the customer
    // has replaces the form's, the empty ones leave the form as it was. Nothing is trimmed.
    static void apply(ClientFormValues& values, const Json& customer);
};

}  // namespace hm
