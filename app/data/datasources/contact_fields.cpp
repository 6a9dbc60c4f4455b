#include "data/datasources/contact_fields.h"

#include "data/datasources/body_builder.h"

namespace hm {

Json ContactFields::toBody() const {
    BodyBuilder body;
    const auto text = [&](std::string_view key, const std::optional<QString>& value) {
        if (clearEmptied)
            body.always(key, value);
        else
            body.opt(key, value);
    };
    body.set("first_name", firstName);
    text("last_name", lastName);
    text("title", title);
    text("email", email);
    text("phone", phone);
    text("cell", cell);
    body.set("receive_quotes", receiveQuotes).set("receive_invoices", receiveInvoices);
    text("notes", notes);
    return body.build();
}

}  // namespace hm
