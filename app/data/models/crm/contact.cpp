#include "data/models/crm/contact.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

bool filled(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

}  // namespace

Contact Contact::fromJson(const Json& json) {
    const JsonReader r(json);
    Contact c;
    c.id = r.text("id");
    c.clientId = r.optText("client_id");
    c.accountId = r.optText("account_id");
    c.supplierId = r.optText("supplier_id");
    c.companyId = r.text("company_id");
    c.firstName = r.text("first_name");
    c.lastName = r.optText("last_name");
    c.title = r.optText("title");
    c.email = r.optText("email");
    c.phone = r.optText("phone");
    c.phone2 = r.optText("phone2");
    c.cell = r.optText("cell");
    c.contactType = r.textOr("contact_type", QStringLiteral("primary"));
    c.isPrimary = r.flag("is_primary", false);
    c.receiveQuotes = r.flag("receive_quotes", true);
    c.receiveInvoices = r.flag("receive_invoices", true);
    c.receiveUpdates = r.flag("receive_updates", true);
    c.notes = r.optText("notes");
    c.externalId = r.optText("external_id");
    c.importedAt = r.optDate("imported_at");
    c.createdAt = r.optDate("created_at");
    c.updatedAt = r.optDate("updated_at");
    c.fullName = r.optText("full_name");
    c.contactTypeLabel = r.optText("contact_type_label");
    return c;
}

Json Contact::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("client_id", clientId)
        .put("account_id", accountId)
        .put("supplier_id", supplierId)
        .put("company_id", companyId)
        .put("first_name", firstName)
        .put("last_name", lastName)
        .put("title", title)
        .put("email", email)
        .put("phone", phone)
        .put("phone2", phone2)
        .put("cell", cell)
        .put("contact_type", contactType)
        .put("is_primary", isPrimary)
        .put("receive_quotes", receiveQuotes)
        .put("receive_invoices", receiveInvoices)
        .put("receive_updates", receiveUpdates)
        .put("notes", notes)
        .put("external_id", externalId)
        .put("imported_at", importedAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("full_name", fullName)
        .put("contact_type_label", contactTypeLabel)
        .take();
}

bool Contact::hasPhone() const {
    return filled(phone) || filled(cell) || filled(phone2);
}

bool Contact::hasEmail() const {
    return filled(email);
}

QString Contact::displayName() const {
    if (fullName) return *fullName;
    return (firstName + QLatin1Char(' ') + lastName.value_or(QString())).trimmed();
}

}  // namespace hm
