#include "data/models/field/punch_item.h"

#include "core/time/calendar_day.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

Json textOrNull(const std::optional<QString>& value) {
    return value ? Json(value->toStdString()) : Json(nullptr);
}

}  // namespace

PunchItem PunchItem::fromJson(const Json& json) {
    const JsonReader r(json);
    PunchItem p;
    p.id = r.text("id");
    p.description = r.textOr("description", {});
    p.status = r.textOr("status", p.status);
    p.location = r.optText("location");
    p.trade = r.optText("trade");
    p.photoUrl = r.optText("photo_url");
    if (r.has("assignee")) p.assigneeName = JsonReader(*r.find("assignee")).optText("name");
    p.supplierId = r.optText("supplier_id");
    if (r.has("supplier")) p.supplierName = JsonReader(*r.find("supplier")).optText("name");
    p.dueDate = r.lenientDate("due_date");
    p.clientVisible = r.find("client_visible") && r.find("client_visible")->is_boolean() &&
                      r.find("client_visible")->get<bool>();
    p.fixPhotoUrl = r.optText("fix_photo_url");
    p.fixNote = r.optText("fix_note");
    p.fixedByName = r.optText("fixed_by_name");
    if (!p.fixedByName && r.has("fixer")) p.fixedByName = JsonReader(*r.find("fixer")).optText("name");
    p.source = r.optText("source");
    return p;
}

bool PunchItem::isOverdue(const DateTime& now) const {
    if (!isOpen() || !dueDate) return false;
    const DateTime local = now.toLocal();
    const auto startOfDay = DateTime::local(local.year(), local.month(), local.day());
    return startOfDay && dueDate->isBefore(*startOfDay);
}

Json PunchDraft::toJson(bool v2) const {
    Json out = {{"description", description.toStdString()}, {"location", textOrNull(location)}};
    if (photoUrl) out["photo_url"] = photoUrl->toStdString();
    if (!v2) return out;
    out["trade"] = textOrNull(trade);
    out["supplier_id"] = textOrNull(supplierId);
    out["due_date"] = dueDate ? Json(calendar_day::key(*dueDate).toStdString()) : Json(nullptr);
    if (clientVisible) out["client_visible"] = *clientVisible;
    return out;
}

}  // namespace hm
