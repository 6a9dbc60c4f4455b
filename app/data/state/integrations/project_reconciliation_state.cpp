#include "data/state/integrations/project_reconciliation_state.h"

#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "data/json/json.h"
#include "data/repositories/quickbooks_repository.h"

namespace hm {

const state::AsyncNotifierProviderFamily<ProjectQuickBooksReconciliation, QString>
    projectQuickBooksReconciliationProvider(state::ProviderOptions{
        QStringLiteral("projectQuickBooksReconciliationProvider"), true});

QCoro::Task<QbReconciliation> ProjectQuickBooksReconciliation::build(state::Ref& ref) {
    const auto repository = ref.watch(quickBooksRepositoryProvider());
    auto call = repository->getProjectReconciliation(projectId_);
    co_return co_await std::move(call);
}

QCoro::Task<> ProjectQuickBooksReconciliation::refresh() {
    if (!attached()) co_return;
    const auto repository = ref().container().read(quickBooksRepositoryProvider());
    auto call = repository->getProjectReconciliation(projectId_, true);
    co_await guard(std::move(call));
}

QCoro::Task<QList<QPair<QString, Json>>> syncProjectBillingToQuickBooks(state::ProviderContainer& container,
                                                                        QString projectId) {
    QList<QPair<QString, Json>> results;
    const auto repository = container.read(quickBooksRepositoryProvider());
    for (const char* entity : {"quotes", "orders", "invoices", "payments"}) {
        auto call = repository->syncProjectSection(projectId, QString::fromLatin1(entity));
        Json answer = co_await std::move(call);
        results.append({QString::fromLatin1(entity), std::move(answer)});
    }
    container.invalidate(projectQuickBooksReconciliationProvider(projectId));
    co_return results;
}

}  // namespace hm
