#include "data/state/billing/payments_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/billing_repository.h"
#include "data/repositories/current_company_id_state.h"

namespace hm {

QCoro::Task<QList<Payment>> Payments::build(state::Ref& ref) {
    ref.watch(currentCompanyIdProvider);
    const auto repository = ref.watch(billingRepositoryProvider());
    pagesRead_ = 0;
    hasMore_ = false;
    const QList<Payment> first =
        co_await repository->getPayments(kPageSize, std::nullopt, std::nullopt, key_.status, 1);
    pagesRead_ = 1;
    hasMore_ = first.size() >= kPageSize;
    co_return first;
}

QCoro::Task<> Payments::loadMore() {
    if (loadingMore_ || !hasMore_ || !state().hasValue() || !attached()) co_return;
    const auto repository = ref().container().read(billingRepositoryProvider());
    const int page = pagesRead_ + 1;
    loadingMore_ = true;
    QList<Payment> next;
    std::exception_ptr failure;
    try {
        next = co_await repository->getPayments(kPageSize, std::nullopt, std::nullopt, key_.status, page);
    } catch (...) {
        failure = std::current_exception();
    }
    loadingMore_ = false;
    if (failure) std::rethrow_exception(failure);
    // A reload while the page was on its way started the list afresh; this page belongs to the old one.
    if (!attached() || pagesRead_ != page - 1 || !state().hasValue()) co_return;
    pagesRead_ = page;
    hasMore_ = next.size() >= kPageSize;
    QList<Payment> all = state().value();
    all.append(next);
    setData(std::move(all));
}

const state::AsyncNotifierProviderFamily<Payments, PaymentListQuery> paymentsProvider(state::ProviderOptions{
    QStringLiteral("paymentsProvider"), true});

namespace {
const UserScopedRegistration paymentsRegistration(paymentsProvider);
}  // namespace

}  // namespace hm
