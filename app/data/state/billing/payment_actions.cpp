#include "data/state/billing/payment_actions.h"

#include "core/state/ref.h"
#include "core/utils/capture_async.h"
#include "core/utils/unwrap_async.h"
#include "core/utils/user_scoped_state.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/billing_repository.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payments_state.h"
#include "data/state/crm/project_lookups.h"

namespace hm {

namespace {

// The invoice a payment map names, in its text form; none when absent or null.
std::optional<QString> paymentInvoiceId(const Json& fields) {
    if (!fields.is_object()) return std::nullopt;
    return JsonReader(fields).optId("invoice_id");
}

void refreshPaidInvoice(state::ProviderContainer& container, const QString& invoiceId) {
    container.invalidate(invoiceProvider(invoiceId));
    container.invalidate(invoicePaymentsProvider(invoiceId));
}

}  // namespace

const state::AsyncNotifierProvider<PaymentActions> paymentActionsProvider(state::ProviderOptions{
    QStringLiteral("paymentActionsProvider"), false});

namespace {
const UserScopedRegistration paymentActionsRegistration(paymentActionsProvider);
}  // namespace

QCoro::Task<state::NoValue> PaymentActions::build(state::Ref&) {
    co_return state::NoValue{};
}

std::shared_ptr<BillingRepository> PaymentActions::repository() {
    return ref().container().read(billingRepositoryProvider());
}

void PaymentActions::settle(const std::exception_ptr& failure, state::ProviderContainer& container,
                            const Refresh& refresh) {
    // A holder reset by a sign-out must not reload the next session's lists with this one's change.
    if (!failure && attached()) refresh(container);
    if (failure)
        setError(failure);
    else
        setData(state::NoValue{});
}

QCoro::Task<Payment> PaymentActions::createPayment(Json fields) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    const std::optional<QString> invoiceId = paymentInvoiceId(fields);
    setLoading();
    const auto outcome = co_await captureAsync(billing->createPayment(fields));
    settle(outcome.error(), container, [invoiceId](auto& c) {
        invalidatePaymentLists(c);
        if (invoiceId) refreshPaidInvoice(c, *invoiceId);
    });
    co_return unwrapAsync(outcome);
}

QCoro::Task<Payment> PaymentActions::updatePayment(QString id, Json fields) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->updatePayment(id, fields));
    settle(outcome.error(), container, [id](auto& c) {
        invalidatePaymentLists(c);
        c.invalidate(paymentProvider(id));
    });
    co_return unwrapAsync(outcome);
}

QCoro::Task<Payment> PaymentActions::refundPayment(QString id, double amount) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->refundPayment(id, amount));
    settle(outcome.error(), container, [id](auto& c) {
        invalidatePaymentLists(c);
        c.invalidate(paymentProvider(id));
    });
    co_return unwrapAsync(outcome);
}

QCoro::Task<> PaymentActions::deletePayment(QString id, bool deleteInQuickBooks) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->deletePayment(id, deleteInQuickBooks));
    settle(outcome.error(), container, [](auto& c) { invalidatePaymentLists(c); });
    unwrapAsync(outcome);
}

QCoro::Task<> PaymentActions::exportPaymentToQuickBooks(QString id) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->exportPaymentToQuickBooks(id));
    settle(outcome.error(), container, [id](auto& c) {
        invalidateFamily(c, paymentsProvider);
        c.invalidate(paymentProvider(id));
    });
    unwrapAsync(outcome);
}

QCoro::Task<> PaymentActions::createSplitPayment(Json fields) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    co_await billing->createSplitPayment(fields);
    if (!attached()) co_return;
    invalidatePaymentLists(container);
    const auto allocations = fields.is_object() ? fields.find("allocations") : fields.end();
    if (!fields.is_object() || allocations == fields.end() || !allocations->is_array()) co_return;
    for (const Json& allocation : *allocations) {
        if (const std::optional<QString> invoiceId = paymentInvoiceId(allocation))
            refreshPaidInvoice(container, *invoiceId);
    }
}

QCoro::Task<bool> PaymentActions::syncPaymentGatewayStatus(QString id) {
    const auto billing = repository();
    const PaymentGatewaySync sync = co_await billing->syncPaymentGatewayStatus(id);
    co_return sync.refundDetected;
}

}  // namespace hm
