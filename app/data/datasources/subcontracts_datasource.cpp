#include "data/datasources/subcontracts_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"

namespace hm {
namespace {

QString subcontractsPath(const QString& projectId) {
    return QStringLiteral("/projects/") + BaseDataSource::segment(projectId) +
           QStringLiteral("/subcontracts");
}

}  // namespace

SubcontractsDataSource::SubcontractsDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<Json>> SubcontractsDataSource::list(QString projectId) const {
    auto call = BaseDataSource::get(subcontractsPath(projectId));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> SubcontractsDataSource::get(QString projectId, QString id) const {
    auto call = BaseDataSource::get(subcontractsPath(projectId) + QLatin1Char('/') + segment(id));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SubcontractsDataSource::save(QString projectId, std::optional<QString> id,
                                               Json body) const {
    auto call = id ? patch(subcontractsPath(projectId) + QLatin1Char('/') + segment(*id), std::move(body))
                   : post(subcontractsPath(projectId), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SubcontractsDataSource::action(QString projectId, QString id, QString action,
                                                 Json body) const {
    if (body.is_null()) body = Json::object();
    auto call = post(subcontractsPath(projectId) + QLatin1Char('/') + segment(id) + QLatin1Char('/') + action,
                     std::move(body));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<SubcontractsDataSource>>& subcontractsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SubcontractsDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<SubcontractsDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
