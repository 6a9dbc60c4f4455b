#pragma once

#include <QString>
#include <optional>

namespace hm {

// The device's time-zone identifier for the "X-Timezone" header, set once shortly after start.
class TimezoneHeaderCache {
public:
    // None or an empty identifier leaves no header.
    static void setTimezone(const std::optional<QString>& identifier);
    static const std::optional<QString>& timezoneHeader();

private:
    static std::optional<QString>& value();
};

}  // namespace hm
