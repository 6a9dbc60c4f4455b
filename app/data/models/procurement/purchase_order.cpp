#include "data/models/procurement/purchase_order.h"

#include <algorithm>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

StatusLook purchaseOrderStatusLook(PurchaseOrderStatus status) {
    switch (status) {
        case PurchaseOrderStatus::draft:
            return {0xFF9E9E9E, 0xe21a};  // edit
        case PurchaseOrderStatus::sent:
            return {0xFF2196F3, 0xe571};  // send
        case PurchaseOrderStatus::confirmed:
            return {0xFF009688, 0xe699};  // verified
        case PurchaseOrderStatus::partiallyReceived:
            return {0xFFFF9800, 0xe3a6};  // local_shipping
        case PurchaseOrderStatus::received:
            return {0xFF4CAF50, 0xe159};  // check_circle
        case PurchaseOrderStatus::cancelled:
            return {0xFFF44336, 0xe139};  // cancel
    }
    return {0xFF9E9E9E, 0xe21a};
}

POMaterialColorSummary POMaterialColorSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.optText("name"), r.optText("color_hex")};
}

Json POMaterialColorSummary::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("color_hex", colorHex).take();
}

POSupplierSummary POSupplierSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("name"), r.optText("email"),
            r.optRecord<SupplierPrimaryContact>("primary_contact")};
}

Json POSupplierSummary::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("email", email)
        .put("primary_contact", primaryContact)
        .take();
}

POOrderSummary POOrderSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.optText("number"), r.optText("name")};
}

Json POOrderSummary::toJson() const {
    return JsonWriter().put("id", id).put("number", number).put("name", name).take();
}

PurchaseOrderItem PurchaseOrderItem::fromJson(const Json& json) {
    const JsonReader r(json);
    PurchaseOrderItem item;
    item.id = r.text("id");
    item.purchaseOrderId = r.text("purchase_order_id");
    item.materialColorId = r.optText("material_color_id");
    item.description = r.text("description");
    item.quantity = r.truncIntOr("quantity", 1);
    item.unitPrice = r.realOrZero("unit_price");
    item.totalPrice = r.realOrZero("total_price");
    item.lengthCm = r.realOrZero("length_cm");
    item.widthCm = r.realOrZero("width_cm");
    item.thicknessCm = r.realOrZero("thickness_cm");
    item.finishType = r.optText("finish_type");
    item.receivedQuantity = r.truncIntOr("received_quantity", 0);
    item.notes = r.optText("notes");
    item.createdAt = r.optDate("created_at");
    item.materialColor = r.optRecord<POMaterialColorSummary>("material_color");
    return item;
}

Json PurchaseOrderItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("purchase_order_id", purchaseOrderId)
        .put("material_color_id", materialColorId)
        .put("description", description)
        .put("quantity", quantity)
        .put("unit_price", unitPrice)
        .put("total_price", totalPrice)
        .put("length_cm", lengthCm)
        .put("width_cm", widthCm)
        .put("thickness_cm", thicknessCm)
        .put("finish_type", finishType)
        .put("received_quantity", receivedQuantity)
        .put("notes", notes)
        .put("created_at", createdAt)
        .put("material_color", materialColor)
        .take();
}

qint64 PurchaseOrderItem::remainingQuantity() const {
    if (quantity <= 0) return 0;
    // Subtracting first could overflow for a corrupt received quantity far below zero.
    if (receivedQuantity <= 0) return quantity;
    return std::max<qint64>(quantity - receivedQuantity, 0);
}

PurchaseOrder PurchaseOrder::fromJson(const Json& json) {
    const JsonReader r(json);
    PurchaseOrder po;
    po.id = r.text("id");
    po.companyId = r.text("company_id");
    po.supplierId = r.text("supplier_id");
    po.orderId = r.optText("order_id");
    po.number = r.text("number");
    po.status = r.enumOr("status", PurchaseOrderStatus::draft);
    po.currency = r.textOr("currency", po.currency);
    po.subtotal = r.realOrZero("subtotal");
    po.tax = r.realOrZero("tax");
    po.total = r.realOrZero("total");
    po.notes = r.optText("notes");
    po.sentAt = r.optDate("sent_at");
    po.confirmedAt = r.optDate("confirmed_at");
    po.expectedDeliveryDate = r.optDate("expected_delivery_date");
    po.createdBy = r.optId("created_by");
    po.createdAt = r.optDate("created_at");
    po.updatedAt = r.optDate("updated_at");
    po.supplier = r.optRecord<POSupplierSummary>("supplier");
    po.order = r.optRecord<POOrderSummary>("order");
    po.items = r.listOf<PurchaseOrderItem>("items");
    return po;
}

Json PurchaseOrder::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("supplier_id", supplierId)
        .put("order_id", orderId)
        .put("number", number)
        .put("status", status)
        .put("currency", currency)
        .put("subtotal", subtotal)
        .put("tax", tax)
        .put("total", total)
        .put("notes", notes)
        .put("sent_at", sentAt)
        .put("confirmed_at", confirmedAt)
        .put("expected_delivery_date", expectedDeliveryDate)
        .put("created_by", createdBy)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("supplier", supplier)
        .put("order", order)
        .put("items", items)
        .take();
}

PurchaseOrderStats PurchaseOrderStats::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("total", 0),
            r.truncIntOr("draft", 0),
            r.truncIntOr("sent", 0),
            r.truncIntOr("confirmed", 0),
            r.truncIntOr("partially_received", 0),
            r.truncIntOr("received", 0),
            r.realOrZero("total_value")};
}

Json PurchaseOrderStats::toJson() const {
    return JsonWriter()
        .put("total", total)
        .put("draft", draft)
        .put("sent", sent)
        .put("confirmed", confirmed)
        .put("partially_received", partiallyReceived)
        .put("received", received)
        .put("total_value", totalValue)
        .take();
}

}  // namespace hm
