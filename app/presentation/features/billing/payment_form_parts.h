#pragma once

#include <QDate>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/billing/payment_method.h"
#include "presentation/features/billing/payment_screen_hooks.h"

class QLabel;
class QWidget;

namespace hm {

class PaymentMethodSelectorField;
namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The method field of the payment screens, fed with the company's active methods for as long as the returned
// subscription lives. Its manage button opens the payment-method settings and reloads the methods on return.
struct PaymentMethodFieldParts {
    PaymentMethodSelectorField* field;
    std::unique_ptr<state::ProviderSubscription> feed;
};
PaymentMethodFieldParts companyPaymentMethodField(state::ProviderContainer& container,
                                                  const PaymentScreenHooks& hooks,
                                                  std::function<void(const PaymentMethod&)> onChanged);

// The read-only "Payment Date" field; a tap offers the calendar from 1 January 2020 to today and reports the
// picked day. `text` is where the owner writes the shown date.
QWidget* paymentDateField(const PaymentScreenHooks& hooks, QWidget* owner, std::function<QDate()> current,
                          std::function<void(QDate)> onPicked, QLabel** text);

// Closes a payment screen answering true and says so in the window it leaves.
void closeAsRecorded(QWidget* screen, const PaymentScreenHooks& hooks);

}  // namespace hm
