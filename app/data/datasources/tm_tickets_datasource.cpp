#include "data/datasources/tm_tickets_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"

namespace hm {
namespace {

QString base(const QString& projectId, const QString& id = {}) {
    QString path =
        QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + QStringLiteral("/tm-tickets");
    if (!id.isEmpty()) path += QLatin1Char('/') + BaseDataSource::segment(id);
    return path;
}

}  // namespace

TmTicketsDataSource::TmTicketsDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<Json>> TmTicketsDataSource::list(QString projectId) const {
    auto call = get(base(projectId));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> TmTicketsDataSource::open(QString projectId, QString clientToken) const {
    auto call = post(base(projectId), BodyBuilder().set("client_token", clientToken).build());
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> TmTicketsDataSource::options(QString projectId) const {
    auto call = get(QStringLiteral("/projects/") + segment(projectId) + QStringLiteral("/tm-ticket-options"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> TmTicketsDataSource::show(QString projectId, QString id) const {
    auto call = get(base(projectId, id));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> TmTicketsDataSource::addLine(QString projectId, QString id, Json line) const {
    auto call = post(base(projectId, id) + QStringLiteral("/lines"), std::move(line));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> TmTicketsDataSource::update(QString projectId, QString id, QString description) const {
    auto call = patch(base(projectId, id), BodyBuilder().set("description", description).build());
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> TmTicketsDataSource::sign(QString projectId, QString id, QString signerName,
                                            QByteArray signature, QString signerRole) const {
    MultipartBody form;
    form.addField(QStringLiteral("signer_name"), signerName);
    form.addField(QStringLiteral("signer_role"), signerRole);
    form.addBytes(QStringLiteral("signature"), QStringLiteral("signature.png"), signature);
    auto call = postForm(base(projectId, id) + QStringLiteral("/sign"), std::move(form));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> TmTicketsDataSource::convert(QString projectId, QString id, QString destination,
                                               bool confirmed) const {
    Json body = BodyBuilder().set("destination", destination).set("confirmed", confirmed);
    auto call = post(base(projectId, id) + QStringLiteral("/convert"), std::move(body));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<TmTicketsDataSource>>& tmTicketsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<TmTicketsDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<TmTicketsDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
