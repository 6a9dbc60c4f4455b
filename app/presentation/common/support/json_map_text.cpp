#include "presentation/common/support/json_map_text.h"

#include "data/json/json.h"
#include "data/json/json_reader.h"

namespace hm {

QString jsonMapText(const Json& object, const char* key) {
    return object.is_object() ? JsonReader(object).idOr(key, QString()) : QString();
}

bool jsonMapFlag(const Json& object, const char* key) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace hm
