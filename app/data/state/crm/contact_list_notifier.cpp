#include "data/state/crm/contact_list_notifier.h"

namespace hm {

ContactListNotifier::ContactListNotifier(QString ownerId, FailureTexts texts)
    : ownerId_(std::move(ownerId)), texts_(texts) {}

QCoro::Task<Contact> ContactListNotifier::createContact(ContactFields fields) {
    const auto self = shared_from_this();
    const std::function<QCoro::Task<Contact>()> call = [this, fields = std::move(fields)] {
        return sendCreate(fields);
    };
    co_return co_await write<Contact>(texts_.create, call);
}

QCoro::Task<Contact> ContactListNotifier::updateContact(QString contactId, ContactFields fields) {
    const auto self = shared_from_this();
    const std::function<QCoro::Task<Contact>()> call = [this, contactId, fields = std::move(fields)] {
        return sendUpdate(contactId, fields);
    };
    co_return co_await write<Contact>(texts_.update, call);
}

QCoro::Task<bool> ContactListNotifier::deleteContact(QString contactId) {
    const auto self = shared_from_this();
    const Call call = [this, contactId] { return sendDelete(contactId); };
    co_return co_await flagWrite(texts_.remove, call);
}

}  // namespace hm
