#include "data/state/crm/paginated_clients_state.h"

#include "core/utils/user_scoped_state.h"
#include "data/repositories/crm_repository.h"

namespace hm {

bool PaginatedClientsNotifier::rebuilt() {
    // A build serves a new company or session: the rows shown until now must not stay on screen as the
    // value being reloaded.
    setState(state::AsyncValue<QList<Client>>::loading());
    search_.reset();
    type_.reset();
    source_.reset();
    status_.reset();
    tags_.clear();
    return true;
}

QCoro::Task<Page<Client>> PaginatedClientsNotifier::fetchPage(qint64 page) {
    const auto repository = ref().read(crmRepositoryProvider());
    const std::optional<QStringList> tags =
        tags_.isEmpty() ? std::nullopt : std::optional<QStringList>(tags_);
    co_return co_await repository->getClientsPaginated(int(page), search_, status_, type_, source_, tags);
}

QCoro::Task<> PaginatedClientsNotifier::setSearch(QString text) {
    const auto self = shared_from_this();
    std::optional<QString> search = textOrNone(text.trimmed());
    co_await changeFilter(search_, std::move(search));
}

QCoro::Task<> PaginatedClientsNotifier::setTags(QStringList tags) {
    const auto self = shared_from_this();
    tags_ = std::move(tags);
    co_await startOver();
}

QCoro::Task<> PaginatedClientsNotifier::setSource(std::optional<QString> source) {
    const auto self = shared_from_this();
    co_await changeFilter(source_, std::move(source));
}

QCoro::Task<> PaginatedClientsNotifier::setType(std::optional<QString> type) {
    const auto self = shared_from_this();
    co_await changeFilter(type_, std::move(type));
}

QCoro::Task<> PaginatedClientsNotifier::setStatus(std::optional<QString> status) {
    const auto self = shared_from_this();
    co_await changeFilter(status_, std::move(status));
}

QCoro::Task<> PaginatedClientsNotifier::changeFilter(std::optional<QString>& field,
                                                     std::optional<QString> value) {
    if (value == field) co_return;
    field = std::move(value);
    co_await startOver();
}

QCoro::Task<> PaginatedClientsNotifier::clearFilters(bool includeSearch) {
    const auto self = shared_from_this();
    source_.reset();
    type_.reset();
    status_.reset();
    tags_.clear();
    if (includeSearch) search_.reset();
    co_await startOver();
}

const state::AsyncNotifierProvider<PaginatedClientsNotifier> paginatedClientsProvider(state::ProviderOptions{
    QStringLiteral("paginatedClientsProvider"), false});

namespace {
const UserScopedRegistration paginatedClientsRegistration(paginatedClientsProvider);
}

}  // namespace hm
