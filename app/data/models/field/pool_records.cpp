#include "data/models/field/pool_records.h"

#include "data/datasources/answer_maps.h"
#include "data/json/json_reader.h"

namespace hm {

QStringList PoolVisit::alerts() const {
    return answers::textForms(plan(), "alerts");
}

QList<Json> PoolVisit::doses() const {
    return answers::mapList(plan(), "doses");
}

std::optional<qint64> PoolVisit::drainPercent() const {
    return JsonReader(plan()).optTruncInt("drain_percent");
}

}  // namespace hm
