#include "data/models/catalog/catalog_records.h"

#include "data/json/json_reader.h"

namespace hm {

AreaShape AreaShape::fromJson(const Json& json) {
    const JsonReader r(json);
    AreaShape shape;
    shape.kind = r.textOr("kind", shape.kind);
    if (const Json* points = r.find("points"); points && !points->is_null()) {
        if (!points->is_array()) JsonReader::throwType("points", "list", points);
        for (const Json& point : *points) {
            if (!point.is_array()) JsonReader::throwType("points", "list", &point);
            std::vector<double> pair;
            for (const Json& number : point) {
                if (!number.is_number()) JsonReader::throwType("points", "number", &number);
                pair.push_back(number.get<double>());
            }
            shape.points.push_back(std::move(pair));
        }
    }
    return shape;
}

Json AreaShape::toJson() const {
    return Json{{"kind", kind.toStdString()}, {"points", points}};
}

TakeoffArea TakeoffArea::fromJson(const Json& json) {
    const JsonReader r(json);
    TakeoffArea area;
    area.id = r.optText("id").value_or(QString());
    area.assemblyId = r.text("assembly_id");
    area.name = r.textOr("name", {});
    if (auto inputs = r.optObject("inputs")) area.inputs = inputs->get();
    area.photos = r.textFormList("photos");
    if (const Json* photos = r.find("photos"); photos && !photos->is_null() && !photos->is_array())
        JsonReader::throwType("photos", "list", photos);
    area.notes = r.optText("notes");
    area.type = r.optText("type");
    if (const Json* shape = r.find("shape"); shape && shape->is_object())
        area.shape = AreaShape::fromJson(*shape);
    return area;
}

Json TakeoffArea::toJson() const {
    Json out = Json::object();
    if (!id.isEmpty()) out["id"] = id.toStdString();
    out["name"] = name.toStdString();
    out["assembly_id"] = assemblyId.toStdString();
    out["inputs"] = inputs;
    Json photoList = Json::array();
    for (const QString& photo : photos) photoList.push_back(photo.toStdString());
    out["photos"] = std::move(photoList);
    if (notes) out["notes"] = notes->toStdString();
    if (type) out["type"] = type->toStdString();
    if (shape) out["shape"] = shape->toJson();
    return out;
}

std::optional<Takeoff::Place> Takeoff::place() const {
    const Json* value = JsonReader(raw).find("place");
    if (!value || !value->is_object()) return std::nullopt;
    auto lat = value->find("lat");
    auto lng = value->find("lng");
    if (lat == value->end() || lng == value->end() || !lat->is_number() || !lng->is_number())
        return std::nullopt;
    return Place{lat->get<double>(), lng->get<double>(), JsonReader(*value).optText("address")};
}

std::vector<TakeoffArea> Takeoff::areas() const {
    std::vector<TakeoffArea> out;
    for (const Json& area : list("areas")) out.push_back(TakeoffArea::fromJson(area));
    return out;
}

QString catalogLang(const QString& code) {
    if (code.startsWith(QLatin1String("pt"))) return QStringLiteral("pt");
    if (code.startsWith(QLatin1String("es"))) return QStringLiteral("es");
    return QStringLiteral("en");
}

QString pickLabel(const Json& labels, const QString& lang, const QString& fallback) {
    if (!labels.is_object()) return fallback;
    for (const std::string& key : {lang.toStdString(), std::string("en")}) {
        auto it = labels.find(key);
        if (it != labels.end() && !it->is_null()) return JsonReader::textForm(*it);
    }
    return fallback;
}

}  // namespace hm
