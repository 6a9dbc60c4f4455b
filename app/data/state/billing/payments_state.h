#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include "core/state/async_notifier.h"
#include "core/state/family.h"
#include "data/models/billing/payment.h"
#include "data/state/billing/payment_list_query.h"

namespace hm {

// The company's payments for the key's status, read page by page on demand: the first page of 50 at once,
// further pages through loadMore().
class Payments : public state::AsyncNotifier<QList<Payment>> {
public:
    static constexpr int kPageSize = 50;

    explicit Payments(PaymentListQuery key) : key_(std::move(key)) {}
    QCoro::Task<QList<Payment>> build(state::Ref& ref) override;

    // The last page read was full, so the backend may hold more.
    bool hasMore() const { return hasMore_; }
    bool isLoadingMore() const { return loadingMore_; }
    // Appends the next page; a failure reaches the caller and leaves the list as it was.
    QCoro::Task<> loadMore();

private:
    PaymentListQuery key_;
    int pagesRead_ = 0;
    bool hasMore_ = false;
    bool loadingMore_ = false;
};

// Dropped when no view watches it. The key's invoice id and page are not sent.
extern const state::AsyncNotifierProviderFamily<Payments, PaymentListQuery> paymentsProvider;

}  // namespace hm
