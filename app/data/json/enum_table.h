#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

// One row of an enum's table: the value, its C++ name (used in text forms and where screens match role
// names), its JSON value (empty for enums that never travel) and the AppLocalizations getter of its label
// (empty when the enum has none).
template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
    std::string_view json;
    std::string_view labelKey = {};
};

// Specialised once per enum, beside the enum:
//   template <> struct EnumTraits<TeamRole> {
//       static constexpr std::string_view typeName = "TeamRole";
//       static constexpr std::array entries{EnumEntry<TeamRole>{...}, ...};
//   };
// The table order is the declaration order.
template <typename E>
struct EnumTraits;

template <typename E>
concept TabledEnum = requires {
    EnumTraits<E>::typeName;
    EnumTraits<E>::entries;
};

template <TabledEnum E>
constexpr const EnumEntry<E>* enumEntry(E value) {
    for (const auto& entry : EnumTraits<E>::entries)
        if (entry.value == value) return &entry;
    return nullptr;
}

template <TabledEnum E>
constexpr std::string_view enumJsonValue(E value) {
    const auto* entry = enumEntry(value);
    return entry ? entry->json : std::string_view{};
}

template <TabledEnum E>
constexpr std::string_view enumName(E value) {
    const auto* entry = enumEntry(value);
    return entry ? entry->name : std::string_view{};
}

template <TabledEnum E>
constexpr std::string_view enumLabelKey(E value) {
    const auto* entry = enumEntry(value);
    return entry ? entry->labelKey : std::string_view{};
}

// Exact, case-sensitive match of the JSON value.
template <TabledEnum E>
constexpr std::optional<E> enumFromJsonValue(std::string_view json) {
    for (const auto& entry : EnumTraits<E>::entries)
        if (!entry.json.empty() && entry.json == json) return entry.value;
    return std::nullopt;
}

// Exact match of the C++ name ("facilityManager").
template <TabledEnum E>
constexpr std::optional<E> enumFromName(std::string_view name) {
    for (const auto& entry : EnumTraits<E>::entries)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

template <TabledEnum E>
constexpr auto enumValues() {
    std::array<E, EnumTraits<E>::entries.size()> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = EnumTraits<E>::entries[i].value;
    return values;
}

inline QString latin1Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <TabledEnum E>
QString enumJsonText(E value) {
    return latin1Text(enumJsonValue(value));
}

template <TabledEnum E>
QString enumNameText(E value) {
    return latin1Text(enumName(value));
}

// "TeamRole.facilityManager"
template <TabledEnum E>
QString enumTextForm(E value) {
    return latin1Text(EnumTraits<E>::typeName) + QLatin1Char('.') + enumNameText(value);
}

// The JSON values joined by ", ", for the messages of failed reads.
template <TabledEnum E>
std::string enumSupportedValues() {
    std::string out;
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.json.empty()) continue;
        if (!out.empty()) out += ", ";
        out += entry.json;
    }
    return out;
}

}  // namespace hm
