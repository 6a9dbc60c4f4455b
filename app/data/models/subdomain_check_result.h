#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// Whether a client-portal subdomain is free, why not, and alternatives.
class SubdomainCheckResult {
public:
    bool available = false;
    std::optional<QString> subdomain;
    QStringList suggestions;
    std::optional<QString> error;  // "reserved", "invalid_format", ...

    static SubdomainCheckResult fromJson(const Json& json);
    bool isReserved() const { return error == QStringLiteral("reserved"); }
    bool isInvalidFormat() const { return error == QStringLiteral("invalid_format"); }
};

}  // namespace hm
