#include "presentation/features/suppliers/supplier_form_values.h"

#include "data/models/crm/entity_prefill_data.h"

namespace hm {
namespace {

std::optional<QString> supplierFieldOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QString firstPresent(const std::optional<QString>& first, const std::optional<QString>& second,
                     const std::optional<QString>& third = std::nullopt) {
    if (first) return *first;
    if (second) return *second;
    return third.value_or(QString());
}

}  // namespace

SupplierFormValues SupplierFormValues::start(const std::optional<Supplier>& supplier,
                                             const std::optional<EntityPrefillData>& prefill,
                                             const std::optional<QString>& initialName) {
    const auto fromSupplier = [&](std::optional<QString> Supplier::*field) -> std::optional<QString> {
        return supplier ? (*supplier).*field : std::nullopt;
    };
    const auto fromPrefill = [&](std::optional<QString> EntityPrefillData::*field) -> std::optional<QString> {
        return prefill ? (*prefill).*field : std::nullopt;
    };
    SupplierFormValues values;
    values.name = firstPresent(supplier ? std::optional(supplier->name) : std::nullopt,
                               fromPrefill(&EntityPrefillData::name), initialName);
    values.email = firstPresent(fromSupplier(&Supplier::email), fromPrefill(&EntityPrefillData::email));
    values.phone = firstPresent(fromSupplier(&Supplier::phone), fromPrefill(&EntityPrefillData::phone));
    values.whatsapp = firstPresent(fromSupplier(&Supplier::whatsapp), fromPrefill(&EntityPrefillData::cell));
    values.address = firstPresent(fromSupplier(&Supplier::address), fromPrefill(&EntityPrefillData::address));
    values.city = firstPresent(fromSupplier(&Supplier::city), fromPrefill(&EntityPrefillData::city));
    values.state = firstPresent(fromSupplier(&Supplier::state), fromPrefill(&EntityPrefillData::state));
    values.postalCode =
        firstPresent(fromSupplier(&Supplier::postalCode), fromPrefill(&EntityPrefillData::zipCode));
    values.country = firstPresent(fromSupplier(&Supplier::country), fromPrefill(&EntityPrefillData::country));
    values.taxId = firstPresent(fromSupplier(&Supplier::taxId), fromPrefill(&EntityPrefillData::taxId));
    values.website = firstPresent(fromSupplier(&Supplier::website), fromPrefill(&EntityPrefillData::website));
    values.notes = firstPresent(fromSupplier(&Supplier::notes), fromPrefill(&EntityPrefillData::notes));
    if (supplier) values.categories = supplier->categories;
    return values;
}

std::optional<QString> normalizeSupplierWebsite(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    if (trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return trimmed;
    return QStringLiteral("https://") + trimmed;
}

CreateSupplierRequest supplierCreateRequest(const SupplierFormValues& values,
                                            const std::optional<QString>& sourceClientId,
                                            const std::optional<QString>& logoUrl) {
    CreateSupplierRequest request;
    request.name = values.name.trimmed();
    request.sourceClientId = sourceClientId;
    request.email = supplierFieldOrNone(values.email);
    request.phone = supplierFieldOrNone(values.phone);
    request.whatsapp = supplierFieldOrNone(values.whatsapp);
    request.address = supplierFieldOrNone(values.address);
    request.city = supplierFieldOrNone(values.city);
    request.state = supplierFieldOrNone(values.state);
    request.postalCode = supplierFieldOrNone(values.postalCode);
    request.country = supplierFieldOrNone(values.country);
    request.taxId = supplierFieldOrNone(values.taxId);
    request.website = normalizeSupplierWebsite(values.website);
    request.notes = supplierFieldOrNone(values.notes);
    request.categories = values.categories;
    request.logoUrl = logoUrl;
    return request;
}

UpdateSupplierRequest supplierUpdateRequest(const SupplierFormValues& values, bool logoChanged,
                                            const std::optional<QString>& logoUrl) {
    const CreateSupplierRequest fields = supplierCreateRequest(values, std::nullopt, std::nullopt);
    UpdateSupplierRequest request;
    request.name = fields.name;
    request.email = fields.email;
    request.phone = fields.phone;
    request.whatsapp = fields.whatsapp;
    request.address = fields.address;
    request.city = fields.city;
    request.state = fields.state;
    request.postalCode = fields.postalCode;
    request.country = fields.country;
    request.taxId = fields.taxId;
    request.website = fields.website;
    request.notes = fields.notes;
    request.categories = fields.categories;
    request.cleared = QStringList{"email",       "phone",   "whatsapp", "address", "city", "state",
                                  "postal_code", "country", "tax_id",   "website", "notes"};
    if (logoChanged) {
        request.logoUrl = logoUrl;
        request.clearLogo = !logoUrl.has_value();
    } else {
        request.clearLogo = false;
    }
    return request;
}

}  // namespace hm
