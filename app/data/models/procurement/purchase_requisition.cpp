#include "data/models/procurement/purchase_requisition.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

StatusLook requisitionStatusLook(RequisitionStatus status) {
    switch (status) {
        case RequisitionStatus::draft:
            return {0xFF9E9E9E, 0xe21a};  // edit
        case RequisitionStatus::submitted:
            return {0xFF2196F3, 0xe571};  // send
        case RequisitionStatus::approved:
            return {0xFF4CAF50, 0xe159};  // check_circle
        case RequisitionStatus::rejected:
            return {0xFFF44336, 0xe139};  // cancel
        case RequisitionStatus::converted:
            return {0xFF009688, 0xe678};  // transform
        case RequisitionStatus::cancelled:
            return {0xFF9E9E9E, 0xe0e1};  // block
    }
    return {0xFF9E9E9E, 0xe21a};
}

StatusLook requisitionPriorityLook(RequisitionPriority priority) {
    switch (priority) {
        case RequisitionPriority::low:
            return {0xFF9E9E9E, 0xe097};  // arrow_downward
        case RequisitionPriority::normal:
            return {0xFF2196F3, 0xe516};  // remove
        case RequisitionPriority::high:
            return {0xFFFF9800, 0xe0a0};  // arrow_upward
        case RequisitionPriority::urgent:
            return {0xFFF44336, 0xe4ec};  // priority_high
    }
    return {0xFF2196F3, 0xe516};
}

RequisitionUserSummary RequisitionUserSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"), r.text("name"), r.optText("email")};
}

Json RequisitionUserSummary::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("email", email).take();
}

PurchaseRequisitionItem PurchaseRequisitionItem::fromJson(const Json& json) {
    const JsonReader r(json);
    PurchaseRequisitionItem item;
    item.id = r.id("id");
    item.requisitionId = r.optText("requisition_id");
    item.itemType = r.text("item_type");
    item.description = r.text("description");
    item.materialColorId = r.optText("material_color_id");
    item.stoneTypeId = r.optText("stone_type_id");
    item.quantity = r.realOrZero("quantity");
    item.unit = r.optText("unit");
    item.estimatedUnitPrice = r.realOrZero("estimated_unit_price");
    item.estimatedTotal = r.realOrZero("estimated_total");
    item.preferredSupplierId = r.optText("preferred_supplier_id");
    item.specifications = r.optObject("specifications");
    item.notes = r.optText("notes");
    item.createdAt = r.optText("created_at");
    return item;
}

Json PurchaseRequisitionItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("requisition_id", requisitionId)
        .put("item_type", itemType)
        .put("description", description)
        .put("material_color_id", materialColorId)
        .put("stone_type_id", stoneTypeId)
        .put("quantity", quantity)
        .put("unit", unit)
        .put("estimated_unit_price", estimatedUnitPrice)
        .put("estimated_total", estimatedTotal)
        .put("preferred_supplier_id", preferredSupplierId)
        .put("specifications", specifications)
        .put("notes", notes)
        .put("created_at", createdAt)
        .take();
}

PurchaseRequisition PurchaseRequisition::fromJson(const Json& json) {
    const JsonReader r(json);
    PurchaseRequisition q;
    q.id = r.id("id");
    q.companyId = r.id("company_id");
    q.projectId = r.optText("project_id");
    q.orderId = r.optText("order_id");
    q.number = r.text("number");
    q.status = r.enumOr("status", RequisitionStatus::draft);
    q.priority = r.enumOr("priority", RequisitionPriority::normal);
    q.statusLabel = r.optText("status_label");
    q.statusColor = r.optText("status_color");
    q.priorityLabel = r.optText("priority_label");
    q.requestedBy = r.optId("requested_by");
    q.assignedTo = r.optId("assigned_to");
    q.approvedBy = r.optId("approved_by");
    q.requester = r.optRecord<RequisitionUserSummary>("requester");
    q.assignee = r.optRecord<RequisitionUserSummary>("assignee");
    q.approver = r.optRecord<RequisitionUserSummary>("approver");
    q.approvedAt = r.optText("approved_at");
    q.rejectionReason = r.optText("rejection_reason");
    q.neededBy = r.optText("needed_by");
    q.notes = r.optText("notes");
    q.reason = r.optText("reason");
    q.currency = r.textOr("currency", q.currency);
    q.estimatedTotal = r.realOrZero("estimated_total");
    q.purchaseOrderId = r.optText("purchase_order_id");
    q.submittedAt = r.optText("submitted_at");
    q.convertedAt = r.optText("converted_at");
    q.items = r.listOf<PurchaseRequisitionItem>("items");
    q.itemsCount = r.optTruncInt("items_count");
    q.canSubmit = r.flag("can_submit", false);
    q.canApprove = r.flag("can_approve", false);
    q.canConvert = r.flag("can_convert", false);
    q.isEditable = r.flag("is_editable", false);
    q.createdAt = r.optText("created_at");
    q.updatedAt = r.optText("updated_at");
    return q;
}

Json PurchaseRequisition::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("project_id", projectId)
        .put("order_id", orderId)
        .put("number", number)
        .put("status", status)
        .put("priority", priority)
        .put("status_label", statusLabel)
        .put("status_color", statusColor)
        .put("priority_label", priorityLabel)
        .put("requested_by", requestedBy)
        .put("assigned_to", assignedTo)
        .put("approved_by", approvedBy)
        .put("requester", requester)
        .put("assignee", assignee)
        .put("approver", approver)
        .put("approved_at", approvedAt)
        .put("rejection_reason", rejectionReason)
        .put("needed_by", neededBy)
        .put("notes", notes)
        .put("reason", reason)
        .put("currency", currency)
        .put("estimated_total", estimatedTotal)
        .put("purchase_order_id", purchaseOrderId)
        .put("submitted_at", submittedAt)
        .put("converted_at", convertedAt)
        .put("items", items)
        .put("items_count", itemsCount)
        .put("can_submit", canSubmit)
        .put("can_approve", canApprove)
        .put("can_convert", canConvert)
        .put("is_editable", isEditable)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm
