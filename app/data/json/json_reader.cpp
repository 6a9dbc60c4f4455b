#include "data/json/json_reader.h"

#include <cmath>
#include <limits>

#include "core/utils/number_text.h"

namespace hm {
namespace {

std::string kindName(const Json* value) {
    if (!value) return "nothing";
    switch (value->type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::string:
            return "text";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a real number";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        default:
            return "an unsupported value";
    }
}

qint64 truncated(const Json& value, std::string_view key) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            throw JsonReadError(JsonReadError::Kind::format, std::string(key), "integer out of range");
        return value.get<qint64>();
    }
    const double d = value.get<double>();
    // An integer never holds a value that is not finite or does not fit.
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
        throw JsonReadError(JsonReadError::Kind::format, std::string(key), "number out of integer range");
    return static_cast<qint64>(std::trunc(d));
}

std::optional<DateTime> parseDateValue(const std::string& text) {
    return DateTime::parseIso8601(text);
}

}  // namespace

JsonReader::JsonReader(const Json& object) {
    if (!object.is_object()) throwType("", "object", &object);
    object_ = &object.get_ref<const Json::object_t&>();
}

const Json* JsonReader::find(std::string_view key) const {
    // Backend objects mostly arrive in the order records read them, so search on from the last hit.
    const size_t size = object_->size();
    const auto begin = object_->begin();
    for (size_t i = hint_; i < size; ++i) {
        if ((begin + static_cast<std::ptrdiff_t>(i))->first == key) {
            hint_ = i + 1;
            return &(begin + static_cast<std::ptrdiff_t>(i))->second;
        }
    }
    for (size_t i = 0; i < hint_ && i < size; ++i) {
        if ((begin + static_cast<std::ptrdiff_t>(i))->first == key) {
            hint_ = i + 1;
            return &(begin + static_cast<std::ptrdiff_t>(i))->second;
        }
    }
    return nullptr;
}

const Json* JsonReader::present(std::string_view key) const {
    const Json* v = find(key);
    return v && !v->is_null() ? v : nullptr;
}

bool JsonReader::has(std::string_view key) const {
    return present(key) != nullptr;
}

const Json& JsonReader::required(std::string_view key) const {
    const Json* v = present(key);
    if (!v) throw JsonReadError(JsonReadError::Kind::type, std::string(key), "a value is required");
    return *v;
}

void JsonReader::throwType(std::string_view key, std::string_view expected, const Json* found) {
    throw JsonReadError(JsonReadError::Kind::type, std::string(key),
                        "expected " + std::string(expected) + ", found " + kindName(found));
}

QString JsonReader::toQString(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// ---- texts

QString JsonReader::text(std::string_view key) const {
    const Json& v = required(key);
    if (!v.is_string()) throwType(key, "text", &v);
    return toQString(v.get_ref<const std::string&>());
}

std::optional<QString> JsonReader::optText(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) throwType(key, "text", v);
    return toQString(v->get_ref<const std::string&>());
}

QString JsonReader::textOr(std::string_view key, const QString& fallback) const {
    auto v = optText(key);
    return v ? std::move(*v) : fallback;
}

std::optional<QString> JsonReader::optTrimmedText(std::string_view key) const {
    auto v = optText(key);
    if (v) *v = v->trimmed();
    return v;
}

// ---- ids

QString JsonReader::textForm(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return QStringLiteral("null");
        case Json::value_t::string:
            return toQString(value.get_ref<const std::string&>());
        case Json::value_t::boolean:
            return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
        case Json::value_t::number_integer:
            return QString::number(value.get<qint64>());
        case Json::value_t::number_unsigned:
            return QString::number(value.get<quint64>());
        case Json::value_t::number_float:
            return numberText(value.get<double>());
        case Json::value_t::array: {
            QStringList parts;
            for (const Json& element : value) parts << textForm(element);
            return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
        }
        case Json::value_t::object: {
            QStringList parts;
            for (const auto& [k, element] : value.items())
                parts << toQString(k) + QStringLiteral(": ") + textForm(element);
            return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
        }
        default:
            return QString();
    }
}

QString JsonReader::id(std::string_view key) const {
    const Json* v = find(key);
    return v ? textForm(*v) : QStringLiteral("null");
}

std::optional<QString> JsonReader::optId(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    return textForm(*v);
}

QString JsonReader::idOr(std::string_view key, const QString& fallback) const {
    const Json* v = present(key);
    return v ? textForm(*v) : fallback;
}

QString JsonReader::requiredId(std::string_view key) const {
    return textForm(required(key));
}

// ---- flags

bool JsonReader::flag(std::string_view key, bool fallback) const {
    return optFlag(key).value_or(fallback);
}

bool JsonReader::requiredFlag(std::string_view key) const {
    expectRequired(key, Kind::flag);
    return flag(key, false);
}

std::optional<bool> JsonReader::optFlag(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) throwType(key, "a boolean", v);
    return v->get<bool>();
}

// ---- integers

qint64 JsonReader::truncInt(std::string_view key) const {
    const Json& v = required(key);
    if (!v.is_number()) throwType(key, "a number", &v);
    return truncated(v, key);
}

