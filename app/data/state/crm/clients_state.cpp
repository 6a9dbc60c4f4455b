#include "data/state/crm/clients_state.h"

#include "core/utils/user_scoped_state.h"
#include "data/repositories/crm_repository.h"

namespace hm {

QCoro::Task<QList<Client>> ClientsNotifier::fetch() {
    const auto repository = ref().read(crmRepositoryProvider());
    co_return co_await repository->getClients();
}

void ClientsNotifier::rebuilt() {
    // A build serves a new company or session (or starts over after an invalidation): the clients listed
    // until now must not stay readable as the value being reloaded, or a duplicate check could offer them.
    setState(state::AsyncValue<QList<Client>>::loading());
}

QCoro::Task<> ClientsNotifier::refresh() {
    const auto self = shared_from_this();
    co_await load();
}

QCoro::Task<Client> ClientsNotifier::createClient(ClientFields fields, bool createAccount) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<Client>()> call = [repository, fields = std::move(fields),
                                                       createAccount] {
        return repository->createClient(fields, createAccount);
    };
    co_return co_await write<Client>("Error creating client: ", call);
}

QCoro::Task<Client> ClientsNotifier::updateClient(QString id, ClientFields fields,
                                                  ClientUpdateSwitches switches) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<Client>()> call = [repository, id, fields = std::move(fields), switches] {
        return repository->updateClient(id, fields, switches);
    };
    co_return co_await write<Client>("Error updating client: ", call);
}

QCoro::Task<bool> ClientsNotifier::deleteClient(QString id, bool detachProjects) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    // Nothing is reloaded after a delete: the callers refresh the paged list themselves.
    const Call remove = [repository, id, detachProjects] {
        return repository->deleteClient(id, detachProjects);
    };
    const Outcome removal = co_await removeOptimistically(id, "Error deleting client: ", remove);
    co_return !removal.error;
}

const state::AsyncNotifierProvider<ClientsNotifier> clientsProvider(state::ProviderOptions{
    QStringLiteral("clientsProvider"), false});

namespace {
const UserScopedRegistration clientsRegistration(clientsProvider);
}

}  // namespace hm
