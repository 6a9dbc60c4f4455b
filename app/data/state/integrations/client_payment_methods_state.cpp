#include "data/state/integrations/client_payment_methods_state.h"

#include "core/errors/http_status_error.h"
#include "core/log/debug_console.h"
#include "core/state/ref.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/quickbooks_repository.h"

namespace hm {

const state::FutureProviderFamily<std::vector<QbPaymentToken>, QString> qbPaymentMethodsProvider(
    [](state::Ref& ref, const QString& clientId) -> QCoro::Task<std::vector<QbPaymentToken>> {
        ref.watch(currentCompanyIdProvider);
        const auto repository = ref.watch(qbPaymentsRepositoryProvider());
        debugPrint(QStringLiteral("QB Payments: Fetching payment methods for client ") + clientId);
        co_return co_await repository->getPaymentMethods(clientId);
    },
    state::ProviderOptions{QStringLiteral("qbPaymentMethodsProvider"), true});

const state::FutureProvider<std::vector<PaymentGatewayInfo>> availablePaymentGatewaysProvider(
    [](state::Ref& ref) -> QCoro::Task<std::vector<PaymentGatewayInfo>> {
        ref.watch(currentCompanyIdProvider);
        const auto repository = ref.watch(qbPaymentsRepositoryProvider());
        co_return co_await repository->getAvailableGateways();
    },
    state::ProviderOptions{QStringLiteral("availablePaymentGatewaysProvider"), true});

const state::FutureProvider<std::optional<QuickBooksConnection>> quickBooksConnectionProvider(
    [](state::Ref& ref) -> QCoro::Task<std::optional<QuickBooksConnection>> {
        ref.watch(currentCompanyIdProvider);
        const auto repository = ref.watch(quickBooksRepositoryProvider());
        std::exception_ptr refusal;
        try {
            co_return co_await repository->getConnection();
        } catch (const HttpStatusCarrier& failure) {
            const std::optional<int> status = failure.httpStatus();
            if (status && *status != 404) refusal = std::current_exception();
        } catch (...) {
        }
        if (refusal) std::rethrow_exception(refusal);
        co_return std::nullopt;
    },
    state::ProviderOptions{QStringLiteral("quickBooksConnectionProvider"), true});

}  // namespace hm
