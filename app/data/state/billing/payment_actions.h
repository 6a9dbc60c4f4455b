#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/no_value.h"
#include "data/json/json_fwd.h"
#include "data/models/billing/payment.h"

namespace hm {

class BillingRepository;

namespace state {
class ProviderContainer;
}

// The only way screens change payments. A successful change reloads the payment lists and figures, the
// invoice lists and figures and every job's invoices and payments, then what the command names itself; a
// refused one reloads nothing. Payment maps travel as the caller built them.
class PaymentActions : public state::AsyncNotifier<state::NoValue> {
public:
    QCoro::Task<state::NoValue> build(state::Ref& ref) override;

    // Also reloads the invoice named by "invoice_id" (a number is taken by its text).
    QCoro::Task<Payment> createPayment(Json fields);
    QCoro::Task<Payment> updatePayment(QString id, Json fields);
    QCoro::Task<Payment> refundPayment(QString id, double amount);
    QCoro::Task<> deletePayment(QString id, bool deleteInQuickBooks = false);
    QCoro::Task<> exportPaymentToQuickBooks(QString id);
    // Publishes nothing; reloads each allocated invoice in list order after the lists.
    QCoro::Task<> createSplitPayment(Json fields);
    // True when the gateway refunded the payment. Reloads nothing: the caller refreshes what it shows.
    QCoro::Task<bool> syncPaymentGatewayStatus(QString id);

private:
    using Refresh = std::function<void(state::ProviderContainer&)>;
    // Refreshes after a success (unless a sign-out reset the holder meanwhile), then publishes the outcome.
    void settle(const std::exception_ptr& failure, state::ProviderContainer& container,
                const Refresh& refresh);
    std::shared_ptr<BillingRepository> repository();
};

// Lives for the whole run.
extern const state::AsyncNotifierProvider<PaymentActions> paymentActionsProvider;

}  // namespace hm
