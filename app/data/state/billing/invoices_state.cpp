#include "data/state/billing/invoices_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/billing_repository.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/billing/invoice_list_search_notifier.h"
#include "data/state/billing/pending_invoice_deletions_notifier.h"

namespace hm {

QCoro::Task<QList<Invoice>> Invoices::build(state::Ref& ref) {
    const PendingInvoiceDeletions pending = ref.watch(pendingInvoiceDeletionsProvider);
    ref.watch(currentCompanyIdProvider);
    const auto repository = ref.watch(billingRepositoryProvider());
    std::optional<QString> search;
    // A client's or a job's list is short enough to search on the device alone.
    if (!key_.clientId && !key_.projectId) search = ref.watch(invoiceListSearchProvider);
    const WholeList<Invoice> answered =
        co_await repository->getInvoices(key_.clientId, key_.projectId, search, key_.status);
    capped_ = answered.capped;
    if (pending.isEmpty()) co_return answered.items;
    QList<Invoice> kept;
    kept.reserve(answered.items.size());
    for (const Invoice& invoice : answered.items)
        if (!pending.contains(invoice.id)) kept.append(invoice);
    co_return kept;
}

const state::AsyncNotifierProviderFamily<Invoices, InvoiceListQuery> invoicesProvider(state::ProviderOptions{
    QStringLiteral("invoicesProvider"), true});

namespace {
const UserScopedRegistration invoicesRegistration(invoicesProvider);
}  // namespace

}  // namespace hm
