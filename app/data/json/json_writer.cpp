#include "data/json/json_writer.h"

namespace hm {
namespace {

// Numbers and flags go into the object as they are, in the map's order.
template <typename V>
Json writerObjectOfScalars(const OrderedTextMap<V>& value) {
    Json map = Json::object();
    for (const auto& [k, v] : value) map[k.toStdString()] = v;
    return map;
}

}  // namespace

JsonWriter& JsonWriter::putJson(std::string_view key, Json value) {
    // Records write each key once, so append without the map's search for an existing key.
    auto& entries = static_cast<Json::object_t::Container&>(object_.get_ref<Json::object_t&>());
    entries.emplace_back(std::string(key), std::move(value));
    return *this;
}

JsonWriter& JsonWriter::put(std::string_view key, const QString& value) {
    return putJson(key, Json(value.toStdString()));
}

JsonWriter& JsonWriter::put(std::string_view key, const DateTime& value) {
    return putJson(key, Json(value.toIso8601().toStdString()));
}

JsonWriter& JsonWriter::put(std::string_view key, const QStringList& value) {
    Json list = Json::array();
    for (const QString& item : value) list.push_back(item.toStdString());
    return putJson(key, std::move(list));
}

JsonWriter& JsonWriter::put(std::string_view key, const std::vector<qint64>& value) {
    Json list = Json::array();
    for (qint64 item : value) list.push_back(item);
    return putJson(key, std::move(list));
}

JsonWriter& JsonWriter::put(std::string_view key, const std::map<QString, bool>& value) {
    Json map = Json::object();
    for (const auto& [k, v] : value) map[k.toStdString()] = v;
    return putJson(key, std::move(map));
}

JsonWriter& JsonWriter::put(std::string_view key, const OrderedTextMap<QStringList>& value) {
    Json map = Json::object();
    for (const auto& [k, texts] : value) {
        Json list = Json::array();
        for (const QString& text : texts) list.push_back(text.toStdString());
        map[k.toStdString()] = std::move(list);
    }
    return putJson(key, std::move(map));
}

JsonWriter& JsonWriter::put(std::string_view key, const std::vector<JsonValue>& value) {
    Json list = Json::array();
    for (const JsonValue& item : value) list.push_back(item.get());
    return putJson(key, std::move(list));
}

JsonWriter& JsonWriter::put(std::string_view key, const OrderedTextMap<QString>& value) {
    Json map = Json::object();
    for (const auto& [k, v] : value) map[k.toStdString()] = v.toStdString();
    return putJson(key, std::move(map));
}

JsonWriter& JsonWriter::put(std::string_view key, const OrderedTextMap<double>& value) {
    return putJson(key, writerObjectOfScalars(value));
}

JsonWriter& JsonWriter::put(std::string_view key, const OrderedTextMap<qint64>& value) {
    return putJson(key, writerObjectOfScalars(value));
}

JsonWriter& JsonWriter::put(std::string_view key, const OrderedTextMap<bool>& value) {
    return putJson(key, writerObjectOfScalars(value));
}

}  // namespace hm
