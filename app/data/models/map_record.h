#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "data/json/json.h"
#include "data/json/ordered_text_map.h"

namespace hm {

// The base of the records that keep one answer object whole and read each value when asked, so keys the
// backend adds travel along untouched. A missing or null value reads as the getter's default; a value of
// the wrong kind, or a missing required one, throws JsonReadError when read. No value equality.
class MapRecord {
public:
    MapRecord() = default;
    explicit MapRecord(Json map);

    Json raw;  // the object as the backend sent it

protected:
    QString text(std::string_view key, const QString& fallback = {}) const;
    std::optional<QString> optText(std::string_view key) const;
    QString requiredText(std::string_view key) const;
    // A nested object by the map rule (missing or null: empty), and the text under it.
    Json map(std::string_view key) const;
    std::optional<Json> optMap(std::string_view key) const;  // missing or null: none
    QString textIn(std::string_view object, std::string_view key, const QString& fallback = {}) const;
    std::optional<QString> optTextIn(std::string_view object, std::string_view key) const;
    // A list of objects, each copied (missing or null: empty).
    QList<Json> list(std::string_view key) const;
    // The text form of every element (missing or null: empty).
    QStringList texts(std::string_view key) const;
    // A number cut toward zero, or none.
    std::optional<qint64> truncInt(std::string_view key) const;
    std::optional<double> real(std::string_view key) const;
    // True only when the value is the boolean true.
    bool isTrue(std::string_view key) const;
    bool textIs(std::string_view key, std::string_view value) const;
    // Each entry true only when its value is the boolean true.
    OrderedTextMap<bool> flagMap(std::string_view key) const;
    // The non-empty texts among "address", "city" and "state", joined by ", ".
    QString joinedAddress() const;
    // Map-backed records over the objects of a list, and over one object (none when missing or null).
    template <class R>
    std::vector<R> wrapped(std::string_view key) const {
        std::vector<R> out;
        for (Json& element : list(key)) out.emplace_back(std::move(element));
        return out;
    }
    template <class R>
    std::optional<R> optWrapped(std::string_view key) const {
        auto object = optMap(key);
        if (!object) return std::nullopt;
        return R(std::move(*object));
    }
};

}  // namespace hm
