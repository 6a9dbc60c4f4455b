#include "data/datasources/trash_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"

namespace hm {

using Env = ResponseEnvelope;

QCoro::Task<QMap<QString, qint64>> TrashDatasource::getSummary() const {
    const QString path = QStringLiteral("/trash/summary");
    const HttpResponse response = co_await get(path);
    const Json data = Env::map(Env::find(Env::body(response.data), "data"));
    QMap<QString, qint64> counts;
    for (const auto& [key, value] : data.items())
        counts.insert(QString::fromStdString(key), Env::count(data, key));
    co_return counts;
}

QCoro::Task<PaginatedTrash> TrashDatasource::getTrash(QString type, std::optional<QString> deletedBy,
                                                      int page, QString period, QString search,
                                                      QString sort) const {
    QueryBuilder query;
    query.add(QStringLiteral("page"), page).add(QStringLiteral("per_page"), 20);
    query.nonEmpty(QStringLiteral("q"), search);
    if (period != u"all") query.add(QStringLiteral("period"), period);
    query.nonEmpty(QStringLiteral("deleted_by"), deletedBy).add(QStringLiteral("sort"), sort);
    const QString path = ApiConstants::trashList(type);
    const HttpResponse response = co_await get(path, query);
    const Json data = Env::map(Env::find(Env::body(response.data), "data"));
    PaginatedTrash result;
    result.data = convertAll<TrashItem>(Env::list(Env::find(data, "data")));
    const PageMeta meta = Env::pageMeta(data, result.data.size());
    result.currentPage = meta.currentPage;
    result.lastPage = meta.lastPage;
    co_return result;
}

QCoro::Task<QList<TrashDeletedBy>> TrashDatasource::getDeleters(QString type) const {
    const QString path = ApiConstants::trashDeleters(type);
    const HttpResponse response = co_await get(path);
    co_return convertAll<TrashDeletedBy>(Env::rows(response.data));
}

QCoro::Task<void> TrashDatasource::restore(QString type, QString id) const {
    const QString path = ApiConstants::trashRestore(type, id);
    co_await post(path);
}

const state::Provider<std::shared_ptr<TrashDatasource>>& trashDatasourceProvider() {
    static const state::Provider<std::shared_ptr<TrashDatasource>> provider(
        [](state::Ref& ref) { return std::make_shared<TrashDatasource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("trashDatasourceProvider")});
    return provider;
}

}  // namespace hm
