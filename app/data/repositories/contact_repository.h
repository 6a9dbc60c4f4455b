#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/contact_fields.h"

namespace hm {

class ApiClient;
struct Contact;

// The contact persons of a client. Calls the ApiClient directly: a failed request reaches the caller as the
// client's TransportError (screens word it with friendlyErrorMessage).
class ContactRepository {
public:
    explicit ContactRepository(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    QCoro::Task<QList<Contact>> getClientContacts(QString clientId) const;
    QCoro::Task<Contact> createContact(QString clientId, ContactFields fields) const;
    QCoro::Task<Contact> updateContact(QString clientId, QString contactId, ContactFields fields) const;
    QCoro::Task<void> deleteContact(QString clientId, QString contactId) const;
    QCoro::Task<Contact> setPrimaryContact(QString clientId, QString contactId) const;

private:
    std::shared_ptr<ApiClient> client_;
};

// Disposed when nobody watches it.
const state::Provider<std::shared_ptr<ContactRepository>>& contactRepositoryProvider();

}  // namespace hm
