#include "data/state/billing/invoice_actions.h"

#include "core/state/ref.h"
#include "core/utils/capture_async.h"
#include "core/utils/unwrap_async.h"
#include "data/json/json.h"
#include "data/repositories/billing_repository.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/invoices_state.h"
#include "data/state/billing/pending_invoice_deletions_notifier.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/project_lookups.h"

namespace hm {

namespace {

void refreshInvoiceAndLists(state::ProviderContainer& container, const QString& id) {
    invalidateInvoiceLists(container);
    container.invalidate(invoiceProvider(id));
}

}  // namespace

const state::AsyncNotifierProvider<InvoiceActions> invoiceActionsProvider(state::ProviderOptions{
    QStringLiteral("invoiceActionsProvider"), false});

QCoro::Task<state::NoValue> InvoiceActions::build(state::Ref&) {
    co_return state::NoValue{};
}

std::shared_ptr<BillingRepository> InvoiceActions::repository() {
    return ref().container().read(billingRepositoryProvider());
}

void InvoiceActions::settle(const std::exception_ptr& failure, state::ProviderContainer& container,
                            const Refresh& refresh, bool alsoAfterFailure) {
    if (!attached()) return;
    if (failure)
        setError(failure);
    else
        setData(state::NoValue{});
    if (!failure || alsoAfterFailure) refresh(container);
}

QCoro::Task<Invoice> InvoiceActions::createInvoice(Json fields) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->createInvoice(fields));
    settle(
        outcome.error(), container, [](auto& c) { invalidateFamily(c, invoicesProvider); }, false);
    co_return unwrapAsync(outcome);
}

QCoro::Task<Invoice> InvoiceActions::updateInvoice(QString id, Json fields) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->updateInvoice(id, fields));
    settle(
        outcome.error(), container,
        [id](auto& c) {
            invalidateFamily(c, invoicesProvider);
            c.invalidate(invoiceProvider(id));
        },
        false);
    co_return unwrapAsync(outcome);
}

QCoro::Task<Invoice> InvoiceActions::createFromOrder(QString orderId) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->createInvoiceFromOrder(orderId));
    settle(
        outcome.error(), container, [](auto& c) { invalidateFamily(c, invoicesProvider); }, false);
    co_return unwrapAsync(outcome);
}

QCoro::Task<Invoice> InvoiceActions::sendInvoice(QString id, QStringList cc,
                                                 std::optional<QString> customMessage, QString email,
                                                 Json extra) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->sendInvoice(id, cc, customMessage, email, extra));
    settle(
        outcome.error(), container, [id](auto& c) { refreshInvoiceAndLists(c, id); }, true);
    co_return unwrapAsync(outcome);
}

QCoro::Task<Invoice> InvoiceActions::resendInvoice(QString id, QStringList cc,
                                                   std::optional<QString> customMessage, QString email,
                                                   Json extra) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->resendInvoice(id, cc, customMessage, email, extra));
    settle(
        outcome.error(), container, [id](auto& c) { refreshInvoiceAndLists(c, id); }, true);
    co_return unwrapAsync(outcome);
}

QCoro::Task<Invoice> InvoiceActions::activateInvoice(QString id) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->activateInvoice(id));
    settle(
        outcome.error(), container, [id](auto& c) { refreshInvoiceAndLists(c, id); }, true);
    co_return unwrapAsync(outcome);
}

QCoro::Task<Invoice> InvoiceActions::exportToQuickBooks(QString id) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->exportInvoiceToQuickBooks(id));
    settle(
        outcome.error(), container,
        [id](auto& c) {
            invalidateFamily(c, invoicesProvider);
            c.invalidate(invoiceProvider(id));
        },
        true);
    co_return unwrapAsync(outcome);
}

QCoro::Task<Invoice> InvoiceActions::pullQuickBooksPayments(QString id) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    setLoading();
    const auto outcome = co_await captureAsync(billing->pullInvoiceQuickBooksPayments(id));
    settle(
        outcome.error(), container,
        [id](auto& c) {
            c.invalidate(invoiceProvider(id));
            c.invalidate(invoicePaymentsProvider(id));
        },
        true);
    co_return unwrapAsync(outcome);
}

QCoro::Task<> InvoiceActions::deleteInvoice(QString id) {
    state::ProviderContainer& container = ref().container();
    const auto billing = repository();
    container.notifier(pendingInvoiceDeletionsProvider)->mark(id);
    refreshInvoiceAndLists(container, id);
    invalidateFamily(container, projectInvoicesProvider);
    invalidateFamily(container, projectPaymentsProvider);
    const auto outcome = co_await captureAsync(billing->deleteInvoice(id));
    if (!outcome.hasError()) co_return;
    if (attached()) {
        container.notifier(pendingInvoiceDeletionsProvider)->unmark(id);
        invalidateInvoiceLists(container);
    }
    std::rethrow_exception(outcome.error());
}

}  // namespace hm
