#include "data/state/billing/commissions_filter_notifier.h"

#include "data/state/billing/list_filter_fields.h"

namespace hm {

using namespace billing_filters;

CommissionsFilter CommissionsFilterNotifier::build(state::Ref&) {
    return CommissionsFilter();
}

void CommissionsFilterNotifier::setSearch(const std::optional<QString>& text) {
    CommissionsFilter::Changes changes;
    changes.search = text;
    changes.clearSearch = !text;
    setState(state().copyWith(changes));
}

void CommissionsFilterNotifier::setDateRange(const std::optional<DateTime>& from,
                                             const std::optional<DateTime>& to) {
    setState(state().copyWith(dateRangeChanges<CommissionsFilter::Changes>(from, to)));
}

void CommissionsFilterNotifier::setAmountRange(const std::optional<double>& min,
                                               const std::optional<double>& max) {
    setState(state().copyWith(amountRangeChanges<CommissionsFilter::Changes>(min, max)));
}

void CommissionsFilterNotifier::clearAll() {
    setState(CommissionsFilter());
}

const state::NotifierProvider<CommissionsFilterNotifier> commissionsFilterProvider(state::ProviderOptions{
    QStringLiteral("commissionsFilterProvider"), false});

}  // namespace hm
