#include "data/state/crm/holder_life.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QTimer>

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
    // Woken by a timer the disposal starts: a deleted object's destroyed signal does not reliably resume a
    // waiting coroutine, and a build that never ends would keep its notifier alive.
    const QPointer<QTimer> wake = new QTimer;
    wake->setSingleShot(true);
    ref.onDispose([wake] {
        if (wake) wake->start(0);
    });
    co_await qCoro(wake.data(), &QTimer::timeout);
    delete wake.data();
}

void logFailure(const QString& prefix, const std::exception_ptr& error) {
    debugPrint(prefix + state::errorMessageOf(error));
}

}  // namespace hm
