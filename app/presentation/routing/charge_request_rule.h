#pragma once

#include <QString>
#include <optional>

#include "core/router/router_state.h"

namespace hm {

// The charge screen takes money only from inside the app: its amount, client, job and description come with
// the navigation as InAppValues, never from the location's query. A request without a positive amount, a
// client id or a job id goes to the payments list instead.
class ChargeRequestRule {
public:
    // The amount when the text is a finite number greater than zero.
    static std::optional<double> positiveAmount(const QString& text);
    static std::optional<QString> redirect(const router::RouterState& state);
    static QString value(const router::RouterState& state, const QString& key);
};

}  // namespace hm
