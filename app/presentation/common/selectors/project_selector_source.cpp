#include "presentation/common/selectors/project_selector_source.h"

#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"

namespace hm {
namespace {

template <class T>
QCoro::Task<void> publishProjectsAsync(QCoro::Task<T> task,
                                       std::function<void(state::AsyncValue<T>)> publish) {
    try {
        T value = co_await std::move(task);
        publish(state::AsyncValue<T>::data(std::move(value)));
    } catch (...) {
        publish(state::AsyncValue<T>::error(std::current_exception()));
    }
}

QCoro::Task<QList<Project>> searchSelectorProjects(std::shared_ptr<CrmRepository> repository,
                                                   std::optional<QString> clientId, QString query) {
    const QString trimmed = query.trimmed();
    const PaginatedProjects page = co_await repository->getProjectsPaginated(
        1, trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed), clientId);
    co_return QList<Project>(page.projects.begin(), page.projects.end());
}

}  // namespace

ProjectSelectorSource projectSelectorSource(state::ProviderContainer& container) {
    ProjectSelectorSource source;
    std::shared_ptr<CrmRepository> repository = container.read(crmRepositoryProvider());
    source.searchProjects = [repository](const std::optional<QString>& clientId, const QString& query,
                                         std::function<void(ProjectSelectorSource::ProjectsState)> publish) {
        publish(ProjectSelectorSource::ProjectsState::loading());
        publishProjectsAsync<QList<Project>>(searchSelectorProjects(repository, clientId, query),
                                             std::move(publish));
    };
    source.loadProject = [repository](const QString& id,
                                      std::function<void(ProjectSelectorSource::ProjectState)> publish) {
        publish(ProjectSelectorSource::ProjectState::loading());
        publishProjectsAsync<Project>(repository->getProject(id), std::move(publish));
    };
    return source;
}

QCoro::Task<Project> loadSelectedProject(state::ProviderContainer& container, QString projectId) {
    co_return co_await container.read(crmRepositoryProvider())->getProject(projectId);
}

}  // namespace hm
