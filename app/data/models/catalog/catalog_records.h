#pragma once

#include <optional>

#include "data/models/map_record.h"

namespace hm {

// An item the company sells or installs; screens also read further keys of `raw` ("trade", "photo_url").
class CatalogItem : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    QString name() const { return text("name"); }
    std::optional<QString> sku() const { return optText("sku"); }
    std::optional<double> unitCost() const { return real("unit_cost"); }
    std::optional<double> markupPct() const { return real("markup_pct"); }
    std::optional<double> unitPrice() const { return real("unit_price"); }
    std::optional<double> price() const { return real("price"); }
    QString kind() const { return text("kind", QStringLiteral("material")); }
    QString unit() const { return text("unit", QStringLiteral("item")); }
    std::optional<QString> trade() const { return optText("trade"); }
};

// One measured input of an assembly; screens read "key", "labels", "default", "options" and "unit" of `raw`.
class AssemblyInput : public MapRecord {
public:
    using MapRecord::MapRecord;
};

// A recipe that turns measured inputs of an area into priced lines.
class CatalogAssembly : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    QString name() const { return text("name"); }
    std::vector<AssemblyInput> inputs() const { return wrapped<AssemblyInput>("inputs"); }
};

// The drawn outline of an area: points are (latitude, longitude) in drawing order.
struct AreaShape {
    QString kind = QStringLiteral("polygon");  // "polygon" closed, "line" open
    std::vector<std::vector<double>> points;

    static AreaShape fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AreaShape&) const = default;
};

// One measured area of a takeoff. The takeoff screen fills in `id` after a save and edits `inputs` and
// `photos` in place.
struct TakeoffArea {
    QString id;  // empty for an area not saved yet
    QString assemblyId;
    QString name;
    Json inputs = Json::object();
    QStringList photos;
    std::optional<QString> notes;
    std::optional<QString> type;
    std::optional<AreaShape> shape;

    static TakeoffArea fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TakeoffArea&) const = default;
};

// A measuring job of the catalog.
class Takeoff : public MapRecord {
public:
    struct Place {
        double latitude = 0.0;
        double longitude = 0.0;
        std::optional<QString> address;
    };

    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    QString name() const { return text("name"); }
    std::optional<QString> clientName() const { return optTextIn("client", "name"); }
    // None unless "place" is an object whose "lat" and "lng" are both numbers.
    std::optional<Place> place() const;
    std::vector<TakeoffArea> areas() const;
};

// "pt" or "es" for codes beginning so, else "en".
QString catalogLang(const QString& code);
// The label for `lang` of a map of labels, else its "en" entry, else `fallback` (also for a non-map).
QString pickLabel(const Json& labels, const QString& lang, const QString& fallback);

}  // namespace hm