qint64 JsonReader::truncIntOr(std::string_view key, qint64 fallback) const {
    return optTruncInt(key).value_or(fallback);
}

std::optional<qint64> JsonReader::optTruncInt(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) throwType(key, "a number", v);
    return truncated(*v, key);
}

qint64 JsonReader::wholeIntOr(std::string_view key, qint64 fallback) const {
    const Json* v = present(key);
    if (!v) return fallback;
    if (!v->is_number_integer()) throwType(key, "a whole number", v);
    return truncated(*v, key);
}

std::optional<qint64> JsonReader::safeInt(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (v->is_number()) {
        try {
            return truncated(*v, key);
        } catch (const JsonReadError&) {
            return std::nullopt;
        }
    }
    if (v->is_string()) return parseIntegerText(v->get_ref<const std::string&>());
    return std::nullopt;
}

qint64 JsonReader::lenientCount(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return 0;
    if (v->is_number()) {
        try {
            return truncated(*v, key);
        } catch (const JsonReadError&) {
            return 0;
        }
    }
    return parseIntegerText(textForm(*v)).value_or(0);
}

qint64 JsonReader::integerOrIntegerText(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return 0;
    if (v->is_number_integer()) {
        try {
            return truncated(*v, key);
        } catch (const JsonReadError&) {
            return 0;
        }
    }
    const QString text = textForm(*v).trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qint64 value = text.mid(2).toLongLong(&ok, 16);
        return ok ? value : 0;
    }
    return parseIntegerText(text).value_or(0);
}

std::optional<double> JsonReader::numberOrNumericText(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    if (!v->is_string()) throwType(key, "a number", v);
    return parseRealText(v->get_ref<const std::string&>());
}

std::optional<qint64> JsonReader::optCleanedInt(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (v->is_string()) {
        const auto& text = v->get_ref<const std::string&>();
        if (auto whole = parseIntegerText(text)) return whole;
        const auto real = parseRealText(text);
        if (!real) return std::nullopt;
        return truncated(Json(*real), key);
    }
    if (!v->is_number()) throwType(key, "a number", v);
    return truncated(*v, key);
}

std::optional<double> JsonReader::optCleanedReal(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (v->is_string()) return parseRealText(v->get_ref<const std::string&>());
    if (!v->is_number()) throwType(key, "a number", v);
    return v->get<double>();
}

// ---- reals

double JsonReader::real(std::string_view key) const {
    const Json& v = required(key);
    if (!v.is_number()) throwType(key, "a number", &v);
    return v.get<double>();
}

double JsonReader::realOr(std::string_view key, double fallback) const {
    return optReal(key).value_or(fallback);
}

std::optional<double> JsonReader::optReal(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) throwType(key, "a number", v);
    return v->get<double>();
}

std::optional<double> JsonReader::lenientReal(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parseRealText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<double> JsonReader::realOrNull(std::string_view key) const {
    const Json* v = present(key);
    return v ? lenientReal(*v) : std::nullopt;
}

double JsonReader::realOrDefault(std::string_view key, double fallback) const {
    return realOrNull(key).value_or(fallback);
}

// ---- dates

DateTime JsonReader::date(std::string_view key) const {
    if (auto value = optDate(key)) return *value;
    throw JsonReadError(JsonReadError::Kind::type, std::string(key), "a value is required");
}

std::optional<DateTime> JsonReader::optDate(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) throwType(key, "ISO-8601 text", v);
    const auto& s = v->get_ref<const std::string&>();
    if (auto parsed = parseDateValue(s)) return parsed;
    throw JsonReadError(JsonReadError::Kind::format, std::string(key), "invalid date format: " + s);
}

std::optional<DateTime> JsonReader::lenientDate(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    return DateTime::parseIso8601(textForm(*v));
}

// ---- JSON kept as given

std::optional<JsonValue> JsonReader::optObject(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_object()) throwType(key, "an object", v);
    return JsonValue(*v);
}

std::optional<JsonValue> JsonReader::optAny(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    return JsonValue(*v);
}

std::optional<JsonValue> JsonReader::objectIfObject(std::string_view key) const {
    const Json* v = present(key);
    if (!v || !v->is_object()) return std::nullopt;
    return JsonValue(*v);
}

std::vector<JsonValue> JsonReader::objectList(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return {};
    if (!v->is_array()) throwType(key, "an array", v);
    std::vector<JsonValue> out;
    out.reserve(v->size());
    for (const Json& element : *v) {
        if (!element.is_object())
            throwType(std::string(key) + "[" + std::to_string(out.size()) + "]", "an object", &element);
        out.emplace_back(element);
    }
    return out;
}

std::vector<JsonValue> JsonReader::objectsSkippingOthers(std::string_view key) const {
    const Json* v = present(key);
    std::vector<JsonValue> out;
    if (!v || !v->is_array()) return out;
    for (const Json& element : *v)
        if (element.is_object()) out.emplace_back(element);
    return out;
}

