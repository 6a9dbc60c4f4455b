#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

// Id fields that the backend sends as JSON texts or integers; records keep them as text. These name the
// reader's id rules for the fields that use them, so there is one rule for ids.

// A required id: a text unchanged, a number in its text form, missing or null as the empty text.
struct IdToStringConverter {
    static QString fromJson(const JsonReader& reader, std::string_view key) {
        return reader.idOr(key, QString());
    }
    static void toJson(JsonWriter& writer, std::string_view key, const QString& id) { writer.put(key, id); }
};

// An optional id: missing or null stays none, anything else as for the required id.
struct NullableIdToStringConverter {
    static std::optional<QString> fromJson(const JsonReader& reader, std::string_view key) {
        return reader.optId(key);
    }
    static void toJson(JsonWriter& writer, std::string_view key, const std::optional<QString>& id) {
        writer.put(key, id);
    }
};

}  // namespace hm
