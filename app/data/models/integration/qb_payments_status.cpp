#include "data/models/integration/qb_payments_status.h"

#include "data/json/json_reader.h"

namespace hm {

QbPaymentsStatus QbPaymentsStatus::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optFlag("payments_enabled"), r.optFlag("payments_scope_granted"), r.optFlag("is_connected"),
            r.optFlag("needs_reauthorization")};
}

bool QbPaymentsStatus::canProcess() const {
    return paymentsEnabled.value_or(false) && paymentsScopeGranted.value_or(false) &&
           isConnected.value_or(false);
}

}  // namespace hm
