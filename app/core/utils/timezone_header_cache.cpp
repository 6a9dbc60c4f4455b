#include "core/utils/timezone_header_cache.h"

namespace hm {

std::optional<QString>& TimezoneHeaderCache::value() {
    static std::optional<QString> header;
    return header;
}

void TimezoneHeaderCache::setTimezone(const std::optional<QString>& identifier) {
    if (identifier && !identifier->isEmpty()) {
        value() = identifier;
    } else {
        value().reset();
    }
}

const std::optional<QString>& TimezoneHeaderCache::timezoneHeader() {
    return value();
}

}  // namespace hm
