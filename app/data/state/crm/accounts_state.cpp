#include "data/state/crm/accounts_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/clients_state.h"

namespace hm {

QCoro::Task<QList<Account>> AccountsNotifier::fetch() {
    const auto repository = ref().read(crmRepositoryProvider());
    co_return co_await repository->getAccounts();
}

QCoro::Task<> AccountsNotifier::refresh() {
    const auto self = shared_from_this();
    ref().invalidate(accountsListProvider);
    co_await load();
}

QCoro::Task<Account> AccountsNotifier::writeThenRefresh(const char* failurePrefix,
                                                        std::function<QCoro::Task<Account>()> call) {
    const auto self = shared_from_this();
    const quint64 mark = life().mark();
    Account account = co_await write<Account>(failurePrefix, call, Reload::none);
    if (life().isCurrent(mark)) co_await refresh();
    co_return account;
}

QCoro::Task<Account> AccountsNotifier::createAccount(AccountFields fields, bool createClient) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<Account>()> call = [repository, fields = std::move(fields),
                                                        createClient] {
        return repository->createAccount(fields, createClient);
    };
    co_return co_await writeThenRefresh("Error creating account: ", call);
}

QCoro::Task<Account> AccountsNotifier::updateAccount(QString id, AccountFields fields,
                                                     AccountUpdateSwitches switches) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<Account>()> call = [repository, id, fields = std::move(fields),
                                                        switches] {
        return repository->updateAccount(id, fields, switches);
    };
    co_return co_await writeThenRefresh("Error updating account: ", call);
}

QCoro::Task<bool> AccountsNotifier::deleteAccount(QString id) {
    const auto self = shared_from_this();
    const quint64 mark = life().mark();
    const auto repository = ref().read(crmRepositoryProvider());
    const Call remove = [repository, id] { return repository->deleteAccount(id); };
    const Outcome removal = co_await removeOptimistically(id, "Error deleting account: ", remove);
    if (removal.error) co_return false;
    // The list itself is not reloaded; the pickers' copy loads again at its next use.
    if (life().isCurrent(mark)) ref().invalidate(accountsListProvider);
    co_return true;
}

const state::AsyncNotifierProvider<AccountsNotifier> accountsProvider(state::ProviderOptions{
    QStringLiteral("accountsProvider"), false});

const state::FutureProvider<QList<Account>> accountsListProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<Account>> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getAccounts();
    },
    state::ProviderOptions{QStringLiteral("accountsListProvider"), false});

const state::FutureProviderFamily<Account, QString> accountDetailProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<Account> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getAccount(id);
    },
    state::ProviderOptions{QStringLiteral("accountDetailProvider"), true});

const state::FutureProviderFamily<QList<Client>, AccountClientsKey> accountClientsProvider(
    [](state::Ref& ref, const AccountClientsKey& key) -> QCoro::Task<QList<Client>> {
        ref.watch(clientsProvider);
        const auto repository = watchCompanyCrmRepository(ref);
        const std::optional<int> perPage = 50;
        const std::optional<QString> search = textOrNone(key.search);
        const std::optional<QString> accountId = key.accountId;
        co_return co_await repository->getClients(perPage, search, true, true, accountId);
    },
    state::ProviderOptions{QStringLiteral("accountClientsProvider"), true});

namespace {
const UserScopedRegistration accountsRegistration(accountsProvider);
}

}  // namespace hm