std::optional<std::vector<JsonValue>> JsonReader::optObjectList(std::string_view key) const {
    if (!present(key)) return std::nullopt;
    return objectList(key);
}

std::optional<std::vector<JsonValue>> JsonReader::objectsIfList(std::string_view key) const {
    const Json* v = present(key);
    if (!v || !v->is_array()) return std::nullopt;
    return objectsSkippingOthers(key);
}

// ---- lists and maps

std::optional<QStringList> JsonReader::optTextList(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) throwType(key, "an array", v);
    QStringList out;
    out.reserve(static_cast<qsizetype>(v->size()));
    for (const Json& element : *v) {
        if (!element.is_string())
            throwType(std::string(key) + "[" + std::to_string(out.size()) + "]", "text", &element);
        out << toQString(element.get_ref<const std::string&>());
    }
    return out;
}

QStringList JsonReader::textList(std::string_view key) const {
    return optTextList(key).value_or(QStringList{});
}

std::optional<std::vector<qint64>> JsonReader::optTruncIntList(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) throwType(key, "an array", v);
    std::vector<qint64> out;
    out.reserve(v->size());
    for (const Json& element : *v) {
        const std::string elementKey = std::string(key) + "[" + std::to_string(out.size()) + "]";
        if (!element.is_number()) throwType(elementKey, "a number", &element);
        out.push_back(truncated(element, elementKey));
    }
    return out;
}

std::optional<OrderedTextMap<bool>> JsonReader::optFlagMap(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_object()) throwType(key, "an object", v);
    OrderedTextMap<bool> out;
    for (const auto& [k, element] : v->items()) {
        if (!element.is_boolean()) throwType(std::string(key) + "." + k, "a boolean", &element);
        out.emplace(toQString(k), element.get<bool>());
    }
    return out;
}

OrderedTextMap<QString> JsonReader::textMap(std::string_view key) const {
    const Json* v = present(key);
    OrderedTextMap<QString> out;
    if (!v) return out;
    if (!v->is_object()) throwType(key, "an object", v);
    for (const auto& [k, element] : v->items()) {
        if (!element.is_string()) throwType(std::string(key) + "." + k, "text", &element);
        out.emplace(toQString(k), toQString(element.get_ref<const std::string&>()));
    }
    return out;
}

QStringList JsonReader::textFormList(std::string_view key) const {
    const Json* v = present(key);
    QStringList out;
    if (!v || !v->is_array()) return out;
    for (const Json& element : *v) out << textForm(element);
    return out;
}

OrderedTextMap<QStringList> JsonReader::textListMap(std::string_view key) const {
    const Json* v = present(key);
    OrderedTextMap<QStringList> out;
    if (!v) return out;
    if (!v->is_object()) throwType(key, "an object", v);
    for (const auto& [k, element] : v->items()) {
        const std::string elementKey = std::string(key) + "." + k;
        if (!element.is_array()) throwType(elementKey, "an array", &element);
        QStringList texts;
        for (const Json& item : element) {
            if (!item.is_string())
                throwType(elementKey + "[" + std::to_string(texts.size()) + "]", "text", &item);
            texts << toQString(item.get_ref<const std::string&>());
        }
        out.emplace(toQString(k), std::move(texts));
    }
    return out;
}

std::optional<QStringList> JsonReader::optTextForms(std::string_view key) const {
    const Json* v = present(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) throwType(key, "an array", v);
    QStringList out;
    out.reserve(static_cast<qsizetype>(v->size()));
    for (const Json& element : *v) out << textForm(element);
    return out;
}

OrderedTextMap<QString> JsonReader::textFormMap(std::string_view key) const {
    const Json* v = present(key);
    OrderedTextMap<QString> out;
    if (!v || !v->is_object()) return out;
    for (const auto& [k, element] : v->items()) out.emplace(toQString(k), textForm(element));
    return out;
}

OrderedTextMap<double> JsonReader::realMap(std::string_view key) const {
    const Json* v = present(key);
    OrderedTextMap<double> out;
    if (!v || !v->is_object()) return out;
    for (const auto& [k, element] : v->items())
        if (auto real = lenientReal(element)) out.emplace(toQString(k), *real);
    return out;
}

// ---- validation

void JsonReader::expect(std::string_view key, Kind kind) const {
    const Json* v = present(key);
    if (!v) return;
    switch (kind) {
        case Kind::text:
            if (!v->is_string()) throwType(key, "text", v);
            break;
        case Kind::flag:
            if (!v->is_boolean()) throwType(key, "a boolean", v);
            break;
        case Kind::number:
            if (!v->is_number()) throwType(key, "a number", v);
            break;
        case Kind::wholeNumber:
            if (!v->is_number_integer()) throwType(key, "a whole number", v);
            break;
        case Kind::object:
            if (!v->is_object()) throwType(key, "an object", v);
            break;
        case Kind::array:
            if (!v->is_array()) throwType(key, "an array", v);
            break;
        case Kind::isoDate:
            (void)optDate(key);
            break;
    }
}

void JsonReader::expectRequired(std::string_view key, Kind kind) const {
    (void)required(key);
    expect(key, kind);
}

}  // namespace hm
