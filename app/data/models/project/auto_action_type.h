#pragma once

#include <QList>
#include <QString>

#include "data/json/json_fwd.h"

namespace hm {

// One kind of automatic action a job stage can run, from the backend's catalogue.
struct AutoActionType {
    QString key;  // stored as an action's "type"
    QString name;
    QString description;

    // `entry` must carry "name", "description" and "icon" as text and, when present, "config_fields" as
    // an object; the icon and the fields are checked but not kept.
    static AutoActionType fromJson(const QString& key, const Json& entry);
    bool operator==(const AutoActionType&) const = default;
};

// The catalogue object (type key -> entry) in the object's order; one unreadable entry fails it all.
QList<AutoActionType> autoActionTypesFromJson(const Json& catalogue);

}  // namespace hm
