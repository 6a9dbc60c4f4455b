#include "data/models/concierge_prefill.h"

#include "data/json/json_reader.h"

namespace hm {
namespace {

std::optional<QString> trimmedOrAbsent(const Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    QString text = JsonReader::textForm(*it).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

ConciergePrefill ConciergePrefill::fromMetadata(const Json& /*entity*/, const Json& prefill) {
    return {trimmedOrAbsent(prefill, "name"), trimmedOrAbsent(prefill, "description"),
            trimmedOrAbsent(prefill, "client_name")};
}

}  // namespace hm
