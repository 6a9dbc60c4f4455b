#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/family.h"
#include "core/state/provider.h"
#include "data/models/crm/address.h"

namespace hm {

class ApiClient;

// The fields of an address form. `type` is "primary", "billing", "shipping", "job_site" or "other".
struct AddressFields {
    QString type;
    QString addressLine1;
    QString city;
    std::optional<QString> addressLine2;
    std::optional<QString> label;
    std::optional<QString> state;
    std::optional<QString> zipCode;  // always sent by an update (empty when not given)
    std::optional<QString> country;  // always sent by an update (empty when not given)
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;
    std::optional<QString> contactEmail;
    std::optional<QString> notes;
    std::optional<QString> accessInstructions;
    bool isPrimary = false;
    bool isBilling = false;
};

// The addresses of a client. Calls the ApiClient directly: a failed request reaches the caller as the
// client's TransportError.
class AddressRepository {
public:
    explicit AddressRepository(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    QCoro::Task<QList<Address>> getClientAddresses(QString clientId) const;
    QCoro::Task<Address> createAddress(QString clientId, AddressFields fields) const;
    // An address stays with its client: the update carries no owner.
    QCoro::Task<Address> updateAddress(QString id, AddressFields fields) const;
    QCoro::Task<void> deleteAddress(QString id) const;
    QCoro::Task<Address> setBillingAddress(QString id) const;
    QCoro::Task<Address> setPrimaryAddress(QString id) const;

private:
    QCoro::Task<Address> addressAction(QString path) const;

    std::shared_ptr<ApiClient> client_;
};

// Disposed when nobody watches it.
const state::Provider<std::shared_ptr<AddressRepository>>& addressRepositoryProvider();

// The addresses of one client, one shared load per client id ("clientAddressesProvider(<id>)").
using ClientAddressesFamily = state::FutureProviderFamily<QList<Address>, QString>;
const ClientAddressesFamily& clientAddressesProvider();

}  // namespace hm
