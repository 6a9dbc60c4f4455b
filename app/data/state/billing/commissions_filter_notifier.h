#pragma once

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/state/billing/commissions_filter.h"

namespace hm {

class CommissionsFilterNotifier : public state::Notifier<CommissionsFilter> {
public:
    CommissionsFilter build(state::Ref& ref) override;
    // No text clears the search; empty text is kept and filters nothing.
    void setSearch(const std::optional<QString>& text);
    void setDateRange(const std::optional<DateTime>& from, const std::optional<DateTime>& to);
    void setAmountRange(const std::optional<double>& min, const std::optional<double>& max);
    void clearAll();
};

extern const state::NotifierProvider<CommissionsFilterNotifier> commissionsFilterProvider;

}  // namespace hm
