#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "data/datasources/contact_fields.h"
#include "data/models/crm/contact.h"
#include "data/state/crm/crm_list_notifier.h"

namespace hm {

// The contact people of one owner (an account or a client). Each successful write reloads the list from the
// backend, so flags the backend sets (the primary contact) come from it. Writes that fail are logged; create
// and update raise the failure, delete gives false. The list is never edited in place.
class ContactListNotifier : public CrmListNotifier<Contact> {
public:
    QCoro::Task<Contact> createContact(ContactFields fields);
    QCoro::Task<Contact> updateContact(QString contactId, ContactFields fields);
    QCoro::Task<bool> deleteContact(QString contactId);

    const QString& ownerId() const { return ownerId_; }

protected:
    // The debug-console prefixes of failed writes.
    struct FailureTexts {
        const char* create;
        const char* update;
        const char* remove;
    };

    ContactListNotifier(QString ownerId, FailureTexts texts);

    virtual QCoro::Task<Contact> sendCreate(ContactFields fields) = 0;
    virtual QCoro::Task<Contact> sendUpdate(QString contactId, ContactFields fields) = 0;
    virtual QCoro::Task<void> sendDelete(QString contactId) = 0;

private:
    QString ownerId_;
    FailureTexts texts_;
};

}  // namespace hm
