#include "data/repositories/contact_repository.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/base_datasource.h"
#include "data/models/crm/contact.h"

namespace hm {

namespace {

QString contactPath(const QString& clientId, const QString& contactId) {
    return QStringLiteral("/clients/") + ApiConstants::segment(clientId) + QStringLiteral("/contacts/") +
           ApiConstants::segment(contactId);
}

}  // namespace

QCoro::Task<QList<Contact>> ContactRepository::getClientContacts(QString clientId) const {
    const QString path =
        QStringLiteral("/clients/") + ApiConstants::segment(clientId) + QStringLiteral("/contacts");
    const HttpResponse response = co_await client_->get(path);
    co_return BaseDataSource::convertAll<Contact>(ResponseEnvelope::dataListUnder(response.data, "contacts"));
}

QCoro::Task<Contact> ContactRepository::createContact(QString clientId, ContactFields fields) const {
    const QString path =
        QStringLiteral("/clients/") + ApiConstants::segment(clientId) + QStringLiteral("/contacts");
    const RequestBody body(fields.toBody());
    const HttpResponse response = co_await client_->post(path, body);
    co_return Contact::fromJson(ResponseEnvelope::data(response.data));
}

QCoro::Task<Contact> ContactRepository::updateContact(QString clientId, QString contactId,
                                                      ContactFields fields) const {
    const QString path = contactPath(clientId, contactId);
    const RequestBody body(fields.toBody());
    const HttpResponse response = co_await client_->put(path, body);
    co_return Contact::fromJson(ResponseEnvelope::data(response.data));
}

QCoro::Task<void> ContactRepository::deleteContact(QString clientId, QString contactId) const {
    const QString path = contactPath(clientId, contactId);
    co_await client_->del(path);
}

QCoro::Task<Contact> ContactRepository::setPrimaryContact(QString clientId, QString contactId) const {
    const QString path = contactPath(clientId, contactId) + QStringLiteral("/set-primary");
    const HttpResponse response = co_await client_->post(path);
    co_return Contact::fromJson(ResponseEnvelope::data(response.data));
}

const state::Provider<std::shared_ptr<ContactRepository>>& contactRepositoryProvider() {
    static const state::Provider<std::shared_ptr<ContactRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<ContactRepository>(ref.watch(apiClientProvider())); },
        {QStringLiteral("contactRepositoryProvider"), true});
    return provider;
}

}  // namespace hm
