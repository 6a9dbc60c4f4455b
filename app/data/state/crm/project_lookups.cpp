#include "data/state/crm/project_lookups.h"

#include "core/state/ref.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/holder_life.h"

namespace hm {

const state::FutureProviderFamily<Project, QString> projectDetailProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<Project> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getProject(id);
    },
    state::ProviderOptions{QStringLiteral("projectDetailProvider"), true});

const state::FutureProviderFamily<ProjectSummary, QString> projectSummaryProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<ProjectSummary> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getProjectSummary(id);
    },
    state::ProviderOptions{QStringLiteral("projectSummaryProvider"), true});

const state::FutureProviderFamily<ProjectDetailsBundle, QString> projectDetailsBundleProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<ProjectDetailsBundle> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getProjectDetailsBundle(id);
    },
    state::ProviderOptions{QStringLiteral("projectDetailsBundleProvider"), false});

const state::FutureProviderFamily<QList<Project>, ProjectsSearchKey> projectsSearchProvider(
    [](state::Ref& ref, const ProjectsSearchKey& key) -> QCoro::Task<QList<Project>> {
        const auto repository = watchCompanyCrmRepository(ref);
        const std::optional<QString> search = textOrNone(key.search);
        const std::optional<QString> clientId = textOrNone(key.clientId);
        const PaginatedProjects page = co_await repository->getProjectsPaginated(1, search, clientId);
        co_return QList<Project>(page.projects);
    },
    state::ProviderOptions{QStringLiteral("projectsSearchProvider"), true});

const state::FutureProviderFamily<QList<Project>, ProjectsListKey> projectsListProvider(
    [](state::Ref& ref, const ProjectsListKey& key) -> QCoro::Task<QList<Project>> {
        const auto repository = watchCompanyCrmRepository(ref);
        const std::optional<int> perPage = key.perPage > 0 ? std::optional<int>(key.perPage) : std::nullopt;
        const std::optional<QString> accountId = textOrNone(key.accountId);
        const std::optional<QString> clientId = textOrNone(key.clientId);
        const FirstPage<Project> page = co_await repository->getProjects(accountId, clientId, perPage);
        co_return QList<Project>(page.items);
    },
    state::ProviderOptions{QStringLiteral("projectsListProvider"), true});

const state::FutureProviderFamily<QList<ProjectEstimate>, QString> projectEstimatesProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<QList<ProjectEstimate>> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getProjectEstimates(id);
    },
    state::ProviderOptions{QStringLiteral("projectEstimatesProvider"), false});

const state::FutureProviderFamily<ProjectEstimate, QString> projectEstimateDetailProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<ProjectEstimate> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getProjectEstimate(id);
    },
    state::ProviderOptions{QStringLiteral("projectEstimateDetailProvider"), false});

const state::FutureProvider<QList<ProjectPendingWarning>> pendingWarningsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<ProjectPendingWarning>> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getPendingWarnings(13);
    },
    state::ProviderOptions{QStringLiteral("pendingWarningsProvider"), true});

}  // namespace hm
