#include "data/state/billing/payment_plan_actions.h"

#include <stdexcept>

#include "core/state/ref.h"
#include "core/state/settled_value.h"
#include "core/utils/capture_async.h"
#include "core/utils/unwrap_async.h"
#include "data/json/json.h"
#include "data/repositories/billing_repository.h"
#include "data/state/billing/billing_state.h"

namespace hm {

const state::AsyncNotifierProvider<PaymentPlanActions> paymentPlanActionsProvider(state::ProviderOptions{
    QStringLiteral("paymentPlanActionsProvider"), false});

QCoro::Task<state::NoValue> PaymentPlanActions::build(state::Ref&) {
    co_return state::NoValue{};
}

std::shared_ptr<BillingRepository> PaymentPlanActions::begin() {
    if (!attached()) throw std::logic_error("Provider disposed");
    setLoading();
    return ref().container().read(billingRepositoryProvider());
}

QCoro::Task<> PaymentPlanActions::settle(std::exception_ptr failure, QString invoiceId, Reload reload) {
    if (!attached()) co_return;
    state::ProviderContainer& container = ref().container();
    if (failure)
        setError(failure);
    else
        setData(state::NoValue{});
    if (reload == Reload::never || (reload == Reload::onSuccess && failure)) co_return;
    container.invalidate(invoiceProvider(invoiceId));
    // The caller goes on with the invoice as it now stands; a failed reload reaches it.
    co_await state::loadedValue(container, invoiceProvider(invoiceId));
}

QCoro::Task<> PaymentPlanActions::deleteInstallment(QString installmentId, QString invoiceId) {
    const auto billing = begin();
    const auto outcome = co_await captureAsync(billing->deleteInstallment(installmentId));
    co_await settle(outcome.error(), invoiceId, Reload::onSuccess);
    unwrapAsync(outcome);
}

QCoro::Task<Json> PaymentPlanActions::sendInstallmentInvoice(QString installmentId,
                                                             std::optional<QString> customMessage,
                                                             std::optional<QString> email, bool sendSms,
                                                             std::optional<QString> smsMessage) {
    const auto billing = begin();
    const auto outcome = co_await captureAsync(
        billing->sendInstallmentInvoice(installmentId, customMessage, email, sendSms, smsMessage));
    co_await settle(outcome.error(), QString(), Reload::never);
    co_return unwrapAsync(outcome);
}

QCoro::Task<Installment> PaymentPlanActions::updateInstallment(QString installmentId,
                                                               std::optional<double> amount,
                                                               std::optional<QString> dueDate,
                                                               QString invoiceId) {
    const auto billing = begin();
    const auto outcome = co_await captureAsync(billing->updateInstallment(installmentId, amount, dueDate));
    co_await settle(outcome.error(), invoiceId, Reload::always);
    co_return unwrapAsync(outcome);
}

QCoro::Task<Installment> PaymentPlanActions::setInstallmentPaymentLink(QString installmentId,
                                                                       QString invoiceId, bool link,
                                                                       std::optional<QString> paymentId) {
    if (link && !paymentId) throw std::invalid_argument("Linking an instalment needs a payment");
    const auto billing = begin();
    // Named first: GCC 12 destroys a task chosen inside the awaited expression twice.
    QCoro::Task<Installment> request = link ? billing->linkInstallmentPayment(installmentId, *paymentId)
                                            : billing->unlinkInstallmentPayment(installmentId);
    auto captured = captureAsync(std::move(request));
    const auto outcome = co_await std::move(captured);
    co_await settle(outcome.error(), invoiceId, Reload::onSuccess);
    co_return unwrapAsync(outcome);
}

QCoro::Task<> PaymentPlanActions::saveInstallments(QString planId, Json installments, QString invoiceId) {
    const auto billing = begin();
    const auto outcome = co_await captureAsync(billing->saveInstallments(planId, installments));
    co_await settle(outcome.error(), invoiceId, Reload::onSuccess);
    unwrapAsync(outcome);
}

QCoro::Task<PaymentPlan> PaymentPlanActions::createPlan(QString invoiceId, Json plan) {
    const auto billing = begin();
    const auto outcome = co_await captureAsync(billing->createPaymentPlan(invoiceId, plan));
    // A plan changes which date makes the invoice overdue, so the lists and figures follow too.
    if (!outcome.error() && attached()) invalidateInvoiceLists(ref().container());
    co_await settle(outcome.error(), invoiceId, Reload::onSuccess);
    co_return unwrapAsync(outcome);
}

}  // namespace hm
