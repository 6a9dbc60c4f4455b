#include "data/state/crm/paginated_projects_state.h"

#include "data/repositories/crm_repository.h"

namespace hm {

bool PaginatedProjectsNotifier::rebuilt() {
    clientId_.reset();
    search_.reset();
    status_.reset();
    return everLoaded_;
}

QCoro::Task<Page<Project>> PaginatedProjectsNotifier::fetchPage(qint64 page) {
    everLoaded_ = true;
    const auto repository = ref().read(crmRepositoryProvider());
    const PaginatedProjects answer =
        co_await repository->getProjectsPaginated(int(page), search_, clientId_, status_);
    co_return Page<Project>{answer.projects, answer.currentPage > 0 ? answer.currentPage : page,
                            answer.lastPage > 0 ? answer.lastPage : 1, answer.total};
}

QCoro::Task<> PaginatedProjectsNotifier::setFilters(std::optional<QString> clientId,
                                                    std::optional<QString> search,
                                                    std::optional<QString> status) {
    const auto self = shared_from_this();
    clientId_ = std::move(clientId);
    search_ = std::move(search);
    status_ = std::move(status);
    co_await startOver();
}

const state::AsyncNotifierProvider<PaginatedProjectsNotifier> paginatedProjectsProvider(
    state::ProviderOptions{QStringLiteral("paginatedProjectsProvider"), false});

}  // namespace hm
