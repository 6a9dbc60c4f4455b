#include "data/state/integrations/qb_payment_actions.h"

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "core/utils/capture_async.h"
#include "core/utils/unwrap_async.h"
#include "data/state/billing/billing_state.h"

namespace hm {

namespace {

QString qbLogId(const std::optional<QString>& id) {
    return id ? *id : QStringLiteral("null");
}

// What a charge may have changed: the payment lists and figures, the invoice lists, and the paid invoice.
void refreshAfterCharge(state::ProviderContainer& container, const std::optional<QString>& invoiceId) {
    invalidatePaymentLists(container);
    if (!invoiceId) return;
    container.invalidate(invoiceProvider(*invoiceId));
    container.invalidate(invoicePaymentsProvider(*invoiceId));
}

}  // namespace

const state::AsyncNotifierProvider<QbPaymentActions> qbPaymentActionsProvider(state::ProviderOptions{
    QStringLiteral("qbPaymentActionsProvider"), false});

QCoro::Task<state::NoValue> QbPaymentActions::build(state::Ref&) {
    co_return state::NoValue{};
}

QCoro::Task<QbPaymentResult> QbPaymentActions::run(QCoro::Task<QbPaymentResult> call,
                                                   const QString& failureLine,
                                                   std::optional<QString> invoiceId, bool logOutcome) {
    state::ProviderContainer& container = ref().container();
    setLoading();
    const auto outcome = co_await captureAsync(std::move(call));
    if (outcome.hasError()) {
        DebugConsole::print(failureLine);
        if (attached()) setError(outcome.error());
        co_return unwrapAsync(outcome);
    }
    const QbPaymentResult& result = *outcome.valueOrNull();
    if (logOutcome) {
        if (result.succeeded)
            DebugConsole::print(QStringLiteral("QB Payments: Direct card charge successful - ") +
                                (result.gatewayTransaction ? result.gatewayTransaction->id : QString()));
        else if (result.outcomeUnknown)
            DebugConsole::print(QStringLiteral("QB Payments: Direct card charge outcome unknown"));
        else
            DebugConsole::print(QStringLiteral("QB Payments: Direct card charge failed - ") +
                                result.failureMessage.value_or(QString()));
    }
    // A holder reset by a sign-out must not reload the next session's lists.
    if (attached()) {
        if (result.succeeded || result.outcomeUnknown) refreshAfterCharge(container, invoiceId);
        setData(state::NoValue{});
    }
    co_return result;
}

QCoro::Task<QbPaymentResult> QbPaymentActions::chargeCardDirect(TypedCard card, double amount,
                                                                QString currency, bool saveCard,
                                                                ChargeDetails details,
                                                                BillingAddress billing) {
    DebugConsole::print(QStringLiteral("QB Payments: Charging card direct for invoice ") +
                        qbLogId(details.invoiceId) + QStringLiteral(" client ") + qbLogId(details.clientId));
    const auto repository = ref().container().read(qbPaymentsRepositoryProvider());
    const std::optional<QString> invoiceId = details.invoiceId;
    auto call = repository->chargeCardDirect(std::move(card), amount, std::move(currency), std::move(details),
                                             std::move(billing), saveCard);
    co_return co_await run(std::move(call), QStringLiteral("QB Payments: Error charging card direct"),
                           invoiceId, true);
}

QCoro::Task<QbPaymentResult> QbPaymentActions::chargeWithSavedMethod(QString methodId, double amount,
                                                                     QString currency,
                                                                     ChargeDetails details) {
    DebugConsole::print(QStringLiteral("QB Payments: Charging saved method for invoice ") +
                        qbLogId(details.invoiceId) + QStringLiteral(" client ") + qbLogId(details.clientId));
    const auto repository = ref().container().read(qbPaymentsRepositoryProvider());
    const std::optional<QString> invoiceId = details.invoiceId;
    auto call = repository->chargeWithSavedMethod(std::move(methodId), amount, std::move(currency),
                                                  std::move(details));
    co_return co_await run(std::move(call), QStringLiteral("QB Payments: Error charging saved method"),
                           invoiceId, false);
}

QCoro::Task<QbPaymentResult> QbPaymentActions::refundCharge(QString chargeId, double amount) {
    DebugConsole::print(QStringLiteral("QB Payments: Refunding charge ") + chargeId);
    const auto repository = ref().container().read(qbPaymentsRepositoryProvider());
    auto call = repository->refundCharge(std::move(chargeId), amount);
    co_return co_await run(std::move(call), QStringLiteral("QB Payments: Error refunding"), std::nullopt,
                           false);
}

}  // namespace hm
