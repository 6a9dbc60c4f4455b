#include "data/models/field/landscape_records.h"

#include "data/datasources/answer_maps.h"
#include "data/json/json_reader.h"

namespace hm {

QList<Json> LsVisit::checklist() const {
    return answers::mapList(property(), "checklist");
}

QString LsProperty::title() const {
    const QString name = clientName();
    return name.isEmpty() ? address() : name;
}

std::optional<QString> LsProperty::crewId() const {
    const auto crewMap = crew();
    if (!crewMap) return std::nullopt;
    return JsonReader(*crewMap).optText("id");
}

std::vector<LsVisit> LsProperty::visits() const {
    std::vector<LsVisit> out;
    for (Json& visit : list("visits")) out.emplace_back(std::move(visit));
    return out;
}

std::optional<LsVisit> LsProperty::visit() const {
    auto visitMap = optMap("visit");
    if (!visitMap) return std::nullopt;
    return LsVisit(std::move(*visitMap));
}

}  // namespace hm
