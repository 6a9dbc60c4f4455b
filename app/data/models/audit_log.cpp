#include "data/models/audit_log.h"

#include "data/json/json_reader.h"

namespace hm {
namespace {

// JSON values compared as the audit tiles need: numbers by value (2 equals 2.0), scalars by content,
// missing equal to null; an array or object never equals another one.
bool sameValue(const Json* oldValue, const Json& newValue) {
    if (!oldValue) return newValue.is_null();
    if (oldValue->is_structured() || newValue.is_structured()) return false;
    if (oldValue->is_number() && newValue.is_number())
        return oldValue->get<double>() == newValue.get<double>();
    return *oldValue == newValue;
}

}  // namespace

AuditLog AuditLog::fromJson(const Json& json) {
    const JsonReader r(json);
    AuditLog a;
    // The backend always sends an id; an entry without one reads with an empty id.
    a.id = r.idOr("id", QString());
    a.event = r.optText("event");
    a.description = r.optText("description");
    a.subjectType = r.textOr("subject_type", QString());
    a.subjectLabel = r.optText("subject_label");
    a.causerName = r.optText("causer_name");
    a.properties = r.objectIfObject("properties");
    a.createdAt = r.date("created_at");
    return a;
}

std::vector<AuditChange> AuditLog::changes() const {
    std::vector<AuditChange> out;
    if (!properties || isCreated()) return out;
    const Json& props = properties->get();
    const auto attributes = props.find("attributes");
    if (attributes == props.end() || !attributes->is_object()) return out;
    const auto oldIt = props.find("old");
    const Json* old = oldIt != props.end() && oldIt->is_object() ? &*oldIt : nullptr;
    for (const auto& [field, newValue] : attributes->items()) {
        const Json* oldValue = nullptr;
        if (old) {
            const auto found = old->find(field);
            if (found != old->end()) oldValue = &*found;
        }
        if (sameValue(oldValue, newValue)) continue;
        out.push_back({JsonReader::toQString(field),
                       oldValue ? std::optional(JsonValue(*oldValue)) : std::nullopt, JsonValue(newValue)});
    }
    return out;
}

}  // namespace hm
