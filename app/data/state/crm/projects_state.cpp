#include "data/state/crm/projects_state.h"

#include "core/services/firebase_service.h"
#include "data/json/json.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/crm/job_board_state.h"
#include "data/state/crm/paginated_projects_state.h"
#include "data/state/crm/project_lookups.h"

namespace hm {

namespace {
// The stage moves that count as a qualified lead for the analytics.
bool isQualifyingStage(const QString& stage) {
    static const QStringList stages{QStringLiteral("design"),       QStringLiteral("quoted"),
                                    QStringLiteral("approved"),     QStringLiteral("production"),
                                    QStringLiteral("installation"), QStringLiteral("completed")};
    return stages.contains(stage);
}
}  // namespace

QCoro::Task<QList<Project>> ProjectsNotifier::fetch() {
    const auto repository = ref().read(crmRepositoryProvider());
    const FirstPage<Project> page = co_await repository->getProjects();
    co_return QList<Project>(page.items);
}

QCoro::Task<> ProjectsNotifier::refresh() {
    const auto self = shared_from_this();
    const quint64 mark = life().mark();
    co_await load();
    if (life().isCurrent(mark)) ref().notifier(paginatedProjectsProvider)->refresh();
}

void ProjectsNotifier::invalidateProjectDetail(const QString& id) {
    ref().invalidate(projectDetailProvider(id));
}

template <class R>
QCoro::Task<R> ProjectsNotifier::writeThen(const char* failurePrefix, std::function<QCoro::Task<R>()> call,
                                           std::function<QCoro::Task<>()> after) {
    const auto self = shared_from_this();
    const quint64 mark = life().mark();
    R answer = co_await write<R>(failurePrefix, call, Reload::none);
    if (life().isCurrent(mark)) co_await after();
    co_return answer;
}

QCoro::Task<Project> ProjectsNotifier::createProject(ProjectFields fields) {
    const auto self = shared_from_this();
    const QString clientId = fields.clientId.value_or(QString());
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<Project>()> call = [repository, fields = std::move(fields)] {
        return repository->createProject(fields);
    };
    const std::function<QCoro::Task<>()> after = [this, clientId]() -> QCoro::Task<> {
        co_await refresh();
        invalidateFamily(ref(), projectsListProvider);
        if (!clientId.isEmpty()) ref().invalidate(clientDetailProvider(clientId));
        co_await invalidateProjectsKanbanCache(ref().container(), true);
    };
    co_return co_await writeThen<Project>("Error creating project: ", call, after);
}

QCoro::Task<Project> ProjectsNotifier::updateProject(QString id, ProjectFields fields) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<Project>()> call = [repository, id, fields = std::move(fields)] {
        return repository->updateProject(id, fields);
    };
    const std::function<QCoro::Task<>()> after = [this, id]() -> QCoro::Task<> {
        co_await refresh();
        invalidateProjectDetail(id);
        ref().invalidate(projectDetailsBundleProvider(id));
        invalidateFamily(ref(), projectsListProvider);
        co_await invalidateProjectsKanbanCache(ref().container());
    };
    co_return co_await writeThen<Project>("Error updating project: ", call, after);
}

QCoro::Task<Project> ProjectsNotifier::patchProject(QString id, Json fields) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<Project>()> call = [repository, id, fields = std::move(fields)] {
        return repository->patchProject(fields, id);
    };
    const std::function<QCoro::Task<>()> after = [this, id]() -> QCoro::Task<> {
        invalidateProjectDetail(id);
        co_return;
    };
    co_return co_await writeThen<Project>("Error patching project: ", call, after);
}

QCoro::Task<StageUpdateResult> ProjectsNotifier::updateProjectStage(QString id, QString stage,
                                                                    StageMoveOptions options) {
    const auto self = shared_from_this();
    const quint64 mark = life().mark();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<StageUpdateResult>()> call = [repository, id, stage, options] {
        return repository->updateProjectStage(id, stage, options);
    };
    StageUpdateResult result =
        co_await write<StageUpdateResult>("Error updating project stage: ", call, Reload::none);
    // The analytics hear of the move whether or not the holder still stands.
    if (isQualifyingStage(stage)) FirebaseService::logQualifyLead(stage);
    if (life().isCurrent(mark)) co_await refresh();
    co_return result;
}

QCoro::Task<void> ProjectsNotifier::deleteOnBackend(std::shared_ptr<CrmRepository> repository, QString id,
                                                    std::shared_ptr<QString> clientId) {
    if (clientId->isEmpty()) {
        try {
            const Project project = co_await repository->getProject(id);
            *clientId = project.clientId;
        } catch (...) {
            // The delete goes ahead; only the client's job list is not told.
        }
    }
    co_await repository->deleteProject(id);
}

QCoro::Task<bool> ProjectsNotifier::deleteProject(QString id) {
    const auto self = shared_from_this();
    const quint64 mark = life().mark();
    const auto clientId = std::make_shared<QString>();
    if (const QList<Project>* shown = state().valueOrNull()) {
        for (const Project& project : *shown) {
            if (project.id == id) *clientId = project.clientId;
        }
    }
    const auto repository = ref().read(crmRepositoryProvider());
    const Call remove = [repository, id, clientId] { return deleteOnBackend(repository, id, clientId); };
    const Outcome removal = co_await removeOptimistically(id, "Error deleting project: ", remove);
    if (removal.error) co_return false;
    if (life().isCurrent(mark)) {
        invalidateProjectDetail(id);
        if (!clientId->isEmpty()) ref().invalidate(projectsListProvider(ProjectsListKey{{}, *clientId, 0}));
        co_await invalidateProjectsKanbanCache(ref().container(), true);
    }
    co_return true;
}

QCoro::Task<Project> ProjectsNotifier::generateProjectCode(QString id) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<Project>()> call = [repository, id] {
        return repository->generateProjectCode(id);
    };
    const std::function<QCoro::Task<>()> after = [this, id]() -> QCoro::Task<> {
        invalidateProjectDetail(id);
        co_return;
    };
    co_return co_await writeThen<Project>("Error generating project code: ", call, after);
}

QCoro::Task<Project> ProjectsNotifier::patchProjectCode(QString id, QString code) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<Project>()> call = [repository, id, code] {
        return repository->patchProjectCode(code, id);
    };
    const std::function<QCoro::Task<>()> after = [this, id]() -> QCoro::Task<> {
        invalidateProjectDetail(id);
        co_return;
    };
    co_return co_await writeThen<Project>("Error updating project code: ", call, after);
}

const state::AsyncNotifierProvider<ProjectsNotifier> projectsProvider(state::ProviderOptions{
    QStringLiteral("projectsProvider"), true});

}  // namespace hm
