#include "data/models/project/project_estimate.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {

// The QuickBooks mapping arrives under either spelling; one that is no object is no mapping.
std::optional<QString> readQuickbooksEstimateId(const JsonReader& r) {
    auto mapping = r.objectIfObject("quick_books_mapping");
    if (!r.has("quick_books_mapping")) mapping = r.objectIfObject("quickBooksMapping");
    if (!mapping) return std::nullopt;
    return JsonReader(mapping->get()).optId("quickbooks_estimate_id");
}

}  // namespace

ProjectEstimate ProjectEstimate::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectEstimate e;
    e.id = r.id("id");
    e.projectId = r.id("project_id");
    e.number = r.optId("number");
    e.status = r.idOr("status", QStringLiteral("draft"));
    e.currency = r.idOr("currency", QStringLiteral("USD"));
    e.subtotal = r.realOrZero("subtotal");
    e.tax = r.realOrZero("tax");
    e.total = r.realOrZero("total");
    e.lineItems = r.objectsSkippingOthers("line_items");
    e.notes = r.optId("notes");
    e.validUntil = r.lenientDate("valid_until");
    e.sentAt = r.lenientDate("sent_at");
    e.acceptedAt = r.lenientDate("accepted_at");
    e.quickbooksEstimateId = readQuickbooksEstimateId(r);
    e.createdAt = r.lenientDate("created_at");
    return e;
}

}  // namespace hm
