#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// A role label inside a department; it does not change permissions.
struct DepartmentRole {
    QString id;
    QString name;
    std::optional<QString> description;
    bool isCustom = false;
    qint64 permissionsCount = 0;
    std::optional<JsonValue> metadata;

    static DepartmentRole fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DepartmentRole&) const = default;
};

struct DepartmentMember {
    QString id;
    QString name;
    QString email;
    std::optional<QString> avatar;

    static DepartmentMember fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DepartmentMember&) const = default;
};

// A named, coloured group of members with its activity types, role labels and time-clock rules.
struct Department {
    QString id;
    QString name;
    std::optional<QString> description;
    QString color = QStringLiteral("#2196F3");
    QStringList activityTypes;
    bool isActive = true;
    bool showInFilters = true;
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;
    qint64 membersCount = 0;
    std::vector<DepartmentMember> members;
    std::vector<DepartmentRole> roles;
    QStringList inheritedPermissions;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static Department fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Department&) const = default;
};

}  // namespace hm
