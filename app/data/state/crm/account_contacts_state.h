#pragma once

#include "core/state/async_notifier_provider.h"
#include "core/state/family.h"
#include "data/state/crm/contact_list_notifier.h"

namespace hm {

// The contacts of one account (keyed by the account id), dropped when no view watches them.
class AccountContactsNotifier : public ContactListNotifier {
public:
    explicit AccountContactsNotifier(QString accountId);

protected:
    QCoro::Task<QList<Contact>> fetch() override;
    QCoro::Task<Contact> sendCreate(ContactFields fields) override;
    QCoro::Task<Contact> sendUpdate(QString contactId, ContactFields fields) override;
    QCoro::Task<void> sendDelete(QString contactId) override;
};

extern const state::AsyncNotifierProviderFamily<AccountContactsNotifier, QString> accountContactsProvider;

}  // namespace hm
