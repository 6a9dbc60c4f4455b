#pragma once

#include <QString>
#include <optional>

namespace hm {

// Placeholder until the facility caches land: the active facility for the "X-Facility-Id" header.
class FacilityScopeCache {
public:
    static std::optional<QString> activeFacilityId() { return value(); }
    static void setActiveFacility(std::optional<QString> id) { value() = std::move(id); }
    static void clear() { value().reset(); }

private:
    static std::optional<QString>& value() {
        static std::optional<QString> v;
        return v;
    }
};

}  // namespace hm
