#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include "core/state/async_notifier_provider.h"
#include "data/datasources/crm_datasource.h"
#include "data/state/crm/crm_list_notifier.h"

namespace hm {

// The signed-in company's whole client list, and the client writes. Client pickers, search panels and the
// client lookups read or watch it. A company change (sign-in, sign-out, switch) rebuilds and reloads it.
class ClientsNotifier : public CrmListNotifier<Client> {
public:
    QCoro::Task<> refresh();
    // Creates, then reloads the list while this holder still stands; gives the client the backend sent.
    // A failure is logged and reaches the caller; the list is left as it was.
    QCoro::Task<Client> createClient(ClientFields fields, bool createAccount = false);
    QCoro::Task<Client> updateClient(QString id, ClientFields fields, ClientUpdateSwitches switches = {});
    // Takes the client off the list at once and puts the list back when the backend refuses; never throws.
    // `detachProjects` keeps the client's jobs (detached) instead of archiving them.
    QCoro::Task<bool> deleteClient(QString id, bool detachProjects = false);

protected:
    QCoro::Task<QList<Client>> fetch() override;
    void rebuilt() override;
};

extern const state::AsyncNotifierProvider<ClientsNotifier> clientsProvider;

}  // namespace hm
