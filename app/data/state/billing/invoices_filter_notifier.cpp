#include "data/state/billing/invoices_filter_notifier.h"

#include "data/state/billing/list_filter_fields.h"

namespace hm {

using namespace billing_filters;

InvoicesFilter InvoicesFilterNotifier::build(state::Ref&) {
    return InvoicesFilter();
}

void InvoicesFilterNotifier::setSearch(const std::optional<QString>& text) {
    setState(state().copyWith(searchChanges<InvoicesFilter::Changes>(text)));
}

void InvoicesFilterNotifier::setSalesperson(const std::optional<QString>& name) {
    InvoicesFilter::Changes changes;
    changes.salesperson = name;
    changes.clearSalesperson = !name;
    setState(state().copyWith(changes));
}

void InvoicesFilterNotifier::setDateRange(const std::optional<DateTime>& from,
                                          const std::optional<DateTime>& to) {
    setState(state().copyWith(dateRangeChanges<InvoicesFilter::Changes>(from, to)));
}

void InvoicesFilterNotifier::setAmountRange(const std::optional<double>& min,
                                            const std::optional<double>& max) {
    setState(state().copyWith(amountRangeChanges<InvoicesFilter::Changes>(min, max)));
}

void InvoicesFilterNotifier::setSortBy(InvoicesSortBy sortBy) {
    InvoicesFilter::Changes changes;
    changes.sortBy = sortBy;
    setState(state().copyWith(changes));
}

void InvoicesFilterNotifier::setSortAscending(bool ascending) {
    InvoicesFilter::Changes changes;
    changes.sortAscending = ascending;
    setState(state().copyWith(changes));
}

void InvoicesFilterNotifier::clearAll() {
    setState(InvoicesFilter());
}

const state::NotifierProvider<InvoicesFilterNotifier> invoicesFilterProvider(state::ProviderOptions{
    QStringLiteral("invoicesFilterProvider"), false});

}  // namespace hm
