#include "data/state/crm/client_contacts_state.h"

#include "core/state/ref.h"
#include "data/repositories/contact_repository.h"

namespace hm {

namespace {
// The answer's contact is not used: the reload shows every contact's flag as the backend set it.
QCoro::Task<void> setPrimaryOnBackend(std::shared_ptr<ContactRepository> repository, QString clientId,
                                      QString contactId) {
    auto call = repository->setPrimaryContact(std::move(clientId), std::move(contactId));
    co_await std::move(call);
}
}  // namespace

ClientContactsCrudNotifier::ClientContactsCrudNotifier(QString clientId)
    : ContactListNotifier(std::move(clientId),
                          {"Error creating client contact: ", "Error updating client contact: ",
                           "Error deleting client contact: "}) {}

QCoro::Task<bool> ClientContactsCrudNotifier::setPrimary(QString contactId) {
    const auto self = shared_from_this();
    const auto repository = ref().read(contactRepositoryProvider());
    const Call call = [repository, clientId = ownerId(), contactId] {
        return setPrimaryOnBackend(repository, clientId, contactId);
    };
    co_return co_await flagWrite("Error setting primary contact: ", call);
}

QCoro::Task<QList<Contact>> ClientContactsCrudNotifier::fetch() {
    const auto repository = ref().read(contactRepositoryProvider());
    auto call = repository->getClientContacts(ownerId());
    co_return co_await std::move(call);
}

QCoro::Task<Contact> ClientContactsCrudNotifier::sendCreate(ContactFields fields) {
    const auto repository = ref().read(contactRepositoryProvider());
    auto call = repository->createContact(ownerId(), std::move(fields));
    co_return co_await std::move(call);
}

QCoro::Task<Contact> ClientContactsCrudNotifier::sendUpdate(QString contactId, ContactFields fields) {
    const auto repository = ref().read(contactRepositoryProvider());
    auto call = repository->updateContact(ownerId(), std::move(contactId), std::move(fields));
    co_return co_await std::move(call);
}

QCoro::Task<void> ClientContactsCrudNotifier::sendDelete(QString contactId) {
    const auto repository = ref().read(contactRepositoryProvider());
    auto call = repository->deleteContact(ownerId(), std::move(contactId));
    co_await std::move(call);
}

const state::AsyncNotifierProviderFamily<ClientContactsCrudNotifier, QString> clientContactsCrudProvider(
    state::ProviderOptions{QStringLiteral("clientContactsCrudProvider"), true});

}  // namespace hm
