#include "data/models/billing/form_1099_report.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

Form1099Recipient Form1099Recipient::fromJson(const Json& json) {
    const JsonReader r(json);
    Form1099Recipient f;
    f.supplierId = r.text("supplier_id");
    f.name = r.text("name");
    f.legalName = r.optText("legal_name");
    f.entityType = r.optText("entity_type");
    f.amount = r.textOr("amount", QStringLiteral("0.00"));
    f.meetsThreshold = r.flag("meets_threshold", false);
    f.exempt = r.flag("exempt", false);
    f.needs1099 = r.flag("needs_1099", false);
    f.missing = r.textList("missing");
    f.w9ReceivedAt = r.optText("w9_received_at");
    return f;
}

Json Form1099Recipient::toJson() const {
    return JsonWriter()
        .put("supplier_id", supplierId)
        .put("name", name)
        .put("legal_name", legalName)
        .put("entity_type", entityType)
        .put("amount", amount)
        .put("meets_threshold", meetsThreshold)
        .put("exempt", exempt)
        .put("needs_1099", needs1099)
        .put("missing", missing)
        .put("w9_received_at", w9ReceivedAt)
        .take();
}

Form1099Report Form1099Report::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncInt("year"), r.textOr("threshold", QStringLiteral("600.00")),
            r.listOf<Form1099Recipient>("recipients")};
}

Json Form1099Report::toJson() const {
    return JsonWriter().put("year", year).put("threshold", threshold).put("recipients", recipients).take();
}

}  // namespace hm
