#include "data/datasources/landscape_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"

namespace hm {
namespace {

QString at(const char* collection, const QString& id, const QString& tail = {}) {
    return QStringLiteral("/landscape/") + QLatin1String(collection) + QLatin1Char('/') +
           BaseDataSource::segment(id) + tail;
}

}  // namespace

LandscapeDataSource::LandscapeDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<std::vector<LsProperty>> LandscapeDataSource::list() const {
    auto call = BaseDataSource::get(QStringLiteral("/landscape/properties"));
    return answers::wrappedRowsOf<LsProperty>(std::move(call));
}

QCoro::Task<std::vector<LsProperty>> LandscapeDataSource::route(QString date,
                                                                std::optional<QString> crewId) const {
    QueryBuilder query;
    query.add(QStringLiteral("date"), date).opt(QStringLiteral("crew_id"), crewId);
    auto call = BaseDataSource::get(QStringLiteral("/landscape/route"), query);
    return answers::wrappedRowsOf<LsProperty>(std::move(call));
}

QCoro::Task<LsProperty> LandscapeDataSource::get(QString id) const {
    auto call = BaseDataSource::get(at("properties", id));
    return answers::wrappedOf<LsProperty>(std::move(call));
}

QCoro::Task<LsProperty> LandscapeDataSource::create(Json body) const {
    auto call = post(QStringLiteral("/landscape/properties"), std::move(body));
    return answers::wrappedOf<LsProperty>(std::move(call));
}

QCoro::Task<LsProperty> LandscapeDataSource::update(QString id, Json body) const {
    auto call = put(at("properties", id), std::move(body));
    return answers::wrappedOf<LsProperty>(std::move(call));
}

QCoro::Task<Json> LandscapeDataSource::addContract(QString propertyId, Json body) const {
    auto call = post(at("properties", propertyId, QStringLiteral("/contracts")), std::move(body));
    return answers::dataMapOrEmptyOf(std::move(call));
}

QCoro::Task<Json> LandscapeDataSource::updateContract(QString contractId, Json body) const {
    auto call = put(at("contracts", contractId), std::move(body));
    return answers::dataMapOrEmptyOf(std::move(call));
}

QCoro::Task<QList<Json>> LandscapeDataSource::renew(double percent) const {
    auto call =
        post(QStringLiteral("/landscape/contracts/renew"), BodyBuilder().set("percent", percent).build());
    return answers::dataRowsOf(std::move(call));
}

QCoro::Task<QList<Json>> LandscapeDataSource::bill() const {
    auto call = post(QStringLiteral("/landscape/billing"));
    return answers::dataRowsOf(std::move(call));
}

QCoro::Task<LsVisit> LandscapeDataSource::start(QString propertyId, QString date) const {
    auto call = post(at("properties", propertyId, QStringLiteral("/visits")),
                     BodyBuilder().set("date", date).build());
    return answers::wrappedOf<LsVisit>(std::move(call));
}

QCoro::Task<LsVisit> LandscapeDataSource::visit(QString id) const {
    auto call = BaseDataSource::get(at("visits", id));
    return answers::wrappedOf<LsVisit>(std::move(call));
}

QCoro::Task<LsVisit> LandscapeDataSource::save(QString id, Json body) const {
    auto call = put(at("visits", id), std::move(body));
    return answers::wrappedOf<LsVisit>(std::move(call));
}

QCoro::Task<LsVisit> LandscapeDataSource::complete(QString id) const {
    auto call = post(at("visits", id, QStringLiteral("/complete")));
    return answers::wrappedOf<LsVisit>(std::move(call));
}

QCoro::Task<std::optional<Json>> LandscapeDataSource::weather(QString visitId, QString time) const {
    auto call = BaseDataSource::get(at("visits", visitId, QStringLiteral("/weather")),
                                    QueryBuilder().add(QStringLiteral("at"), answers::withZone(time)));
    const HttpResponse response = co_await std::move(call);
    if (!ResponseEnvelope::has(answers::body(response), "data")) co_return std::nullopt;
    co_return answers::dataMapOrEmpty(response);
}

QCoro::Task<QList<Json>> LandscapeDataSource::chemicals(QString from, QString to) const {
    QueryBuilder query;
    query.add(QStringLiteral("from"), from).add(QStringLiteral("to"), to);
    auto call = BaseDataSource::get(QStringLiteral("/landscape/chemicals"), query);
    return answers::dataRowsOf(std::move(call));
}

QCoro::Task<void> LandscapeDataSource::reorder(int weekday, std::optional<QString> crewId,
                                               QStringList propertyIds) const {
    Json body =
        BodyBuilder().set("weekday", weekday).always("crew_id", crewId).set("property_ids", propertyIds);
    auto call = put(QStringLiteral("/landscape/route"), std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<void> LandscapeDataSource::optimize(int weekday, std::optional<QString> crewId) const {
    Json body = BodyBuilder().set("weekday", weekday).always("crew_id", crewId);
    auto call = post(QStringLiteral("/landscape/route/optimize"), std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<Json> LandscapeDataSource::rainDay(QString date, std::optional<QString> crewId) const {
    Json body = BodyBuilder().set("date", date).always("crew_id", crewId);
    auto call = post(QStringLiteral("/landscape/rain-day"), std::move(body));
    return answers::dataMapOrEmptyOf(std::move(call));
}

QCoro::Task<QList<Json>> LandscapeDataSource::snowEvents() const {
    auto call = BaseDataSource::get(QStringLiteral("/landscape/snow-events"));
    return answers::dataRowsOf(std::move(call));
}

QCoro::Task<Json> LandscapeDataSource::openSnow(QString date, double inches,
                                                std::optional<QString> name) const {
    Json body = BodyBuilder().set("date", date).set("inches", inches).opt("name", name);
    auto call = post(QStringLiteral("/landscape/snow-events"), std::move(body));
    return answers::dataMapOrEmptyOf(std::move(call));
}

QCoro::Task<QList<Json>> LandscapeDataSource::closeSnow(QString id) const {
    auto call = post(at("snow-events", id, QStringLiteral("/close")));
    return answers::dataRowsOf(std::move(call));
}

const state::Provider<std::shared_ptr<LandscapeDataSource>>& landscapeDataSourceProvider() {
    static const state::Provider<std::shared_ptr<LandscapeDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<LandscapeDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
