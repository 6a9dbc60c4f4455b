#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "core/state/no_value.h"
#include "data/datasources/project_phase_datasource.h"

namespace hm {

// The phases of one job, in the backend's order; every view of one job shares one load. Dropped when no
// view watches them.
extern const state::FutureProviderFamily<QList<ProjectPhase>, QString> projectPhasesProvider;

// The only way phases change. Each action sends its request and then reloads, in this order, the job's
// phases, its detail and detail bundle and the board's read models; the board and the job page count on
// that. A failed request reaches the caller unchanged and reloads nothing.
class ProjectPhaseActions : public state::AsyncNotifier<state::NoValue> {
public:
    QCoro::Task<state::NoValue> build(state::Ref& ref) override;

    // The created phases, answered once the reload has run.
    QCoro::Task<QList<ProjectPhase>> split(QString projectId, QList<NewProjectPhase> drafts, bool reassign);
    QCoro::Task<> editPhase(QString projectId, QString phaseId, QStringList areaIds, QString name,
                            QStringList shapeIds);
    // Only the phase's own board stage moves; the job's stays.
    QCoro::Task<> move(QString projectId, QString phaseId, QString kanbanStageId);
    QCoro::Task<> remove(QString projectId, QString phaseId);

private:
    QCoro::Task<> update(QString projectId, QString phaseId, Json body);
    static QCoro::Task<> refresh(state::ProviderContainer& container, QString projectId);
};

// Lives for the whole run.
extern const state::AsyncNotifierProvider<ProjectPhaseActions> projectPhaseActionsProvider;

}  // namespace hm
