#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

// Loads the QuickBooks payments that could settle an instalment, lets the user pick one and links it. True
// only when a link was made; failures and the empty case are told to the user.
QCoro::Task<bool> showLinkQbInstallmentPaymentPicker(QWidget* context, state::ProviderContainer& container,
                                                     QString installmentId);
// The same for a payment recorded here: the QuickBooks payments of its client that no payment links yet.
QCoro::Task<bool> showLinkQbPaymentPicker(QWidget* context, state::ProviderContainer& container,
                                          QString paymentId);

}  // namespace hm
