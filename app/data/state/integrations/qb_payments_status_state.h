#pragma once

#include "core/state/future_provider.h"
#include "data/models/integration/qb_payments_status.h"

namespace hm {

// Whether card payments can be taken now; read once per use, reloaded by the card charge screen's retry.
extern const state::FutureProvider<QbPaymentsStatus> qbPaymentsStatusProvider;

}  // namespace hm
