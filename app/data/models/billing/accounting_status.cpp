#include "data/models/billing/accounting_status.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

AccountingStatus AccountingStatus::fromJson(const Json& json) {
    const JsonReader r(json);
    AccountingStatus s;
    r.expectRequired("enabled", JsonReader::Kind::flag);
    s.enabled = r.flag("enabled", false);
    s.startDate = r.optText("start_date");
    s.accountCount = r.truncIntOr("account_count", 0);
    s.mappedSlots = r.truncIntOr("mapped_slots", 0);
    s.requiredSlots = r.truncIntOr("required_slots", 0);
    return s;
}

Json AccountingStatus::toJson() const {
    return JsonWriter()
        .put("enabled", enabled)
        .put("start_date", startDate)
        .put("account_count", accountCount)
        .put("mapped_slots", mappedSlots)
        .put("required_slots", requiredSlots)
        .take();
}

PeriodClosure PeriodClosure::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("closed_through"),
            r.optText("note"),
            r.optText("closed_at"),
            r.optText("reopened_at"),
            r.optText("reopen_reason"),
            r.optObject("closed_by"),
            r.optObject("reopened_by")};
}

Json PeriodClosure::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("closed_through", closedThrough)
        .put("note", note)
        .put("closed_at", closedAt)
        .put("reopened_at", reopenedAt)
        .put("reopen_reason", reopenReason)
        .put("closed_by", closedBy)
        .put("reopened_by", reopenedBy)
        .take();
}

PeriodStatus PeriodStatus::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("closed_through"), r.listOf<PeriodClosure>("closures")};
}

Json PeriodStatus::toJson() const {
    return JsonWriter().put("closed_through", closedThrough).put("closures", closures).take();
}

LedgerAccount LedgerAccount::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("code"),
            r.text("name"),
            r.text("type"),
            r.text("subtype"),
            r.optText("description"),
            r.flag("is_active", true),
            r.flag("is_system", false),
            r.flag("suggested", false)};
}

Json LedgerAccount::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("code", code)
        .put("name", name)
        .put("type", type)
        .put("subtype", subtype)
        .put("description", description)
        .put("is_active", isActive)
        .put("is_system", isSystem)
        .put("suggested", suggested)
        .take();
}

}  // namespace hm
