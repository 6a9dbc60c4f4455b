#pragma once

#include "data/models/billing/payment_method.h"
#include "presentation/common/forms/tappable_row.h"

namespace hm {

// One method in the picker: its picture, its name, the processor of an online method, and a check mark
// on the chosen one.
class PaymentMethodTile : public TappableRow {
public:
    PaymentMethodTile(const PaymentMethod& method, bool selected, QWidget* parent = nullptr);
};

}  // namespace hm
