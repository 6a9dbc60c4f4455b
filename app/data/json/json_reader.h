#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json.h"
#include "data/json/json_read_error.h"
#include "data/json/json_value.h"
#include "data/json/ordered_text_map.h"

namespace hm {

// Reads one JSON object into a record, one named method per reading rule. Every record reader goes
// through these methods; none hand-rolls a rule. A missing key reads like a key holding null. A failed
// read throws JsonReadError naming the key (with the path through nested records and lists).
class JsonReader {
public:
    // Throws a type error when `object` is not a JSON object.
    explicit JsonReader(const Json& object);

    // The value under `key`, or nullptr when the key is missing.
    const Json* find(std::string_view key) const;
    // Present and not null.
    bool has(std::string_view key) const;

    // ---- texts
    QString text(std::string_view key) const;  // required JSON text
    std::optional<QString> optText(std::string_view key) const;
    QString textOr(std::string_view key, const QString& fallback) const;
    std::optional<QString> optTrimmedText(std::string_view key) const;  // as optText, blanks around removed
    // A decimal amount kept as the backend's text ("1250.00"); missing or null reads "0.00".
    QString amountText(std::string_view key) const { return textOr(key, QStringLiteral("0.00")); }

    // ---- ids (never fail)
    QString id(std::string_view key) const;                    // any value's text form; null gives "null"
    std::optional<QString> optId(std::string_view key) const;  // null stays absent; else the text form
    QString idOr(std::string_view key, const QString& fallback) const;  // null gives `fallback`
    QString requiredId(std::string_view key) const;  // the text form; missing or null fails

    // ---- flags
    bool flag(std::string_view key, bool fallback) const;
    bool requiredFlag(std::string_view key) const;  // missing or null fails
    std::optional<bool> optFlag(std::string_view key) const;

    // ---- integers
    qint64 truncInt(std::string_view key) const;  // required JSON number, truncated toward zero
    qint64 truncIntOr(std::string_view key, qint64 fallback) const;
    std::optional<qint64> optTruncInt(std::string_view key) const;
    qint64 wholeIntOr(std::string_view key, qint64 fallback) const;  // JSON integer only (2.0 fails)
    // Never fails: integers kept, other numbers truncated, whole-number text parsed; else absent.
    std::optional<qint64> safeInt(std::string_view key) const;
    // Never fails: as safeInt, but any other value's text form is parsed too, and absent gives 0.
    qint64 lenientCount(std::string_view key) const;
    // Never fails: a JSON integer as it is; any other value's text form read as a whole number (so 42.0,
    // whose text form is "42.0", is no whole number); else 0.
    qint64 integerOrIntegerText(std::string_view key) const;
    // A number, or text that reads as a whole or real number (blanks around it allowed); text that reads as
    // neither, null and a missing key are absent; any other kind fails.
    std::optional<double> numberOrNumericText(std::string_view key) const;

    // ---- reals
    double real(std::string_view key) const;  // required JSON number
    double realOr(std::string_view key, double fallback) const;
    std::optional<double> optReal(std::string_view key) const;
    // Never fail: a number, or text that spells one; anything else is absent / `fallback` / 0.
    std::optional<double> realOrNull(std::string_view key) const;
    double realOrDefault(std::string_view key, double fallback) const;
    double realOrZero(std::string_view key) const { return realOrDefault(key, 0.0); }

    // ---- numbers the backend may send as text
    // A text becomes the whole number it spells (blanks at both ends dropped), else the real number it
    // spells, else absent; a JSON number is taken as it is; any other value fails. The given object is
    // never changed. The integer form truncates toward zero and fails on a value that does not fit.
    std::optional<qint64> optCleanedInt(std::string_view key) const;
    std::optional<double> optCleanedReal(std::string_view key) const;

    // ---- date-times (ISO-8601 text)
    DateTime date(std::string_view key) const;  // required
    std::optional<DateTime> optDate(std::string_view key) const;
    // Never fails: the value's text form if it parses, else absent.
    std::optional<DateTime> lenientDate(std::string_view key) const;

