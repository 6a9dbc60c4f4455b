#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// The company's link to the photo-documentation service. A default value is the link the screens use
// when the backend gives no state: not connected, both automatic options on.
struct CompanyCamConnection {
    bool connected = false;
    bool autoCreateProjects = true;  // a project created here gets a matching project there
    bool autoImportPhotos = true;    // new photos there land in the project's files
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> tokenExpiresAt;
    std::optional<QString> scopes;  // one text, as the service words it

    static CompanyCamConnection fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CompanyCamConnection&) const = default;
};

}  // namespace hm
