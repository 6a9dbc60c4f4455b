#include "data/datasources/pool_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"

namespace hm {
namespace {

QString poolPath(const QString& id, const QString& tail = {}) {
    return QStringLiteral("/pools/") + BaseDataSource::segment(id) + tail;
}

QString visitPath(const QString& id, const QString& tail = {}) {
    return QStringLiteral("/pool-visits/") + BaseDataSource::segment(id) + tail;
}

}  // namespace

PoolDataSource::PoolDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

QCoro::Task<std::vector<Pool>> PoolDataSource::list() const {
    auto call = BaseDataSource::get(QStringLiteral("/pools"));
    return answers::wrappedRowsOf<Pool>(std::move(call));
}

QCoro::Task<std::vector<Pool>> PoolDataSource::route(QString date, std::optional<qint64> techId) const {
    QueryBuilder query;
    query.add(QStringLiteral("date"), date).opt(QStringLiteral("tech_id"), techId);
    auto call = BaseDataSource::get(QStringLiteral("/pools/route"), query);
    return answers::wrappedRowsOf<Pool>(std::move(call));
}

QCoro::Task<Pool> PoolDataSource::get(QString id) const {
    auto call = BaseDataSource::get(poolPath(id));
    return answers::wrappedOf<Pool>(std::move(call));
}

QCoro::Task<Pool> PoolDataSource::create(Json body) const {
    auto call = post(QStringLiteral("/pools"), std::move(body));
    return answers::wrappedOf<Pool>(std::move(call));
}

QCoro::Task<Pool> PoolDataSource::update(QString id, Json body) const {
    auto call = put(poolPath(id), std::move(body));
    return answers::wrappedOf<Pool>(std::move(call));
}

QCoro::Task<PoolVisit> PoolDataSource::start(QString poolId, QString date) const {
    auto call = post(poolPath(poolId, QStringLiteral("/visits")), BodyBuilder().set("date", date).build());
    return answers::wrappedOf<PoolVisit>(std::move(call));
}

QCoro::Task<PoolVisit> PoolDataSource::save(QString visitId, Json body) const {
    auto call = put(visitPath(visitId), std::move(body));
    return answers::wrappedOf<PoolVisit>(std::move(call));
}

QCoro::Task<PoolVisit> PoolDataSource::complete(QString visitId) const {
    auto call = post(visitPath(visitId, QStringLiteral("/complete")));
    return answers::wrappedOf<PoolVisit>(std::move(call));
}

QCoro::Task<void> PoolDataSource::reorder(int weekday, std::optional<qint64> techId,
                                          QStringList poolIds) const {
    Json body = BodyBuilder().set("weekday", weekday).always("tech_id", techId).set("pool_ids", poolIds);
    auto call = put(QStringLiteral("/pools-route"), std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<Json> PoolDataSource::buildTemplate() const {
    auto call = post(QStringLiteral("/pools-build-template"));
    return answers::dataMapOrEmptyOf(std::move(call));
}

QCoro::Task<QList<Json>> PoolDataSource::billMonth(QString month) const {
    auto call = post(QStringLiteral("/pools-billing"), BodyBuilder().set("month", month).build());
    return answers::dataRowsOf(std::move(call));
}

const state::Provider<std::shared_ptr<PoolDataSource>>& poolDataSourceProvider() {
    static const state::Provider<std::shared_ptr<PoolDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<PoolDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
