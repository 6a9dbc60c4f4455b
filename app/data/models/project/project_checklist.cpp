#include "data/models/project/project_checklist.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {

bool checklistRequiredFlag(const JsonReader& r, std::string_view key) {
    r.expectRequired(key, JsonReader::Kind::flag);
    return r.flag(key, false);
}

}  // namespace

CustomChecklistItem CustomChecklistItem::fromJson(const Json& json) {
    const JsonReader r(json);
    CustomChecklistItem i;
    i.id = r.text("id");
    i.name = r.text("name");
    i.completed = r.flag("completed", false);
    i.deadline = r.optText("deadline");
    i.category = r.optText("category");
    i.createdAt = r.optText("created_at");
    i.createdById = r.optId("created_by_id");
    i.createdByName = r.optText("created_by_name");
    i.assignedToId = r.optId("assigned_to_id");
    i.assignedToName = r.optText("assigned_to_name");
    i.assignedToAvatar = r.optText("assigned_to_avatar");
    i.completedAt = r.optDate("completed_at");
    i.completedById = r.optId("completed_by_id");
    i.completedByName = r.optText("completed_by_name");
    i.ignored = r.flag("ignored", false);
    i.ignoredAt = r.optText("ignored_at");
    i.ignoredById = r.optId("ignored_by_id");
    i.ignoredByName = r.optText("ignored_by_name");
    i.icon = r.optText("icon");
    i.color = r.optText("color");
    i.options = r.optTextList("options");
    i.selectedOption = r.optText("selected_option");
    return i;
}

Json CustomChecklistItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("completed", completed)
        .put("deadline", deadline)
        .put("category", category)
        .put("created_at", createdAt)
        .put("created_by_id", createdById)
        .put("created_by_name", createdByName)
        .put("assigned_to_id", assignedToId)
        .put("assigned_to_name", assignedToName)
        .put("assigned_to_avatar", assignedToAvatar)
        .put("completed_at", completedAt)
        .put("completed_by_id", completedById)
        .put("completed_by_name", completedByName)
        .put("ignored", ignored)
        .put("ignored_at", ignoredAt)
        .put("ignored_by_id", ignoredById)
        .put("ignored_by_name", ignoredByName)
        .put("icon", icon)
        .put("color", color)
        .put("options", options)
        .put("selected_option", selectedOption)
        .take();
}

ChecklistItemAssignee ChecklistItemAssignee::fromJson(const Json& json) {
    const JsonReader r(json);
    ChecklistItemAssignee a;
    a.id = r.text("id");
    a.name = r.optText("name");
    a.avatar = r.optText("avatar");
    return a;
}

Json ChecklistItemAssignee::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("avatar", avatar).take();
}

IgnoredItemInfo IgnoredItemInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    IgnoredItemInfo i;
    i.ignoredAt = r.optText("ignored_at");
    i.ignoredById = r.optId("ignored_by_id");
    i.ignoredByName = r.optText("ignored_by_name");
    return i;
}

Json IgnoredItemInfo::toJson() const {
    return JsonWriter()
        .put("ignored_at", ignoredAt)
        .put("ignored_by_id", ignoredById)
        .put("ignored_by_name", ignoredByName)
        .take();
}

ChecklistHistoryEntry ChecklistHistoryEntry::fromJson(const Json& json) {
    const JsonReader r(json);
    ChecklistHistoryEntry e;
    e.id = r.text("id");
    e.fieldName = r.text("field_name");
    e.fieldLabel = r.text("field_label");
    e.oldValue = r.optFlag("old_value");
    e.newValue = checklistRequiredFlag(r, "new_value");
    e.changedAt = r.date("changed_at");
    e.changedById = r.idOr("changed_by_id", QString());
    e.changedByName = r.text("changed_by_name");
    e.changedByAvatar = r.optText("changed_by_avatar");
    return e;
}

Json ChecklistHistoryEntry::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("field_name", fieldName)
        .put("field_label", fieldLabel)
        .put("old_value", oldValue)
        .put("new_value", newValue)
        .put("changed_at", changedAt)
        .put("changed_by_id", changedById)
        .put("changed_by_name", changedByName)
        .put("changed_by_avatar", changedByAvatar)
        .take();
}

