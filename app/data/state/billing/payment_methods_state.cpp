#include "data/state/billing/payment_methods_state.h"

#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "core/state/settled_value.h"
#include "data/repositories/billing_repository.h"
#include "data/repositories/current_company_id_state.h"

namespace hm {

const state::FutureProvider<QList<PaymentMethod>> paymentMethodsListProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<PaymentMethod>> {
        ref.watch(currentCompanyIdProvider);
        const auto repository = ref.watch(billingRepositoryProvider());
        co_return co_await repository->getPaymentMethods();
    },
    state::ProviderOptions{QStringLiteral("paymentMethodsListProvider"), true});

const state::FutureProvider<QList<PaymentMethod>> activePaymentMethodsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<PaymentMethod>> {
        state::AsyncValue<QList<PaymentMethod>> listed = ref.watch(paymentMethodsListProvider);
        // The watch rebuilds this holder when the list settles; waiting keeps it loading until then.
        if (listed.isLoading())
            listed = co_await state::settledValue(ref.container(), paymentMethodsListProvider);
        if (listed.hasError()) std::rethrow_exception(listed.error());
        const QList<PaymentMethod> all = listed.value();
        QList<PaymentMethod> active;
        for (const PaymentMethod& method : all)
            if (method.isActive) active << method;
        co_return active;
    },
    state::ProviderOptions{QStringLiteral("activePaymentMethodsProvider"), true});

}  // namespace hm
