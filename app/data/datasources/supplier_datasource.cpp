#include "data/datasources/supplier_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/record_tasks.h"

namespace hm {
SupplierDataSource::SupplierDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<Supplier>> SupplierDataSource::getSuppliers(std::optional<QString> search) const {
    auto call =
        get(QStringLiteral("/suppliers"), QueryBuilder().nonEmpty(QStringLiteral("filter[name]"), search));
    return answers::listOf<Supplier>(std::move(call));
}

QCoro::Task<QList<Supplier>> SupplierDataSource::getSuppliersFromPricing(
    std::optional<QString> search) const {
    auto call = get(QStringLiteral("/suppliers/from-pricing"),
                    QueryBuilder().nonEmpty(QStringLiteral("search"), search));
    return answers::listOf<Supplier>(std::move(call));
}

QCoro::Task<Supplier> SupplierDataSource::getSupplier(QString id) const {
    auto call = get(ApiConstants::supplierById(id));
    return answers::objectOf<Supplier>(std::move(call), "supplier");
}

QCoro::Task<Supplier> SupplierDataSource::createSupplier(CreateSupplierRequest request,
                                                         std::optional<QString> materialId) const {
    Json body = request.toJson();
    if (materialId) body["material_id"] = materialId->toStdString();
    auto call = post(QStringLiteral("/suppliers"), std::move(body));
    return answers::objectOf<Supplier>(std::move(call), "supplier");
}

QCoro::Task<Supplier> SupplierDataSource::updateSupplier(QString id, UpdateSupplierRequest request) const {
    auto call = put(ApiConstants::supplierById(id), request.toJson());
    return answers::objectOf<Supplier>(std::move(call), "supplier");
}

QCoro::Task<void> SupplierDataSource::deleteSupplier(QString id) const {
    auto call = del(ApiConstants::supplierById(id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<QList<Contact>> SupplierDataSource::getSupplierContacts(QString supplierId) const {
    auto call = get(ApiConstants::supplierContacts(supplierId));
    const HttpResponse response = co_await std::move(call);
    const Json payload = ResponseEnvelope::dataOrBody(response.data);
    co_return convertAll<Contact>(ResponseEnvelope::list(ResponseEnvelope::find(payload, "contacts")));
}

QCoro::Task<Contact> SupplierDataSource::saveSupplierContact(QString supplierId,
                                                             std::optional<QString> contactId,
                                                             ContactFields f) const {
    Json body = BodyBuilder()
                    .set("first_name", f.firstName)
                    .always("last_name", f.lastName)
                    .always("title", f.title)
                    .always("email", f.email)
                    .always("phone", f.phone)
                    .always("cell", f.cell)
                    .set("is_primary", f.isPrimary)
                    .always("notes", f.notes);
    auto call = contactId ? put(ApiConstants::supplierContactById(supplierId, *contactId), std::move(body))
                          : post(ApiConstants::supplierContacts(supplierId), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return Contact::fromJson(ResponseEnvelope::dataOrBody(response.data));
}

QCoro::Task<void> SupplierDataSource::deleteSupplierContact(QString contactId, QString supplierId) const {
    auto call = del(ApiConstants::supplierContactById(supplierId, contactId));
    return answers::nothingOf(std::move(call));
}

const state::Provider<std::shared_ptr<SupplierDataSource>>& supplierDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SupplierDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<SupplierDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
