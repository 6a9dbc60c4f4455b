#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/family.h"
#include "data/json/json_fwd.h"
#include "data/models/integration/qb_reconciliation.h"

namespace hm {

// One job's documents checked against QuickBooks, as the backend last compared them. `refresh` asks the
// backend to compare again now instead of answering its stored check; the previous result stays shown
// while it runs.
class ProjectQuickBooksReconciliation : public state::AsyncNotifier<QbReconciliation> {
public:
    explicit ProjectQuickBooksReconciliation(QString projectId) : projectId_(std::move(projectId)) {}
    QCoro::Task<QbReconciliation> build(state::Ref& ref) override;
    QCoro::Task<> refresh();

private:
    QString projectId_;
};

// Dropped when no view watches it.
extern const state::AsyncNotifierProviderFamily<ProjectQuickBooksReconciliation, QString>
    projectQuickBooksReconciliationProvider;

namespace state {
class ProviderContainer;
}

// Sends a job's quotes, orders, invoices and payments to QuickBooks, one kind after the other, and answers
// each kind's result in that order. The first failure stops it: later kinds are not sent, and the failure
// reaches the caller. Afterwards the job's check is read again.
QCoro::Task<QList<QPair<QString, Json>>> syncProjectBillingToQuickBooks(state::ProviderContainer& container,
                                                                        QString projectId);

}  // namespace hm
