#include "data/models/billing/aging_report.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
AgingBuckets AgingBuckets::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.amountText("current"), r.amountText("1_30"), r.amountText("31_60"), r.amountText("61_90"),
            r.amountText("over_90")};
}

Json AgingBuckets::toJson() const {
    return JsonWriter()
        .put("current", current)
        .put("1_30", days1to30)
        .put("31_60", days31to60)
        .put("61_90", days61to90)
        .put("over_90", over90)
        .take();
}

AgingItem AgingItem::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.optText("reference"),
            r.optText("party_id"),
            r.optText("due_date"),
            r.amountText("balance"),
            r.truncIntOr("days_late", 0),
            r.textOr("bucket", QStringLiteral("current"))};
}

Json AgingItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("reference", reference)
        .put("party_id", partyId)
        .put("due_date", dueDate)
        .put("balance", balance)
        .put("days_late", daysLate)
        .put("bucket", bucket)
        .take();
}

AgingReport AgingReport::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("as_of"), r.record<AgingBuckets>("buckets"), r.amountText("total"),
            r.listOf<AgingItem>("items")};
}

Json AgingReport::toJson() const {
    return JsonWriter()
        .put("as_of", asOf)
        .put("buckets", buckets)
        .put("total", total)
        .put("items", items)
        .take();
}

}  // namespace hm
