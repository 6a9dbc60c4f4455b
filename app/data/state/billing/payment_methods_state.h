#pragma once

#include <QList>

#include "core/state/future_provider.h"
#include "data/models/billing/payment_method.h"

namespace hm {

// The company's payment methods in ascending "sequence", and the active ones among them in the same order.
// The payment screens reload both after the payment-method settings close.
extern const state::FutureProvider<QList<PaymentMethod>> paymentMethodsListProvider;
extern const state::FutureProvider<QList<PaymentMethod>> activePaymentMethodsProvider;

}  // namespace hm
