#pragma once

#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// Whether card payments run over the QuickBooks connection. An unset flag counts as false.
struct QbPaymentsStatus {
    std::optional<bool> paymentsEnabled;
    std::optional<bool> paymentsScopeGranted;
    std::optional<bool> isConnected;
    std::optional<bool> needsReauthorization;

    // A flag that is not a boolean fails.
    static QbPaymentsStatus fromJson(const Json& json);
    // Enabled, scope granted and connected.
    bool canProcess() const;
    bool operator==(const QbPaymentsStatus&) const = default;
};

}  // namespace hm
