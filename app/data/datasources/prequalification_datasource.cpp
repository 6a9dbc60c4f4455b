#include "data/datasources/prequalification_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"

namespace hm {
namespace {

QString prequalificationPath(const QString& supplierId) {
    return QStringLiteral("/suppliers/") + BaseDataSource::segment(supplierId) +
           QStringLiteral("/prequalification");
}

}  // namespace

PrequalificationDataSource::PrequalificationDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<Json> PrequalificationDataSource::supplier(QString supplierId) const {
    auto call = get(prequalificationPath(supplierId));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PrequalificationDataSource::send(QString supplierId, QString token) const {
    auto call = post(prequalificationPath(supplierId), BodyBuilder().set("client_token", token).build());
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PrequalificationDataSource::review(QString supplierId, QString id, Json body) const {
    auto call =
        post(prequalificationPath(supplierId) + QLatin1Char('/') + segment(id) + QStringLiteral("/review"),
             std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PrequalificationDataSource::saveForm(Json questions) const {
    auto call =
        put(QStringLiteral("/prequalification/form"), BodyBuilder().set("questions", questions).build());
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PrequalificationDataSource::resetForm() const {
    auto call = post(QStringLiteral("/prequalification/form/reset"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PrequalificationDataSource::saveSettings(std::optional<double> threshold) const {
    auto call = put(QStringLiteral("/prequalification/settings"),
                    BodyBuilder().always("block_above", threshold).build());
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<PrequalificationDataSource>>& prequalificationDataSourceProvider() {
    static const state::Provider<std::shared_ptr<PrequalificationDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<PrequalificationDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
