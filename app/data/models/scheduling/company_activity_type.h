#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// An activity type the company defined on top of the built-in ones. Activities of this type carry
// ScheduledActivityType::custom and this type's `key`.
struct CompanyActivityType {
    QString id;
    QString key;
    QString name;
    QString colorHex = QStringLiteral("#607D8B");
    QString iconName = QStringLiteral("event");
    qint64 defaultDurationMinutes = 60;
    bool tracksTime = true;
    bool requiresTravel = true;
    std::optional<qint64> defaultAssigneeId;
    std::optional<QString> defaultAssigneeName;
    QStringList countsAs;  // built-in type names this type also counts as
    qint64 sortOrder = 0;
    bool isActive = true;

    static CompanyActivityType fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CompanyActivityType&) const = default;

    // ARGB; blue grey 0xFF607D8B when `colorHex` is no hexadecimal number. Six digits get full alpha,
    // other lengths are taken as ARGB as written.
    quint32 color() const;
    // The Material icon name from the type picker's table; "event" for any other name.
    QString icon() const;
    // The names the activity-type form offers, in its order.
    static const QStringList& iconNames();
};

}  // namespace hm