    // ---- enums (exact JSON value)
    template <TabledEnum E>
    E enumValue(std::string_view key) const;  // required; no fallback
    template <TabledEnum E>
    E enumOr(std::string_view key, E fallback) const;  // missing or null gives `fallback`; unknown fails
    template <TabledEnum E>
    std::optional<E> optEnum(std::string_view key) const;
    template <TabledEnum E>
    E enumFallback(std::string_view key, E fallback) const;  // never fails

    // ---- JSON kept as given
    std::optional<JsonValue> optObject(std::string_view key) const;       // must be an object when present
    std::optional<JsonValue> optAny(std::string_view key) const;          // any value; null is absent
    std::optional<JsonValue> objectIfObject(std::string_view key) const;  // never fails
    std::vector<JsonValue> objectList(std::string_view key) const;  // array of objects; null gives empty
    std::vector<JsonValue> objectsSkippingOthers(std::string_view key) const;         // never fails
    std::optional<std::vector<JsonValue>> optObjectList(std::string_view key) const;  // null stays absent
    // Never fails: a list keeps its objects (other elements skipped); anything else is absent.
    std::optional<std::vector<JsonValue>> objectsIfList(std::string_view key) const;

    // ---- nested records (T::fromJson on a JSON object)
    template <typename T>
    T record(std::string_view key) const;  // required object
    template <typename T>
    std::optional<T> optRecord(std::string_view key) const;
    template <typename T>
    T recordOrEmpty(std::string_view key) const;  // missing or null reads an empty object
    template <typename T>
    std::vector<T> listOf(std::string_view key) const;  // missing or null gives an empty list
    template <typename T>
    std::optional<std::vector<T>> optListOf(std::string_view key) const;

    // ---- maps of nested records (an object whose every value is an object read by T::fromJson)
    // Every map keeps the entries in the order the object lists them.
    template <typename T>
    std::optional<OrderedTextMap<T>> optMapOf(std::string_view key) const;  // any other value fails
    template <typename T>
    OrderedTextMap<T> mapOfIfObject(std::string_view key) const;  // a value that is no object gives empty

    // ---- lists and maps of plain values
    QStringList textList(std::string_view key) const;  // every element text; null gives empty
    std::optional<QStringList> optTextList(std::string_view key) const;
    std::optional<std::vector<qint64>> optTruncIntList(std::string_view key) const;
    std::optional<OrderedTextMap<bool>> optFlagMap(std::string_view key) const;  // values must be flags
    OrderedTextMap<QString> textMap(std::string_view key) const;  // values must be text; null gives empty
    // Never fail; anything but an array / object gives an empty result.
    QStringList textFormList(std::string_view key) const;             // each element's text form
    OrderedTextMap<QString> textFormMap(std::string_view key) const;  // each value's text form (null: "null")
    OrderedTextMap<double> realMap(std::string_view key) const;  // entries that are not numbers are left out
    // An object of records keyed by text, in the order sent; anything but an object gives an empty map,
    // while an entry that is not an object fails.
    template <typename T>
    OrderedTextMap<T> recordMap(std::string_view key) const;
    // Values must be lists of texts; null gives empty.
    OrderedTextMap<QStringList> textListMap(std::string_view key) const;
    // The text form of every element: a list is required (null is absent), its elements may be anything.
    std::optional<QStringList> optTextForms(std::string_view key) const;

    // ---- validate only: the key may be missing or null, otherwise it must hold this kind
    enum class Kind { text, flag, number, wholeNumber, object, array, isoDate };
    void expect(std::string_view key, Kind kind) const;
    void expectRequired(std::string_view key, Kind kind) const;

