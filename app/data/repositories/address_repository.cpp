#include "data/repositories/address_repository.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/base_datasource.h"
#include "data/datasources/body_builder.h"
#include "data/models/crm/address.h"

namespace hm {

namespace {

QString addressPath(const QString& id) {
    return QStringLiteral("/addresses/") + ApiConstants::segment(id);
}

Address readAddress(const HttpResponse& response) {
    return Address::fromJson(ResponseEnvelope::data(response.data));
}

}  // namespace

QCoro::Task<QList<Address>> AddressRepository::getClientAddresses(QString clientId) const {
    const QString path =
        QStringLiteral("/clients/") + ApiConstants::segment(clientId) + QStringLiteral("/addresses");
    const HttpResponse response = co_await client_->get(path);
    co_return BaseDataSource::convertAll<Address>(
        ResponseEnvelope::dataListUnder(response.data, "addresses"));
}

QCoro::Task<Address> AddressRepository::createAddress(QString clientId, AddressFields f) const {
    const Json json = BodyBuilder()
                          .set("addressable_type", "client")
                          .set("addressable_id", clientId)
                          .set("address_line_1", f.addressLine1)
                          .set("city", f.city)
                          .set("type", f.type)
                          .opt("label", f.label)
                          .opt("address_line_2", f.addressLine2)
                          .opt("state", f.state)
                          .opt("zip_code", f.zipCode)
                          .opt("country", f.country)
                          .opt("contact_name", f.contactName)
                          .opt("contact_phone", f.contactPhone)
                          .opt("contact_email", f.contactEmail)
                          .set("is_primary", f.isPrimary)
                          .set("is_billing", f.isBilling)
                          .opt("notes", f.notes)
                          .opt("access_instructions", f.accessInstructions);
    const QString path = QStringLiteral("/addresses");
    const RequestBody body(json);
    const HttpResponse response = co_await client_->post(path, body);
    co_return readAddress(response);
}

QCoro::Task<Address> AddressRepository::updateAddress(QString id, AddressFields f) const {
    const Json json = BodyBuilder()
                          .set("type", f.type)
                          .opt("label", f.label)
                          .set("address_line_1", f.addressLine1)
                          .opt("address_line_2", f.addressLine2)
                          .set("city", f.city)
                          .opt("state", f.state)
                          .set("zip_code", f.zipCode.value_or(QString()))
                          .set("country", f.country.value_or(QString()))
                          .opt("contact_name", f.contactName)
                          .opt("contact_phone", f.contactPhone)
                          .opt("contact_email", f.contactEmail)
                          .set("is_primary", f.isPrimary)
                          .set("is_billing", f.isBilling)
                          .opt("notes", f.notes)
                          .opt("access_instructions", f.accessInstructions);
    const QString path = addressPath(id);
    const RequestBody body(json);
    const HttpResponse response = co_await client_->put(path, body);
    co_return readAddress(response);
}

QCoro::Task<void> AddressRepository::deleteAddress(QString id) const {
    const QString path = addressPath(id);
    co_await client_->del(path);
}

QCoro::Task<Address> AddressRepository::addressAction(QString path) const {
    const HttpResponse response = co_await client_->post(path);
    co_return readAddress(response);
}

QCoro::Task<Address> AddressRepository::setBillingAddress(QString id) const {
    const QString path = addressPath(id) + QStringLiteral("/set-billing");
    return addressAction(path);
}

QCoro::Task<Address> AddressRepository::setPrimaryAddress(QString id) const {
    const QString path = addressPath(id) + QStringLiteral("/set-primary");
    return addressAction(path);
}

const state::Provider<std::shared_ptr<AddressRepository>>& addressRepositoryProvider() {
    static const state::Provider<std::shared_ptr<AddressRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<AddressRepository>(ref.watch(apiClientProvider())); },
        {QStringLiteral("addressRepositoryProvider"), true});
    return provider;
}

const ClientAddressesFamily& clientAddressesProvider() {
    static const ClientAddressesFamily family(
        [](state::Ref& ref, const QString& clientId) -> QCoro::Task<QList<Address>> {
            const std::shared_ptr<AddressRepository> repository = ref.watch(addressRepositoryProvider());
            // Held here so a rebuilt provider cannot drop the repository while the request runs.
            QList<Address> addresses = co_await repository->getClientAddresses(clientId);
            co_return addresses;
        },
        {QStringLiteral("clientAddressesProvider"), true});
    return family;
}

}  // namespace hm
