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

}  // namespace hm
