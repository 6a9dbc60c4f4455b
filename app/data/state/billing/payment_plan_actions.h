#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/no_value.h"
#include "data/json/json_fwd.h"
#include "data/models/billing/payment_plan.h"

namespace hm {

class BillingRepository;

// The commands on an invoice's existing payment plan. Each publishes its progress and, where it reloads,
// waits for the invoice to load again before it returns, so the caller goes on with fresh data. Once the
// holder is torn down a command in flight publishes and reloads nothing, and new commands fail with
// "Provider disposed" before anything is sent.
class PaymentPlanActions : public state::AsyncNotifier<state::NoValue> {
public:
    QCoro::Task<state::NoValue> build(state::Ref& ref) override;

    QCoro::Task<> deleteInstallment(QString installmentId, QString invoiceId);
    // The answer's "data" map ("email_sent", "sms_sent"); reloads nothing.
    QCoro::Task<Json> sendInstallmentInvoice(QString installmentId, std::optional<QString> customMessage,
                                             std::optional<QString> email, bool sendSms,
                                             std::optional<QString> smsMessage);
    // Reloads the invoice after a refusal too. `dueDate` as "yyyy-MM-dd".
    QCoro::Task<Installment> updateInstallment(QString installmentId, std::optional<double> amount,
                                               std::optional<QString> dueDate, QString invoiceId);
    // Links `paymentId` when `link` is set (it must be given then), unlinks otherwise.
    QCoro::Task<Installment> setInstallmentPaymentLink(QString installmentId, QString invoiceId, bool link,
                                                       std::optional<QString> paymentId);
    // Entries carry "id" for an existing instalment, "amount" and "due_date".
    QCoro::Task<> saveInstallments(QString planId, Json installments, QString invoiceId);
    // A new plan for an invoice that has none (or a cancelled one); reloads the invoice and its lists after
    // success.
    QCoro::Task<PaymentPlan> createPlan(QString invoiceId, Json plan);

private:
    enum class Reload { never, onSuccess, always };
    // Fails with "Provider disposed" once torn down; otherwise publishes loading and gives the repository.
    std::shared_ptr<BillingRepository> begin();
    // Publishes the outcome and, where the command reloads, the invoice, waiting until it has loaded again.
    QCoro::Task<> settle(std::exception_ptr failure, QString invoiceId, Reload reload);
};

// Lives for the whole run.
extern const state::AsyncNotifierProvider<PaymentPlanActions> paymentPlanActionsProvider;

}  // namespace hm