    // ---- single values
    // The text form of any JSON value: text as is, numbers as the backend's clients print them
    // (12, 12.5, 12.0), true/false, "null", lists and objects in brackets.
    static QString textForm(const Json& value);
    static QString toQString(const std::string& utf8);
    static std::optional<double> lenientReal(const Json& value);
    [[noreturn]] static void throwType(std::string_view key, std::string_view expected, const Json* found);

private:
    template <typename T>
    static T readNested(const Json& value, std::string_view key);
    const Json* present(std::string_view key) const;  // nullptr for missing or null
    const Json& required(std::string_view key) const;

    const Json::object_t* object_;
    mutable size_t hint_ = 0;
};

template <TabledEnum E>
E JsonReader::enumValue(std::string_view key) const {
    const Json* v = present(key);
    if (!v)
        throw JsonReadError(JsonReadError::Kind::argument, std::string(key),
                            "A value must be provided. Supported values: " + enumSupportedValues<E>());
    if (!v->is_string()) throwType(key, "text", v);
    const auto& s = v->get_ref<const std::string&>();
    if (auto value = enumFromJsonValue<E>(s)) return *value;
    throw JsonReadError(JsonReadError::Kind::argument, std::string(key),
                        "`" + s + "` is not one of the supported values: " + enumSupportedValues<E>());
}

template <TabledEnum E>
E JsonReader::enumOr(std::string_view key, E fallback) const {
    return present(key) ? enumValue<E>(key) : fallback;
}

template <TabledEnum E>
std::optional<E> JsonReader::optEnum(std::string_view key) const {
    if (!present(key)) return std::nullopt;
    return enumValue<E>(key);
}

template <TabledEnum E>
E JsonReader::enumFallback(std::string_view key, E fallback) const {
    const Json* v = present(key);
    if (!v || !v->is_string()) return fallback;
    return enumFromJsonValue<E>(v->get_ref<const std::string&>()).value_or(fallback);
}

template <typename T>
T JsonReader::readNested(const Json& value, std::string_view key) {
    if (!value.is_object()) throwType(key, "an object", &value);
    try {
        return T::fromJson(value);
    } catch (const JsonReadError& e) {
        throw e.nestedIn(key);
    }
}

template <typename T>
T JsonReader::record(std::string_view key) const {
    return readNested<T>(required(key), key);
}

template <typename T>
std::optional<T> JsonReader::optRecord(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    return readNested<T>(*v, key);
}

template <typename T>
T JsonReader::recordOrEmpty(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return T::fromJson(Json::object());
    return readNested<T>(*v, key);
}

template <typename T>
std::optional<std::vector<T>> JsonReader::optListOf(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) throwType(key, "an array", v);
    std::vector<T> out;
    out.reserve(v->size());
    size_t index = 0;
    for (const Json& element : *v) {
        out.push_back(readNested<T>(element, std::string(key) + "[" + std::to_string(index) + "]"));
        ++index;
    }
    return out;
}

template <typename T>
OrderedTextMap<T> JsonReader::recordMap(std::string_view key) const {
    const Json* v = present(key);
    OrderedTextMap<T> out;
    if (!v || !v->is_object()) return out;
    for (const auto& [k, element] : v->items())
        out.emplace(toQString(k), readNested<T>(element, std::string(key) + "." + k));
    return out;
}

template <typename T>
std::optional<OrderedTextMap<T>> JsonReader::optMapOf(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_object()) throwType(key, "an object", v);
    OrderedTextMap<T> out;
    for (const auto& [k, element] : v->items())
        out.emplace(toQString(k), readNested<T>(element, std::string(key) + "." + k));
    return out;
}

template <typename T>
OrderedTextMap<T> JsonReader::mapOfIfObject(std::string_view key) const {
    const Json* v = present(key);
    if (!v || !v->is_object()) return {};
    return *optMapOf<T>(key);
}

template <typename T>
std::vector<T> JsonReader::listOf(std::string_view key) const {
    auto list = optListOf<T>(key);
    return list ? std::move(*list) : std::vector<T>{};
}

}  // namespace hm
