#include "data/models/map_record.h"

#include "data/datasources/answer_maps.h"
#include "data/json/json_reader.h"

namespace hm {

MapRecord::MapRecord(Json map) : raw(std::move(map)) {
    if (!raw.is_object()) JsonReader::throwType("", "object", &raw);
}

QString MapRecord::text(std::string_view key, const QString& fallback) const {
    return JsonReader(raw).textOr(key, fallback);
}

std::optional<QString> MapRecord::optText(std::string_view key) const {
    return JsonReader(raw).optText(key);
}

QString MapRecord::requiredText(std::string_view key) const {
    return JsonReader(raw).text(key);
}

Json MapRecord::map(std::string_view key) const {
    return answers::mapOrEmpty(raw, key);
}

std::optional<Json> MapRecord::optMap(std::string_view key) const {
    if (!JsonReader(raw).has(key)) return std::nullopt;
    return map(key);
}

QString MapRecord::textIn(std::string_view object, std::string_view key, const QString& fallback) const {
    return JsonReader(map(object)).textOr(key, fallback);
}

std::optional<QString> MapRecord::optTextIn(std::string_view object, std::string_view key) const {
    return JsonReader(map(object)).optText(key);
}

QList<Json> MapRecord::list(std::string_view key) const {
    return answers::mapList(raw, key);
}

QStringList MapRecord::texts(std::string_view key) const {
    return answers::textForms(raw, key);
}

std::optional<qint64> MapRecord::truncInt(std::string_view key) const {
    return JsonReader(raw).optTruncInt(key);
}

std::optional<double> MapRecord::real(std::string_view key) const {
    return JsonReader(raw).optReal(key);
}

bool MapRecord::isTrue(std::string_view key) const {
    const Json* value = JsonReader(raw).find(key);
    return value && value->is_boolean() && value->get<bool>();
}

bool MapRecord::textIs(std::string_view key, std::string_view value) const {
    const Json* found = JsonReader(raw).find(key);
    return found && found->is_string() && found->get_ref<const std::string&>() == value;
}

OrderedTextMap<bool> MapRecord::flagMap(std::string_view key) const {
    OrderedTextMap<bool> out;
    const Json entries = map(key);
    for (auto it = entries.begin(); it != entries.end(); ++it)
        out[JsonReader::toQString(it.key())] = it->is_boolean() && it->get<bool>();
    return out;
}

QString MapRecord::joinedAddress() const {
    QStringList parts;
    for (const char* key : {"address", "city", "state"}) {
        const QString part = text(key);
        if (!part.isEmpty()) parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace hm
