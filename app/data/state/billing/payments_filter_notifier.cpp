#include "data/state/billing/payments_filter_notifier.h"

#include "data/state/billing/list_filter_fields.h"

namespace hm {

using namespace billing_filters;

PaymentsFilter PaymentsFilterNotifier::build(state::Ref&) {
    return PaymentsFilter();
}

void PaymentsFilterNotifier::setSearch(const std::optional<QString>& text) {
    setState(state().copyWith(searchChanges<PaymentsFilter::Changes>(text)));
}

void PaymentsFilterNotifier::setDateRange(const std::optional<DateTime>& from,
                                          const std::optional<DateTime>& to) {
    setState(state().copyWith(dateRangeChanges<PaymentsFilter::Changes>(from, to)));
}

void PaymentsFilterNotifier::setAmountRange(const std::optional<double>& min,
                                            const std::optional<double>& max) {
    setState(state().copyWith(amountRangeChanges<PaymentsFilter::Changes>(min, max)));
}

void PaymentsFilterNotifier::setSortBy(PaymentsSortBy sortBy) {
    PaymentsFilter::Changes changes;
    changes.sortBy = sortBy;
    setState(state().copyWith(changes));
}

void PaymentsFilterNotifier::setSortAscending(bool ascending) {
    PaymentsFilter::Changes changes;
    changes.sortAscending = ascending;
    setState(state().copyWith(changes));
}

void PaymentsFilterNotifier::clearAll() {
    setState(PaymentsFilter());
}

const state::NotifierProvider<PaymentsFilterNotifier> paymentsFilterProvider(state::ProviderOptions{
    QStringLiteral("paymentsFilterProvider"), false});

}  // namespace hm
