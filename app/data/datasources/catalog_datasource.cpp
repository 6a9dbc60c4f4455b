#include "data/datasources/catalog_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"

namespace hm {
namespace {

// The answer's "data" as a list of copied maps (missing or null: empty), each wrapped as T.
template <class T>
QCoro::Task<std::vector<T>> wrappedList(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    std::vector<T> out;
    for (Json& row : answers::dataRows(response)) out.emplace_back(std::move(row));
    co_return out;
}

// The answer's "data" object (required), wrapped as T.
template <class T>
QCoro::Task<T> wrappedObject(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return T(answers::dataMap(response));
}

QString takeoffPath(const QString& id, const QString& tail = {}) {
    return QStringLiteral("/catalog/takeoffs/") + BaseDataSource::segment(id) + tail;
}

}  // namespace

CatalogDataSource::CatalogDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

QCoro::Task<std::vector<CatalogItem>> CatalogDataSource::items(QString q, bool includeInactive) const {
    QueryBuilder query;
    if (!q.isEmpty()) query.add(QStringLiteral("q"), q);
    if (includeInactive) query.add(QStringLiteral("include_inactive"), 1);
    auto call = get(QStringLiteral("/catalog/items"), query);
    return wrappedList<CatalogItem>(std::move(call));
}

QCoro::Task<CatalogItem> CatalogDataSource::updateItem(QString id, Json data) const {
    auto call = put(QStringLiteral("/catalog/items/") + segment(id), std::move(data));
    return wrappedObject<CatalogItem>(std::move(call));
}

QCoro::Task<QByteArray> CatalogDataSource::exportCsv() const {
    return getBytes(QStringLiteral("/catalog/items/export"));
}

QCoro::Task<Json> CatalogDataSource::importCsv(QByteArray bytes, QString name) const {
    MultipartBody form;
    form.addBytes(QStringLiteral("file"), name, bytes);
    auto call = postForm(QStringLiteral("/catalog/items/import"), std::move(form));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QList<Json>> CatalogDataSource::trades() const {
    auto call = get(QStringLiteral("/catalog/trades"));
    return answers::dataRowsOf(std::move(call));
}

QCoro::Task<Json> CatalogDataSource::importStarter(QStringList trades) const {
    auto call = post(QStringLiteral("/catalog/import-starter"), BodyBuilder().set("trades", trades).build());
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<std::vector<CatalogAssembly>> CatalogDataSource::assemblies() const {
    auto call = get(QStringLiteral("/catalog/assemblies"));
    return wrappedList<CatalogAssembly>(std::move(call));
}

QCoro::Task<Json> CatalogDataSource::calculate(QString id, Json inputs, QString locale) const {
    Json body = BodyBuilder().set("inputs", inputs).set("locale", locale);
    auto call = post(QStringLiteral("/catalog/assemblies/") + segment(id) + QStringLiteral("/calculate"),
                     std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<std::vector<Takeoff>> CatalogDataSource::takeoffs() const {
    auto call = get(QStringLiteral("/catalog/takeoffs"));
    return wrappedList<Takeoff>(std::move(call));
}

QCoro::Task<Takeoff> CatalogDataSource::takeoff(QString id) const {
    auto call = get(takeoffPath(id));
    return wrappedObject<Takeoff>(std::move(call));
}

QCoro::Task<Takeoff> CatalogDataSource::createTakeoff(Json data) const {
    auto call = post(QStringLiteral("/catalog/takeoffs"), std::move(data));
    return wrappedObject<Takeoff>(std::move(call));
}

QCoro::Task<Takeoff> CatalogDataSource::saveTakeoff(QString id, std::vector<TakeoffArea> areas) const {
    Json list = Json::array();
    for (const TakeoffArea& area : areas) list.push_back(area.toJson());
    Json body = {{"areas", std::move(list)}};
    auto call = put(takeoffPath(id), std::move(body));
    return wrappedObject<Takeoff>(std::move(call));
}

QCoro::Task<Json> CatalogDataSource::estimate(QString id) const {
    auto call = post(takeoffPath(id, QStringLiteral("/estimate")));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<CatalogDataSource>>& catalogDataSourceProvider() {
    static const state::Provider<std::shared_ptr<CatalogDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<CatalogDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
