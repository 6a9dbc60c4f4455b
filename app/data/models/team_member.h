#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/commission_rate_type.h"
#include "data/models/team_role.h"

namespace hm {

// The user inside a membership.
struct TeamMemberUser {
    QString id;
    QString name;
    QString email;
    std::optional<QString> phone;
    std::optional<QString> avatar;
    std::optional<DateTime> lastLoginAt;

    static TeamMemberUser fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TeamMemberUser&) const = default;
};

// One membership of a user in the company's team.
struct TeamMember {
    QString id;
    QString userId;
    QString companyId;
    TeamRole role = TeamRole::member;
    std::optional<QString> roleLabel;
    bool isActive = true;
    bool timeClockOnly = false;  // only the time clock; role and permissions do not apply
    bool isBlocked = false;
    std::optional<DateTime> blockedAt;
    std::optional<DateTime> invitedAt;
    std::optional<DateTime> acceptedAt;
    std::optional<QString> facilityId;
    std::optional<QString> facilityName;
    QStringList facilityIds;
    std::optional<QString> departmentId;
    std::optional<QString> departmentName;
    std::optional<QString> departmentColor;
    bool isPending = false;
    std::optional<JsonValue> permissions;  // permission key -> granted
    std::optional<JsonValue> workHours;  // weekday -> {"enabled", "start", "end", "lunch_start", "lunch_end"}
    std::optional<TeamMemberUser> user;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    bool commissionEnabled = false;
    std::optional<CommissionRateType> commissionRateType;
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    std::optional<QString> commissionNotes;
    std::optional<QString> clockReviewerId;
    std::optional<QString> clockReviewerName;
    // Absent: the member inherits the rule; true and false override it.
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;

    static TeamMember fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TeamMember&) const = default;
};

}  // namespace hm
