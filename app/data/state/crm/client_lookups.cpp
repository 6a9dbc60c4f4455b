#include "data/state/crm/client_lookups.h"

#include "core/state/ref.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/holder_life.h"

namespace hm {

const state::FutureProviderFamily<Client, QString> clientDetailProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<Client> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getClient(id);
    },
    state::ProviderOptions{QStringLiteral("clientDetailProvider"), true});

const state::FutureProviderFamily<QList<Client>, QString> clientsSearchProvider(
    [](state::Ref& ref, const QString& search) -> QCoro::Task<QList<Client>> {
        ref.watch(clientsProvider);
        const auto repository = watchCompanyCrmRepository(ref);
        const std::optional<int> perPage = 20;
        const std::optional<QString> text = textOrNone(search);
        co_return co_await repository->getClients(perPage, text, false);
    },
    state::ProviderOptions{QStringLiteral("clientsSearchProvider"), true});

const state::FutureProviderFamily<ClientStorage, QString> clientStorageProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<ClientStorage> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getClientStorage(id);
    },
    state::ProviderOptions{QStringLiteral("clientStorageProvider"), true});

const state::FutureProviderFamily<ClientFilesResponse, QString> clientFilesProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<ClientFilesResponse> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getClientFiles(id);
    },
    state::ProviderOptions{QStringLiteral("clientFilesProvider"), true});

const state::FutureProviderFamily<QList<Client>, QString> clientsListProvider(
    [](state::Ref& ref, const QString& search) -> QCoro::Task<QList<Client>> {
        const auto repository = watchCompanyCrmRepository(ref);
        const std::optional<QString> text = textOrNone(search);
        co_return co_await repository->getClients(std::nullopt, text);
    },
    state::ProviderOptions{QStringLiteral("clientsListProvider"), true});

const state::FutureProvider<ClientFilterOptions> clientFilterOptionsProvider(
    [](state::Ref& ref) -> QCoro::Task<ClientFilterOptions> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getClientFilterOptions();
    },
    state::ProviderOptions{QStringLiteral("clientFilterOptionsProvider"), true});

}  // namespace hm
