#include "data/models/quotes/quote_deposit_payment.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

QuoteDepositPayment QuoteDepositPayment::fromJson(const Json& json) {
    const JsonReader r(json);
    QuoteDepositPayment p;
    p.id = r.text("id");
    p.number = r.optText("number");
    p.amount = r.realOrZero("amount");
    p.status = r.textOr("status", QStringLiteral("pending"));
    p.paymentMethod = r.optText("payment_method");
    p.paymentDate = r.optText("payment_date");
    p.description = r.optText("description");
    p.notes = r.optText("notes");
    p.isDeposit = r.flag("is_deposit", true);
    p.paymentUrl = r.optText("payment_url");
    p.createdAt = r.optDate("created_at");
    return p;
}

Json QuoteDepositPayment::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("number", number)
        .put("amount", amount)
        .put("status", status)
        .put("payment_method", paymentMethod)
        .put("payment_date", paymentDate)
        .put("description", description)
        .put("notes", notes)
        .put("is_deposit", isDeposit)
        .put("payment_url", paymentUrl)
        .put("created_at", createdAt)
        .take();
}

}  // namespace hm
