#include "data/datasources/closeout_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"

namespace hm {
namespace {

QString base(const QString& projectId, const QString& id = {}) {
    QString path =
        QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + QStringLiteral("/closeouts");
    if (!id.isEmpty()) path += QLatin1Char('/') + BaseDataSource::segment(id);
    return path;
}

}  // namespace

CloseoutDataSource::CloseoutDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<Json>> CloseoutDataSource::list(QString projectId) const {
    auto call = get(base(projectId));
    const HttpResponse response = co_await std::move(call);
    const Json* data = ResponseEnvelope::find(ResponseEnvelope::body(response.data), "data");
    if (data && data->is_object()) co_return ResponseEnvelope::list(ResponseEnvelope::find(*data, "items"));
    co_return ResponseEnvelope::list(data);
}

QCoro::Task<Json> CloseoutDataSource::create(QString projectId, QString token, QString from, QString lang,
                                             QString to) const {
    BodyBuilder body;
    body.set("client_token", token).set("share_with_client", false).set("lang", lang);
    body.nonEmpty("from", from).nonEmpty("to", to);
    auto call = post(base(projectId), body.build());
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> CloseoutDataSource::share(QString projectId, QString id, bool share) const {
    auto call =
        post(base(projectId, id) + QStringLiteral("/share"), BodyBuilder().set("share", share).build());
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QByteArray> CloseoutDataSource::download(QString projectId, QString id) const {
    return getBytes(base(projectId, id) + QStringLiteral("/download"));
}

const state::Provider<std::shared_ptr<CloseoutDataSource>>& closeoutDataSourceProvider() {
    static const state::Provider<std::shared_ptr<CloseoutDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<CloseoutDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
