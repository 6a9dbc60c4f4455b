#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

enum class LocationStatus { online, idle, offline, unknown };

template <>
struct EnumTraits<LocationStatus> {
    static constexpr std::string_view typeName = "LocationStatus";
    static constexpr std::array entries{
        EnumEntry<LocationStatus>{LocationStatus::online, "online", ""},
        EnumEntry<LocationStatus>{LocationStatus::idle, "idle", ""},
        EnumEntry<LocationStatus>{LocationStatus::offline, "offline", ""},
        EnumEntry<LocationStatus>{LocationStatus::unknown, "unknown", ""},
    };
};

// The last known position of one team member on the map of team locations.
class TeamMemberLocation {
public:
    std::optional<QString> id;
    QString userId;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<DateTime> locatedAt;
    std::optional<QString> name;    // from the nested "user"
    std::optional<QString> avatar;  // from the nested "user"
    std::optional<QString> source;
    std::optional<QString> fallbackAddress;

    static TeamMemberLocation fromJson(const Json& json);

    // The age of the position at `now` (negative for a position stamped in the future); 9999 days when
    // there is no position time.
    std::chrono::microseconds timeSinceUpdate(const DateTime& now) const;
    // Under 5 whole minutes online, from 60 minutes offline, idle between; unknown without a time.
    LocationStatus status(const DateTime& now) const;
    bool isFromActivityCheckIn() const { return source == QStringLiteral("activity_checkin"); }
};

}  // namespace hm
