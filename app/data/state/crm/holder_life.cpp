#include "data/state/crm/holder_life.h"

#include <QCoro/QCoroSignal>
#include <QObject>

#include "core/log/debug_console.h"
#include "core/state/error_text.h"
#include "core/state/ref.h"
#include "data/repositories/crm_repository.h"
#include "data/repositories/current_company_id_state.h"

namespace hm {

std::shared_ptr<CrmRepository> watchCompanyCrmRepository(state::Ref& ref) {
    ref.watch(currentCompanyIdProvider);
    return ref.watch(crmRepositoryProvider());
}

void HolderLife::begin(state::Ref& ref) {
    const std::shared_ptr<quint64> counter = counter_;
    ++*counter;
    ref.onDispose([counter] { ++*counter; });
}

QCoro::Task<> untilBuildEnds(state::Ref& ref) {
    auto* gate = new QObject;
    ref.onDispose([gate] { gate->deleteLater(); });
    co_await qCoro(gate, &QObject::destroyed);
}

void logFailure(const QString& prefix, const std::exception_ptr& error) {
    debugPrint(prefix + state::errorMessageOf(error));
}

}  // namespace hm
