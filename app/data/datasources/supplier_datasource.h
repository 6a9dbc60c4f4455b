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

// The supplier screens' road to SupplierDataSource; adds nothing.
class SupplierRepository {
public:
    explicit SupplierRepository(std::shared_ptr<SupplierDataSource> dataSource);

    QCoro::Task<QList<Supplier>> getSuppliers(std::optional<QString> search) const;
    QCoro::Task<Supplier> getSupplier(QString id) const;
    QCoro::Task<Supplier> createSupplier(CreateSupplierRequest request,
                                         std::optional<QString> materialId) const;
    QCoro::Task<Supplier> updateSupplier(QString id, UpdateSupplierRequest request) const;
    QCoro::Task<void> deleteSupplier(QString id) const;
    QCoro::Task<QList<Supplier>> getSuppliersFromPricing(std::optional<QString> search) const;

private:
    std::shared_ptr<SupplierDataSource> dataSource_;
};

// A job's bid packages: scopes of work sent to several suppliers for bids. Answers stay maps.
class BidPackagesDataSource : public BaseDataSource {
public:
    explicit BidPackagesDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Json>> list(QString projectId) const;
    QCoro::Task<Json> get(QString projectId, QString id) const;
    QCoro::Task<Json> create(QString projectId, Json data) const;
    // "invite", "award" (the caller puts the user's "confirmed_by_user" in the body) or "void".
    QCoro::Task<Json> action(QString projectId, QString id, QString action, Json body) const;
    QCoro::Task<Json> upload(QString projectId, QString id, QByteArray bytes, QString name) const;
    QCoro::Task<Json> removeFile(QString projectId, QString id, QString fileId) const;

private:
    static QString base(const QString& projectId, const QString& id = {});
};

const state::Provider<std::shared_ptr<SupplierDataSource>>& supplierDataSourceProvider();
const state::Provider<std::shared_ptr<SupplierRepository>>& supplierRepositoryProvider();
const state::Provider<std::shared_ptr<BidPackagesDataSource>>& bidPackagesDataSourceProvider();

}  // namespace hm
