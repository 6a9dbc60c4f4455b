#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/crm/contact.h"
#include "data/models/supplier.h"

namespace hm {

// The company's suppliers and the people at each supplier.
class SupplierDataSource : public BaseDataSource {
public:
    struct ContactFields {
        QString firstName;
        std::optional<QString> lastName;
        std::optional<QString> title;
        std::optional<QString> email;
        std::optional<QString> phone;
        std::optional<QString> cell;
        std::optional<QString> notes;
        bool isPrimary = false;
    };

    explicit SupplierDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Supplier>> getSuppliers(std::optional<QString> search = std::nullopt) const;
    QCoro::Task<QList<Supplier>> getSuppliersFromPricing(std::optional<QString> search) const;
    QCoro::Task<Supplier> getSupplier(QString id) const;
    QCoro::Task<Supplier> createSupplier(CreateSupplierRequest request,
                                         std::optional<QString> materialId) const;
    QCoro::Task<Supplier> updateSupplier(QString id, UpdateSupplierRequest request) const;
    QCoro::Task<void> deleteSupplier(QString id) const;
    QCoro::Task<QList<Contact>> getSupplierContacts(QString supplierId) const;
    // Without a contact id a new contact is posted; with one it is replaced.
    QCoro::Task<Contact> saveSupplierContact(QString supplierId, std::optional<QString> contactId,
                                             ContactFields fields) const;
    QCoro::Task<void> deleteSupplierContact(QString contactId, QString supplierId) const;
};

const state::Provider<std::shared_ptr<SupplierDataSource>>& supplierDataSourceProvider();

}  // namespace hm
