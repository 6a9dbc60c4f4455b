#include "data/models/quotes/estimate_draft_line.h"

#include "data/json/json_reader.h"

namespace hm {

EstimateDraftLine EstimateDraftLine::fromJson(const Json& json) {
    const JsonReader r(json);
    EstimateDraftLine line;
    line.type = r.optId("type");
    line.name = r.optId("name");
    line.quantity = r.realOrNull("quantity");
    line.unitPrice = r.realOrNull("unit_price");
    line.unit = r.optId("unit");
    return line;
}

}  // namespace hm