ProjectChecklist ProjectChecklist::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectChecklist c;
    c.id = r.text("id");
    c.projectId = r.text("project_id");
    c.depositReceived = r.flag("deposit_received", false);
    c.depositReceivedAt = r.optDate("deposit_received_at");
    c.depositReceivedById = r.optId("deposit_received_by_id");
    c.depositReceivedByName = r.optText("deposit_received_by_name");
    c.depositAmount = r.realOrNull("deposit_amount");
    c.materialOrdered = r.flag("material_ordered", false);
    c.materialOrderedAt = r.optDate("material_ordered_at");
    c.materialOrderedById = r.optId("material_ordered_by_id");
    c.materialOrderedByName = r.optText("material_ordered_by_name");
    c.materialOrderReference = r.optText("material_order_reference");
    c.materialReceived = r.flag("material_received", false);
    c.materialReceivedAt = r.optDate("material_received_at");
    c.materialReceivedById = r.optId("material_received_by_id");
    c.materialReceivedByName = r.optText("material_received_by_name");
    c.stockMaterial = r.flag("stock_material", false);
    c.stockMaterialNotes = r.optText("stock_material_notes");
    c.tearoutRequired = r.flag("tearout_required", false);
    c.tearoutCompleted = r.flag("tearout_completed", false);
    c.tearoutCompletedAt = r.optDate("tearout_completed_at");
    c.tearoutCompletedById = r.optId("tearout_completed_by_id");
    c.tearoutCompletedByName = r.optText("tearout_completed_by_name");
    c.plumbingDisconnect = r.flag("plumbing_disconnect", false);
    c.plumbingReconnect = r.flag("plumbing_reconnect", false);
    c.roomType = r.optEnum<RoomType>("room_type");
    c.materialType = r.optText("material_type");
    c.materialColor = r.optText("material_color");
    c.sqft = r.optReal("sqft");
    c.edgeType = r.optText("edge_type");
    c.sinkType = r.optText("sink_type");
    c.sinkModel = r.optText("sink_model");
    c.sinkInStock = r.flag("sink_in_stock", false);
    c.faucetInfo = r.optText("faucet_info");
    c.customItems = r.optListOf<CustomChecklistItem>("custom_items");
    // Both are looked up by fixed item key and shown in the items' own order, so the order sent is not kept.
    if (const auto assignees = r.optMapOf<ChecklistItemAssignee>("item_assignees"))
        c.itemAssignees.emplace(assignees->begin(), assignees->end());
    if (const auto ignored = r.optMapOf<IgnoredItemInfo>("ignored_items"))
        c.ignoredItems.emplace(ignored->begin(), ignored->end());
    c.history = r.optListOf<ChecklistHistoryEntry>("history");
    c.notes = r.optText("notes");
    c.createdAt = r.optDate("created_at");
    c.updatedAt = r.optDate("updated_at");
    return c;
}

Json ProjectChecklist::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("project_id", projectId)
        .put("deposit_received", depositReceived)
        .put("deposit_received_at", depositReceivedAt)
        .put("deposit_received_by_id", depositReceivedById)
        .put("deposit_received_by_name", depositReceivedByName)
        .put("deposit_amount", depositAmount)
        .put("material_ordered", materialOrdered)
        .put("material_ordered_at", materialOrderedAt)
        .put("material_ordered_by_id", materialOrderedById)
        .put("material_ordered_by_name", materialOrderedByName)
        .put("material_order_reference", materialOrderReference)
        .put("material_received", materialReceived)
        .put("material_received_at", materialReceivedAt)
        .put("material_received_by_id", materialReceivedById)
        .put("material_received_by_name", materialReceivedByName)
        .put("stock_material", stockMaterial)
        .put("stock_material_notes", stockMaterialNotes)
        .put("tearout_required", tearoutRequired)
        .put("tearout_completed", tearoutCompleted)
        .put("tearout_completed_at", tearoutCompletedAt)
        .put("tearout_completed_by_id", tearoutCompletedById)
        .put("tearout_completed_by_name", tearoutCompletedByName)
        .put("plumbing_disconnect", plumbingDisconnect)
        .put("plumbing_reconnect", plumbingReconnect)
        .put("room_type", roomType)
        .put("material_type", materialType)
        .put("material_color", materialColor)
        .put("sqft", sqft)
        .put("edge_type", edgeType)
        .put("sink_type", sinkType)
        .put("sink_model", sinkModel)
        .put("sink_in_stock", sinkInStock)
        .put("faucet_info", faucetInfo)
        .put("custom_items", customItems)
        .put("item_assignees", itemAssignees)
        .put("ignored_items", ignoredItems)
        .put("history", history)
        .put("notes", notes)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

bool ProjectChecklist::isFixedItemIgnored(const QString& key) const {
    return ignoredItems && ignoredItems->count(key) > 0;
}

bool ProjectChecklist::isReadyForProduction() const {
    if (!depositReceived && !isFixedItemIgnored(QStringLiteral("deposit_received"))) return false;
    if (!materialReceived && !stockMaterial && !isFixedItemIgnored(QStringLiteral("material_received")))
        return false;
    if (tearoutRequired && !tearoutCompleted && !isFixedItemIgnored(QStringLiteral("tearout_completed")))
        return false;
    return true;
}

}  // namespace hm
