#pragma once

#include <QString>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// An inventory item reserved for a job.
struct ProjectInventoryItem {
    QString id;
    QString description;
    QString type = QStringLiteral("other");
    QString status = QStringLiteral("need_to_order");  // "by_client": the client supplies it

    static ProjectInventoryItem fromJson(const Json& json);

    bool isSuppliedByClient() const { return status == QLatin1String("by_client"); }
};

}  // namespace hm
