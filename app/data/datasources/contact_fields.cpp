#include "data/datasources/contact_fields.h"

#include "data/datasources/body_builder.h"

namespace hm {

Json ContactFields::toBody() const {
    return BodyBuilder()
        .set("first_name", firstName)
        .opt("last_name", lastName)
        .opt("title", title)
        .opt("email", email)
        .opt("phone", phone)
        .opt("cell", cell)
        .set("receive_quotes", receiveQuotes)
        .set("receive_invoices", receiveInvoices)
        .opt("notes", notes);
}

}  // namespace hm
