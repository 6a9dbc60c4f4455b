#include "data/models/integration/api_token.h"

#include "core/time/clock.h"
#include "data/json/json_reader.h"

namespace hm {

ApiToken ApiToken::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("name"),
            r.optTextList("permissions"),
            r.optDate("last_used_at"),
            r.optDate("expires_at"),
            r.flag("is_active", true),
            r.date("created_at")};
}

bool ApiToken::isExpired() const {
    return expiresAt && expiresAt->isBefore(DateTime::fromQDateTime(Clock::instance().now()));
}

ApiTokenScope ApiTokenScope::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("scope"), r.text("description")};
}

ApiTokenCreateResult ApiTokenCreateResult::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.record<ApiToken>("token"), r.text("plain_token")};
}

}  // namespace hm
