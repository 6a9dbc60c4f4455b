#include "data/models/supplier.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

SupplierPrimaryContact SupplierPrimaryContact::fromJson(const Json& json) {
    const JsonReader r(json);
    SupplierPrimaryContact c;
    c.id = r.id("id");
    c.name = r.has("name") ? r.text("name") : r.textOr("full_name", QString());
    c.title = r.optText("title");
    c.email = r.optText("email");
    c.phone = r.optText("phone");
    c.cell = r.optText("cell");
    return c;
}

Json SupplierPrimaryContact::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("title", title)
        .put("email", email)
        .put("phone", phone)
        .put("cell", cell)
        .take();
}

SupplierRecentOrder SupplierRecentOrder::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"),
            r.optText("number"),
            r.optText("status"),
            r.realOr("total", 0.0),
            r.optText("currency"),
            r.optText("expected_delivery_date"),
            r.optDate("created_at")};
}

Json SupplierRecentOrder::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("number", number)
        .put("status", status)
        .put("total", total)
        .put("currency", currency)
        .put("expected_delivery_date", expectedDeliveryDate)
        .put("created_at", createdAt)
        .take();
}

SupplierRecentPiece SupplierRecentPiece::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"),
            r.optText("title"),
            r.optText("piece_type"),
            r.optText("status"),
            r.realOr("length_cm", 0.0),
            r.realOr("width_cm", 0.0),
            r.realOr("thickness_cm", 0.0),
            r.realOr("price", 0.0),
            r.optText("currency"),
            r.optDate("created_at")};
}

Json SupplierRecentPiece::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("title", title)
        .put("piece_type", pieceType)
        .put("status", status)
        .put("length_cm", lengthCm)
        .put("width_cm", widthCm)
        .put("thickness_cm", thicknessCm)
        .put("price", price)
        .put("currency", currency)
        .put("created_at", createdAt)
        .take();
}

Supplier Supplier::fromJson(const Json& json) {
    const JsonReader r(json);
    Supplier s;
    s.id = r.id("id");
    s.name = r.text("name");
    s.companyId = r.optId("company_id");
    s.sourceClientId = r.optId("source_client_id");
    s.email = r.optText("email");
    s.phone = r.optText("phone");
    s.whatsapp = r.optText("whatsapp");
    s.address = r.optText("address");
    s.city = r.optText("city");
    s.state = r.optText("state");
    s.postalCode = r.optText("postal_code");
    s.country = r.optText("country");
    s.fullAddress = r.optText("full_address");
    s.taxId = r.optText("tax_id");
    s.website = r.optText("website");
    s.notes = r.optText("notes");
    s.categories = r.textList("categories");
    s.logoUrl = r.optText("logo_url");
    s.isSystem = r.flag("is_system", false);
    s.isActive = r.flag("is_active", true);
    s.materialsCount = r.truncIntOr("materials_count", 0);
    s.piecesCount = r.truncIntOr("pieces_count", 0);
    s.totalPiecesValue = r.optReal("total_pieces_value");
    s.recentPieces = r.optListOf<SupplierRecentPiece>("recent_pieces");
    s.recentPurchaseOrders = r.optListOf<SupplierRecentOrder>("recent_purchase_orders");
    s.primaryContact = r.optRecord<SupplierPrimaryContact>("primary_contact");
    s.contactsCount = r.truncIntOr("contacts_count", 0);
    s.source = r.textOr("source", s.source);
    s.materialId = r.optId("material_id");
    s.category = r.optText("category");
    s.createdAt = r.optDate("created_at");
    s.updatedAt = r.optDate("updated_at");
    return s;
}

Json Supplier::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("company_id", companyId)
        .put("source_client_id", sourceClientId)
        .put("email", email)
        .put("phone", phone)
        .put("whatsapp", whatsapp)
        .put("address", address)
        .put("city", city)
        .put("state", state)
        .put("postal_code", postalCode)
        .put("country", country)
        .put("full_address", fullAddress)
        .put("tax_id", taxId)
        .put("website", website)
        .put("notes", notes)
        .put("categories", categories)
        .put("logo_url", logoUrl)
        .put("is_system", isSystem)
        .put("is_active", isActive)
        .put("materials_count", materialsCount)
        .put("pieces_count", piecesCount)
        .put("total_pieces_value", totalPiecesValue)
        .put("recent_pieces", recentPieces)
        .put("recent_purchase_orders", recentPurchaseOrders)
        .put("primary_contact", primaryContact)
        .put("contacts_count", contactsCount)
        .put("source", source)
        .put("material_id", materialId)
        .put("category", category)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

Json CreateSupplierRequest::toJson() const {
    return JsonWriter()
        .put("name", name)
        .put("source_client_id", sourceClientId)
        .put("email", email)
        .put("phone", phone)
        .put("whatsapp", whatsapp)
        .put("address", address)
        .put("city", city)
        .put("state", state)
        .put("postal_code", postalCode)
        .put("country", country)
        .put("tax_id", taxId)
        .put("website", website)
        .put("notes", notes)
        .put("categories", categories)
        .put("logo_url", logoUrl)
        .take();
}

Json UpdateSupplierRequest::toJson() const {
    JsonWriter w;
    auto text = [this, &w](std::string_view key, const std::optional<QString>& value) {
        if (value)
            w.put(key, *value);
        else if (cleared.contains(QLatin1String(key.data(), qsizetype(key.size()))))
            w.put(key, std::optional<QString>());
    };
    text("name", name);
    text("email", email);
    text("phone", phone);
    text("whatsapp", whatsapp);
    text("address", address);
    text("city", city);
    text("state", state);
    text("postal_code", postalCode);
    text("country", country);
    text("tax_id", taxId);
    text("website", website);
    text("notes", notes);
    if (categories) w.put("categories", *categories);
    text("logo_url", logoUrl);
    if (clearLogo) w.put("clear_logo", *clearLogo);
    return w.take();
}

}  // namespace hm
