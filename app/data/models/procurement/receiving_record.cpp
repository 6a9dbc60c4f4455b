#include "data/models/procurement/receiving_record.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

StatusLook receivingConditionLook(ReceivingCondition condition) {
    switch (condition) {
        case ReceivingCondition::good:
            return {0xFF4CAF50, 0xe159};  // check_circle
        case ReceivingCondition::damaged:
            return {0xFFF44336, 0xe110};  // broken_image
        case ReceivingCondition::wrongItem:
            return {0xFFFF9800, 0xe237};  // error
    }
    return {0xFF4CAF50, 0xe159};
}

ReceivingPOItemSummary ReceivingPOItemSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.optText("description"), r.optText("material_color_id"),
            r.truncIntOr("quantity", 0)};
}

Json ReceivingPOItemSummary::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("description", description)
        .put("material_color_id", materialColorId)
        .put("quantity", quantity)
        .take();
}

ReceivingPieceSummary ReceivingPieceSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.optText("title"), r.optText("barcode"), r.optText("bin_number")};
}

Json ReceivingPieceSummary::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("title", title)
        .put("barcode", barcode)
        .put("bin_number", binNumber)
        .take();
}

ReceivingUserSummary ReceivingUserSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"), r.optText("name")};
}

Json ReceivingUserSummary::toJson() const {
    return JsonWriter().put("id", id).put("name", name).take();
}

ReceivingRecord ReceivingRecord::fromJson(const Json& json) {
    const JsonReader r(json);
    ReceivingRecord rec;
    rec.id = r.text("id");
    rec.companyId = r.text("company_id");
    rec.purchaseOrderId = r.text("purchase_order_id");
    rec.purchaseOrderItemId = r.text("purchase_order_item_id");
    rec.pieceId = r.optText("piece_id");
    rec.receivedBy = r.id("received_by");
    rec.quantityReceived = r.truncIntOr("quantity_received", 1);
    rec.condition = r.enumOr("condition", ReceivingCondition::good);
    rec.notes = r.optText("notes");
    rec.receivedAt = r.optDate("received_at");
    rec.createdAt = r.optDate("created_at");
    rec.purchaseOrderItem = r.optRecord<ReceivingPOItemSummary>("purchase_order_item");
    rec.piece = r.optRecord<ReceivingPieceSummary>("piece");
    rec.receivedByUser = r.optRecord<ReceivingUserSummary>("received_by_user");
    return rec;
}

Json ReceivingRecord::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("purchase_order_id", purchaseOrderId)
        .put("purchase_order_item_id", purchaseOrderItemId)
        .put("piece_id", pieceId)
        .put("received_by", receivedBy)
        .put("quantity_received", quantityReceived)
        .put("condition", condition)
        .put("notes", notes)
        .put("received_at", receivedAt)
        .put("created_at", createdAt)
        .put("purchase_order_item", purchaseOrderItem)
        .put("piece", piece)
        .put("received_by_user", receivedByUser)
        .take();
}

}  // namespace hm
