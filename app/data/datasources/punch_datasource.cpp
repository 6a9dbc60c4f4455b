#include "data/datasources/punch_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"

namespace hm {
namespace {

QString base(const QString& projectId, const QString& id = {}) {
    QString path =
        QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + QStringLiteral("/punch-items");
    if (!id.isEmpty()) path += QLatin1Char('/') + BaseDataSource::segment(id);
    return path;
}

}  // namespace

PunchDataSource::PunchDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<PunchItem>> PunchDataSource::list(QString projectId) const {
    auto call = get(base(projectId));
    const HttpResponse response = co_await std::move(call);
    co_return convertAll<PunchItem>(answers::dataItems(response));
}

QCoro::Task<void> PunchDataSource::create(QString projectId, PunchDraft draft, bool v2) const {
    const Json full = draft.toJson(v2);
    Json body = Json::object();
    for (auto it = full.begin(); it != full.end(); ++it)
        if (!it->is_null()) body[it.key()] = *it;
    auto call = post(base(projectId), std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<void> PunchDataSource::putItem(const QString& projectId, const QString& id, Json body) const {
    auto call = put(base(projectId, id), std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<void> PunchDataSource::edit(QString projectId, QString id, PunchDraft draft) const {
    return putItem(projectId, id, draft.toJson());
}

QCoro::Task<void> PunchDataSource::close(QString projectId, QString id, std::optional<QString> fixNote,
                                         std::optional<QString> fixPhotoUrl) const {
    Json body =
        BodyBuilder().set("status", "done").opt("fix_photo_url", fixPhotoUrl).opt("fix_note", fixNote);
    return putItem(projectId, id, std::move(body));
}

QCoro::Task<void> PunchDataSource::verify(QString projectId, QString id) const {
    return putItem(projectId, id, Json{{"status", "verified"}});
}

QCoro::Task<void> PunchDataSource::reopen(QString projectId, QString id) const {
    return putItem(projectId, id, Json{{"status", "open"}});
}

QCoro::Task<void> PunchDataSource::remove(QString projectId, QString id) const {
    auto call = del(base(projectId, id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<QByteArray> PunchDataSource::pdf(QString projectId, QString lang) const {
    const QString path = base(projectId) + QStringLiteral("/pdf");
    return getBytes(path, QueryBuilder().add(QStringLiteral("lang"), lang));
}

QCoro::Task<QString> PunchDataSource::subLink(QString projectId, QString supplierId) const {
    const QString path = QStringLiteral("/projects/") + segment(projectId) + QStringLiteral("/punch-links");
    auto call = post(path, BodyBuilder().set("supplier_id", supplierId).build());
    const HttpResponse response = co_await std::move(call);
    co_return answers::requiredText(answers::dataMap(response), "url");
}

const state::Provider<std::shared_ptr<PunchDataSource>>& punchDataSourceProvider() {
    static const state::Provider<std::shared_ptr<PunchDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<PunchDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
