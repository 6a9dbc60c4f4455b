#include "data/state/billing/pending_invoice_deletions_notifier.h"

namespace hm {

PendingInvoiceDeletions PendingInvoiceDeletionsNotifier::build(state::Ref&) {
    return PendingInvoiceDeletions();
}

void PendingInvoiceDeletionsNotifier::mark(const QString& id) {
    PendingInvoiceDeletions next = state();
    next.ids.insert(id);
    setState(std::move(next));
}

void PendingInvoiceDeletionsNotifier::unmark(const QString& id) {
    if (!state().contains(id)) return;
    PendingInvoiceDeletions next = state();
    next.ids.remove(id);
    setState(std::move(next));
}

const state::NotifierProvider<PendingInvoiceDeletionsNotifier> pendingInvoiceDeletionsProvider(
    state::ProviderOptions{QStringLiteral("pendingInvoiceDeletionsProvider"), false});

}  // namespace hm
