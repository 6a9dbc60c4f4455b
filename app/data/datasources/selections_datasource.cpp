#include "data/datasources/selections_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"

namespace hm {
namespace {

QString selectionsPath(const QString& projectId, const QString& id = {}) {
    QString path =
        QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + QStringLiteral("/selections");
    if (!id.isEmpty()) path += QLatin1Char('/') + BaseDataSource::segment(id);
    return path;
}

}  // namespace

SelectionsDataSource::SelectionsDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<Json>> SelectionsDataSource::list(QString projectId) const {
    auto call = get(selectionsPath(projectId));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> SelectionsDataSource::show(QString projectId, QString id) const {
    auto call = get(selectionsPath(projectId, id));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SelectionsDataSource::create(QString projectId, Json body) const {
    auto call = post(selectionsPath(projectId), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SelectionsDataSource::update(QString projectId, QString id, Json body) const {
    auto call = patch(selectionsPath(projectId, id), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SelectionsDataSource::send(QString projectId, QString id) const {
    auto call = post(selectionsPath(projectId, id) + QStringLiteral("/send"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SelectionsDataSource::addOption(QString projectId, QString id,
                                                  QList<QPair<QString, QString>> fields,
                                                  std::optional<QByteArray> photo,
                                                  std::optional<QString> photoName) const {
    MultipartBody form;
    for (const auto& [name, value] : fields) form.addField(name, value);
    if (photo)
        form.addBytes(QStringLiteral("photo"), photoName.value_or(QStringLiteral("option.jpg")), *photo);
    auto call = postForm(selectionsPath(projectId, id) + QStringLiteral("/options"), std::move(form));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SelectionsDataSource::deleteOption(QString projectId, QString id, QString option) const {
    auto call = del(selectionsPath(projectId, id) + QStringLiteral("/options/") + segment(option));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<SelectionsDataSource>>& selectionsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SelectionsDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<SelectionsDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
