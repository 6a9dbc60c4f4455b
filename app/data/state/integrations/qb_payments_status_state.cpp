#include "data/state/integrations/qb_payments_status_state.h"

#include "core/log/debug_console.h"
#include "core/state/ref.h"
#include "data/repositories/qb_payments_repository.h"

namespace hm {

const state::FutureProvider<QbPaymentsStatus> qbPaymentsStatusProvider(
    [](state::Ref& ref) -> QCoro::Task<QbPaymentsStatus> {
        const auto repository = ref.watch(qbPaymentsRepositoryProvider());
        DebugConsole::print(QStringLiteral("QB Payments: Fetching payments status"));
        try {
            const QbPaymentsStatus status = co_await repository->getPaymentsStatus();
            DebugConsole::print(QStringLiteral("QB Payments: Status fetched - canProcess: ") +
                                (status.canProcess() ? QStringLiteral("true") : QStringLiteral("false")));
            co_return status;
        } catch (...) {
            DebugConsole::print(QStringLiteral("QB Payments: Error fetching status"));
            throw;
        }
    },
    state::ProviderOptions{QStringLiteral("qbPaymentsStatusProvider"), true});

}  // namespace hm
