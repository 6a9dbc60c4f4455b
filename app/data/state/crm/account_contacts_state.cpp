#include "data/state/crm/account_contacts_state.h"

#include "core/state/ref.h"
#include "data/repositories/crm_repository.h"

namespace hm {

AccountContactsNotifier::AccountContactsNotifier(QString accountId)
    : ContactListNotifier(std::move(accountId),
                          {"Error creating account contact: ", "Error updating account contact: ",
                           "Error deleting account contact: "}) {}

QCoro::Task<QList<Contact>> AccountContactsNotifier::fetch() {
    const auto repository = ref().read(crmRepositoryProvider());
    co_return co_await repository->getAccountContacts(ownerId());
}

QCoro::Task<Contact> AccountContactsNotifier::sendCreate(ContactFields fields) {
    const auto repository = ref().read(crmRepositoryProvider());
    co_return co_await repository->createAccountContact(ownerId(), std::move(fields));
}

QCoro::Task<Contact> AccountContactsNotifier::sendUpdate(QString contactId, ContactFields fields) {
    const auto repository = ref().read(crmRepositoryProvider());
    co_return co_await repository->updateAccountContact(ownerId(), std::move(contactId), std::move(fields));
}

QCoro::Task<void> AccountContactsNotifier::sendDelete(QString contactId) {
    const auto repository = ref().read(crmRepositoryProvider());
    co_await repository->deleteAccountContact(ownerId(), std::move(contactId));
}

const state::AsyncNotifierProviderFamily<AccountContactsNotifier, QString> accountContactsProvider(
    state::ProviderOptions{QStringLiteral("accountContactsProvider"), true});

}  // namespace hm
