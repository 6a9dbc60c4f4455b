#pragma once

#include <QCoro/QCoroTask>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "core/state/async_notifier_provider.h"
#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/datasources/crm_datasource.h"
#include "data/models/crm/account.h"
#include "data/state/crm/crm_list_notifier.h"

namespace hm {

// The company's accounts behind the accounts list, with the account writes. A company change reloads it.
class AccountsNotifier : public CrmListNotifier<Account> {
public:
    // Also drops the pickers' copy of the list.
    QCoro::Task<> refresh();
    // A failure is logged and reaches the caller; the list stays as it was.
    QCoro::Task<Account> createAccount(AccountFields fields, bool createClient = false);
    QCoro::Task<Account> updateAccount(QString id, AccountFields fields, AccountUpdateSwitches switches = {});
    // Takes the account off the list at once and puts the list back when the backend refuses; never throws.
    QCoro::Task<bool> deleteAccount(QString id);

protected:
    QCoro::Task<QList<Account>> fetch() override;

private:
    QCoro::Task<Account> writeThenRefresh(const char* failurePrefix,
                                          std::function<QCoro::Task<Account>()> call);
};

extern const state::AsyncNotifierProvider<AccountsNotifier> accountsProvider;
// The pickers' plain copy of the account list; loads again only after it is invalidated (or the company
// changes).
extern const state::FutureProvider<QList<Account>> accountsListProvider;
extern const state::FutureProviderFamily<Account, QString> accountDetailProvider;

// The clients linked to one account, optionally narrowed by a search text.
struct AccountClientsKey {
    QString accountId;
    QString search;  // empty: every linked client, active or not
    bool operator==(const AccountClientsKey&) const = default;
};

inline size_t qHash(const AccountClientsKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.accountId, key.search);
}

inline QDebug operator<<(QDebug debug, const AccountClientsKey& key) {
    return debug << "(" << key.accountId << ", " << key.search << ")";
}

// Re-runs whenever the whole client list reloads.
extern const state::FutureProviderFamily<QList<Client>, AccountClientsKey> accountClientsProvider;

}  // namespace hm
