#pragma once

#include <QString>
#include <QStringList>
#include <concepts>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json.h"
#include "data/json/json_value.h"
#include "data/json/ordered_text_map.h"

namespace hm {

template <typename T>
concept JsonRecord = requires(const T& record) {
    { record.toJson() } -> std::same_as<Json>;
};

// Builds a record's JSON object key by key, in the order the record writes them (its declaration order).
// Absent values are written as JSON null, date-times as ISO-8601 text, enums as their JSON value, nested
// records through their own toJson.
class JsonWriter {
public:
    JsonWriter() : object_(Json::object()) {}

    JsonWriter& put(std::string_view key, const QString& value);
    JsonWriter& put(std::string_view key, const char* value) { return put(key, QString::fromUtf8(value)); }
    JsonWriter& put(std::string_view key, bool value) { return putJson(key, Json(value)); }
    JsonWriter& put(std::string_view key, qint64 value) { return putJson(key, Json(value)); }
    JsonWriter& put(std::string_view key, double value) { return putJson(key, Json(value)); }
    JsonWriter& put(std::string_view key, const DateTime& value);
    JsonWriter& put(std::string_view key, const JsonValue& value) { return putJson(key, value.get()); }
    JsonWriter& put(std::string_view key, const QStringList& value);
    JsonWriter& put(std::string_view key, const std::vector<qint64>& value);
    JsonWriter& put(std::string_view key, const std::map<QString, bool>& value);
    JsonWriter& put(std::string_view key, const std::vector<JsonValue>& value);
    // Maps are written in their own order, which for an OrderedTextMap is the order it was read in.
    JsonWriter& put(std::string_view key, const OrderedTextMap<QString>& value);
    JsonWriter& put(std::string_view key, const OrderedTextMap<double>& value);
    JsonWriter& put(std::string_view key, const OrderedTextMap<qint64>& value);
    JsonWriter& put(std::string_view key, const OrderedTextMap<bool>& value);
    JsonWriter& put(std::string_view key, const OrderedTextMap<QStringList>& value);

    template <TabledEnum E>
    JsonWriter& put(std::string_view key, E value) {
        return putJson(key, Json(std::string(enumJsonValue(value))));
    }

    template <JsonRecord T>
    JsonWriter& put(std::string_view key, const T& record) {
        return putJson(key, record.toJson());
    }

    template <JsonRecord T>
    JsonWriter& put(std::string_view key, const std::vector<T>& records) {
        Json list = Json::array();
        for (const T& record : records) list.push_back(record.toJson());
        return putJson(key, std::move(list));
    }

    template <JsonRecord T>
    JsonWriter& put(std::string_view key, const OrderedTextMap<T>& records) {
        Json map = Json::object();
        for (const auto& [k, record] : records) map[k.toStdString()] = record.toJson();
        return putJson(key, std::move(map));
    }

    template <JsonRecord T>
    JsonWriter& put(std::string_view key, const std::map<QString, T>& records) {
        Json map = Json::object();
        for (const auto& [k, record] : records) map[k.toStdString()] = record.toJson();
        return putJson(key, std::move(map));
    }

    template <typename T>
    JsonWriter& put(std::string_view key, const std::optional<T>& value) {
        if (!value) return putNull(key);
        return put(key, *value);
    }

    JsonWriter& putNull(std::string_view key) { return putJson(key, Json(nullptr)); }
    JsonWriter& putJson(std::string_view key, Json value);

    Json take() { return std::move(object_); }

private:
    Json object_;
};

}  // namespace hm
