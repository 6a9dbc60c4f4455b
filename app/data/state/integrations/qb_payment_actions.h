#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/no_value.h"
#include "data/models/integration/qb_payment_transaction.h"
#include "data/repositories/qb_payments_repository.h"

namespace hm {

// The card charges and refunds of the payment screens. A decline is an ordinary result, never the holder's
// error. A charge that went through, or whose outcome is unknown, reloads the invoice and payment lists and
// the invoice it paid; a declined one reloads nothing. The typed card is moved in and wiped by the
// repository; nothing here logs or keeps it. `currency` is the company's code, refused when the app cannot
// charge in it.
class QbPaymentActions : public state::AsyncNotifier<state::NoValue> {
public:
    QCoro::Task<state::NoValue> build(state::Ref& ref) override;

    QCoro::Task<QbPaymentResult> chargeCardDirect(TypedCard card, double amount, QString currency,
                                                  bool saveCard, ChargeDetails details = {},
                                                  BillingAddress billing = {});
    QCoro::Task<QbPaymentResult> chargeWithSavedMethod(QString methodId, double amount, QString currency,
                                                       ChargeDetails details = {});
    QCoro::Task<QbPaymentResult> refundCharge(QString chargeId, double amount);

private:
    QCoro::Task<QbPaymentResult> run(QCoro::Task<QbPaymentResult> call, const QString& failureLine,
                                     std::optional<QString> invoiceId, bool logOutcome);
};

// Lives for the whole run.
extern const state::AsyncNotifierProvider<QbPaymentActions> qbPaymentActionsProvider;

}  // namespace hm
