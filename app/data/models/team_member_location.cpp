#include "data/models/team_member_location.h"

#include "data/json/json_reader.h"

namespace hm {

TeamMemberLocation TeamMemberLocation::fromJson(const Json& json) {
    const JsonReader r(json);
    TeamMemberLocation l;
    l.id = r.optText("id");
    const Json* userId = r.find("user_id");
    l.userId = userId && userId->is_number_integer() ? JsonReader::textForm(*userId) : r.text("user_id");
    l.latitude = r.optReal("latitude");
    l.longitude = r.optReal("longitude");
    l.locatedAt = r.optDate("located_at");
    if (const Json* user = r.find("user"); user && !user->is_null()) {
        if (!user->is_object()) JsonReader::throwType("user", "an object", user);
        const JsonReader u(*user);
        l.name = u.optText("name");
        l.avatar = u.optText("avatar");
    }
    l.source = r.optText("source");
    l.fallbackAddress = r.optText("fallback_address");
    // Checked though not kept: a malformed position fails like the rest of the record.
    r.expect("accuracy", JsonReader::Kind::number);
    r.expect("speed", JsonReader::Kind::number);
    r.expect("heading", JsonReader::Kind::number);
    r.expect("is_sharing", JsonReader::Kind::flag);
    return l;
}

std::chrono::microseconds TeamMemberLocation::timeSinceUpdate(const DateTime& now) const {
    if (!locatedAt) return std::chrono::days(9999);
    return now - *locatedAt;
}

LocationStatus TeamMemberLocation::status(const DateTime& now) const {
    if (!locatedAt) return LocationStatus::unknown;
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(timeSinceUpdate(now)).count();
    if (minutes < 5) return LocationStatus::online;
    if (minutes >= 60) return LocationStatus::offline;
    return LocationStatus::idle;
}

}  // namespace hm
