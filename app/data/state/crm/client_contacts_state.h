#pragma once

#include "core/state/async_notifier_provider.h"
#include "core/state/family.h"
#include "data/state/crm/contact_list_notifier.h"

namespace hm {

// The contacts of one client (keyed by the client id), dropped when no view watches them.
class ClientContactsCrudNotifier : public ContactListNotifier {
public:
    explicit ClientContactsCrudNotifier(QString clientId);

    // The backend moves the primary flag; the reload shows where it went. False when refused.
    QCoro::Task<bool> setPrimary(QString contactId);

protected:
    QCoro::Task<QList<Contact>> fetch() override;
    QCoro::Task<Contact> sendCreate(ContactFields fields) override;
    QCoro::Task<Contact> sendUpdate(QString contactId, ContactFields fields) override;
    QCoro::Task<void> sendDelete(QString contactId) override;
};

extern const state::AsyncNotifierProviderFamily<ClientContactsCrudNotifier, QString>
    clientContactsCrudProvider;

}  // namespace hm
