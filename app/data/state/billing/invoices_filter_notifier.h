#pragma once

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/state/billing/invoices_filter.h"

namespace hm {

class InvoicesFilterNotifier : public state::Notifier<InvoicesFilter> {
public:
    InvoicesFilter build(state::Ref& ref) override;
    // No text or empty text clears the search.
    void setSearch(const std::optional<QString>& text);
    // No name clears it; empty text is kept and matches only an empty salesperson.
    void setSalesperson(const std::optional<QString>& name);
    // Each bound given as none is cleared.
    void setDateRange(const std::optional<DateTime>& from, const std::optional<DateTime>& to);
    void setAmountRange(const std::optional<double>& min, const std::optional<double>& max);
    void setSortBy(InvoicesSortBy sortBy);
    void setSortAscending(bool ascending);
    // Back to the first value, the sort included.
    void clearAll();
};

// The filters live for the whole run, so a filter is still as the user left it when they come back to
// its screen.
extern const state::NotifierProvider<InvoicesFilterNotifier> invoicesFilterProvider;

}  // namespace hm
