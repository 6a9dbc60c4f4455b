#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "data/models/crm/account_type_item.h"
#include "data/state/crm/holder_life.h"

namespace hm {

// The company-defined account types. Every write reloads the list (the previous list stays visible while it
// loads); a write failure reaches the caller and reloads nothing.
class AccountTypesNotifier : public state::AsyncNotifier<QList<AccountTypeItem>>,
                             public std::enable_shared_from_this<AccountTypesNotifier> {
public:
    QCoro::Task<QList<AccountTypeItem>> build(state::Ref& ref) override;

    QCoro::Task<> create(QString name);
    QCoro::Task<> rename(QString id, QString name);
    // `active` is the new value, whatever the type's current flag.
    QCoro::Task<> toggleActive(QString id, bool active);
    QCoro::Task<> remove(QString id);

private:
    void reloadIfCurrent(quint64 mark);

    HolderLife life_;
};

extern const state::AsyncNotifierProvider<AccountTypesNotifier> accountTypesProvider;

}  // namespace hm
