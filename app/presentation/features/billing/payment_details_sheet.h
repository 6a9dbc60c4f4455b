#pragma once

#include <QCoro/QCoroTask>
#include <functional>

#include "presentation/features/billing/payment_detail_hooks.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}
struct Payment;

// What the details sheet of the payments list reaches outside itself; the detail hooks bring the refund
// dialog, the permissions and the navigation.
struct PaymentDetailsSheetServices {
    PaymentDetailHooks hooks;
    std::function<QCoro::Task<bool>(QWidget* context, QString title, QString message)> confirmDelete;
};

// The sheet a payment card opens: the payment's details, the gateway's answer, its QuickBooks state with
// sync and view, and what can still be done to it (view its invoice, refund, delete). Completes when the
// sheet and the action chosen in it are done.
QCoro::Task<> showPaymentDetailsSheet(QWidget* context, state::ProviderContainer& container, Payment payment,
                                      PaymentDetailsSheetServices services);

}  // namespace hm
