#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/integration/qb_payment_token.h"
#include "data/models/integration/quickbooks_connection.h"
#include "data/repositories/qb_payments_repository.h"

namespace hm {

// The cards and bank accounts stored for one client at the company's gateways. A view that changes them
// (new card, default, removal) invalidates the client's entry, which reloads it.
extern const state::FutureProviderFamily<std::vector<QbPaymentToken>, QString> qbPaymentMethodsProvider;
// The card gateways the company can store cards with.
extern const state::FutureProvider<std::vector<PaymentGatewayInfo>> availablePaymentGatewaysProvider;
// The company's accounting connection: none when it has none. A missing status (404) and a failure that
// never reached the backend also read as none; any other refusal is the holder's error.
extern const state::FutureProvider<std::optional<QuickBooksConnection>> quickBooksConnectionProvider;

}  // namespace hm
