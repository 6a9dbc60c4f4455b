#pragma once

#include <QString>

class QWidget;

namespace hm {

struct QbPaymentResult;

// "The outcome of the charge is unknown": the card may have been charged.
QString chargeOutcomeUnknownText();
// The message of a charge that did not go through: the outcome-unknown warning, the decline message, or
// "Payment failed" when there is none.
QString chargeFailureText(const QbPaymentResult& result);
// Shows chargeFailureText as an error (a warning for an unknown outcome).
void showChargeFailure(QWidget* context, const QbPaymentResult& result);

}  // namespace hm
