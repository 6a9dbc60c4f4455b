#pragma once

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/state/billing/payments_filter.h"

namespace hm {

class PaymentsFilterNotifier : public state::Notifier<PaymentsFilter> {
public:
    PaymentsFilter build(state::Ref& ref) override;
    void setSearch(const std::optional<QString>& text);
    void setDateRange(const std::optional<DateTime>& from, const std::optional<DateTime>& to);
    void setAmountRange(const std::optional<double>& min, const std::optional<double>& max);
    void setSortBy(PaymentsSortBy sortBy);
    void setSortAscending(bool ascending);
    void clearAll();
};

extern const state::NotifierProvider<PaymentsFilterNotifier> paymentsFilterProvider;

}  // namespace hm
