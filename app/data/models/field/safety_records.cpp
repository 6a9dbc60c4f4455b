#include "data/models/field/safety_records.h"

#include "data/json/json_reader.h"

namespace hm {

DateTime SafetyIncident::occurredAt() const {
    return JsonReader(raw).date("occurred_at").toLocal();
}

}  // namespace hm
