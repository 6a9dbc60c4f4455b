#include "data/datasources/bid_packages_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"

namespace hm {

BidPackagesDataSource::BidPackagesDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QString BidPackagesDataSource::base(const QString& projectId, const QString& id) {
    QString path = QStringLiteral("/projects/") + segment(projectId) + QStringLiteral("/bid-packages");
    if (!id.isEmpty()) path += QLatin1Char('/') + segment(id);
    return path;
}

QCoro::Task<QList<Json>> BidPackagesDataSource::list(QString projectId) const {
    auto call = BaseDataSource::get(base(projectId));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> BidPackagesDataSource::get(QString projectId, QString id) const {
    auto call = BaseDataSource::get(base(projectId, id));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> BidPackagesDataSource::create(QString projectId, Json data) const {
    auto call = post(base(projectId), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> BidPackagesDataSource::action(QString projectId, QString id, QString action,
                                                Json body) const {
    if (body.is_null()) body = Json::object();
    auto call = post(base(projectId, id) + QLatin1Char('/') + segment(action), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> BidPackagesDataSource::upload(QString projectId, QString id, QByteArray bytes,
                                                QString name) const {
    MultipartBody form;
    form.addBytes(QStringLiteral("file"), name, bytes);
    auto call = postForm(base(projectId, id) + QStringLiteral("/files"), std::move(form));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> BidPackagesDataSource::removeFile(QString projectId, QString id, QString fileId) const {
    auto call = del(base(projectId, id) + QStringLiteral("/files/") + segment(fileId));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<BidPackagesDataSource>>& bidPackagesDataSourceProvider() {
    static const state::Provider<std::shared_ptr<BidPackagesDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<BidPackagesDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
