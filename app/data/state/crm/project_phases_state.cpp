#include "data/state/crm/project_phases_state.h"

#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/state/crm/job_board_state.h"
#include "data/state/crm/project_lookups.h"

namespace hm {

const state::FutureProviderFamily<QList<ProjectPhase>, QString> projectPhasesProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<ProjectPhase>> {
        const auto source = ref.watch(projectPhaseDatasourceProvider());
        co_return co_await source->list(projectId);
    },
    state::ProviderOptions{QStringLiteral("projectPhasesProvider"), true});

const state::AsyncNotifierProvider<ProjectPhaseActions> projectPhaseActionsProvider(state::ProviderOptions{
    QStringLiteral("projectPhaseActionsProvider"), false});

QCoro::Task<state::NoValue> ProjectPhaseActions::build(state::Ref&) {
    co_return state::NoValue{};
}

QCoro::Task<QList<ProjectPhase>> ProjectPhaseActions::split(QString projectId, QList<NewProjectPhase> drafts,
                                                            bool reassign) {
    state::ProviderContainer& container = ref().container();
    const auto source = container.read(projectPhaseDatasourceProvider());
    auto call = source->split(projectId, drafts, reassign);
    QList<ProjectPhase> created = co_await std::move(call);
    co_await refresh(container, projectId);
    co_return created;
}

QCoro::Task<> ProjectPhaseActions::editPhase(QString projectId, QString phaseId, QStringList areaIds,
                                             QString name, QStringList shapeIds) {
    // The area total is the backend's to work out again from the new areas.
    Json body = BodyBuilder()
                    .set("name", name)
                    .set("area_ids", areaIds)
                    .set("shape_ids", shapeIds)
                    .setNull("total_sqft")
                    .build();
    co_await update(projectId, phaseId, std::move(body));
}

QCoro::Task<> ProjectPhaseActions::move(QString projectId, QString phaseId, QString kanbanStageId) {
    Json body = BodyBuilder().set("kanban_stage_id", kanbanStageId).build();
    co_await update(projectId, phaseId, std::move(body));
}

QCoro::Task<> ProjectPhaseActions::remove(QString projectId, QString phaseId) {
    state::ProviderContainer& container = ref().container();
    const auto source = container.read(projectPhaseDatasourceProvider());
    co_await source->remove(phaseId);
    co_await refresh(container, projectId);
}

QCoro::Task<> ProjectPhaseActions::update(QString projectId, QString phaseId, Json body) {
    state::ProviderContainer& container = ref().container();
    const auto source = container.read(projectPhaseDatasourceProvider());
    auto call = source->update(phaseId, std::move(body));
    co_await std::move(call);
    co_await refresh(container, projectId);
}

QCoro::Task<> ProjectPhaseActions::refresh(state::ProviderContainer& container, QString projectId) {
    container.invalidate(projectPhasesProvider(projectId));
    container.invalidate(projectDetailProvider(projectId));
    container.invalidate(projectDetailsBundleProvider(projectId));
    co_await invalidateProjectsKanbanCache(container);
}

}  // namespace hm
