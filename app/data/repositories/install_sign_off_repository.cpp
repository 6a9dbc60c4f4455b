#include "data/repositories/install_sign_off_repository.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/network/transport_error.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/response_envelope.h"

namespace hm {

namespace {

QString signOffPath(const QString& id) {
    return QStringLiteral("/install-sign-offs/") + ApiConstants::segment(id);
}

}  // namespace

QCoro::Task<InstallSignOff> InstallSignOffRepository::create(QString scheduledActivityId) const {
    const QString path = QStringLiteral("/install-sign-offs");
    const RequestBody body(BodyBuilder().set("scheduled_activity_id", scheduledActivityId).build());
    const HttpResponse response = co_await client_->post(path, body);
    co_return InstallSignOff::fromJson(ResponseEnvelope::data(response.data));
}

QCoro::Task<std::optional<InstallSignOff>> InstallSignOffRepository::getForActivity(
    QString activityId) const {
    const QString path = QStringLiteral("/activities/") + ApiConstants::segment(activityId) +
                         QStringLiteral("/install-sign-off");
    std::optional<HttpResponse> response;
    try {
        response = co_await client_->get(path);
    } catch (const TransportError& error) {
        if (error.httpStatus() != 404) throw;
    }
    if (!response || !ResponseEnvelope::has(ResponseEnvelope::body(response->data), "data"))
        co_return std::nullopt;
    co_return InstallSignOff::fromJson(ResponseEnvelope::data(response->data));
}

QCoro::Task<InstallSignOff> InstallSignOffRepository::sign(QString id, InstallSignature s) const {
    BodyBuilder json;
    json.set("acceptance_type", s.acceptanceType)
        .set("name", s.name)
        .set("signature", s.signature)
        .set("satisfaction_confirmed", s.satisfactionConfirmed)
        .nonEmpty("rejection_reason", s.rejectionReason);
    const QString path = signOffPath(id) + QStringLiteral("/sign");
    const RequestBody body(json.build());
    const HttpResponse response = co_await client_->post(path, body);
    co_return InstallSignOff::fromJson(ResponseEnvelope::data(response.data));
}

QCoro::Task<FirstPage<InstallSignOff>> InstallSignOffRepository::listByProject(QString projectId) const {
    const QString path = QStringLiteral("/install-sign-offs");
    const QueryParameters query =
        QueryBuilder().add(QStringLiteral("project_id"), projectId).add(QStringLiteral("per_page"), 50);
    const HttpResponse response = co_await client_->get(path, query);
    co_return BaseDataSource::parseFirstPage<InstallSignOff>(response, &InstallSignOff::fromJson);
}

const state::Provider<std::shared_ptr<InstallSignOffRepository>>& installSignOffRepositoryProvider() {
    static const state::Provider<std::shared_ptr<InstallSignOffRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<InstallSignOffRepository>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("installSignOffRepositoryProvider")});
    return provider;
}

const ActivityInstallSignOffFamily& activityInstallSignOffProvider() {
    static const ActivityInstallSignOffFamily family(
        [](state::Ref& ref, const QString& activityId) -> QCoro::Task<std::optional<InstallSignOff>> {
            const std::shared_ptr<InstallSignOffRepository> repository =
                ref.watch(installSignOffRepositoryProvider());
            // Held here so a rebuilt provider cannot drop the repository while the request runs.
            std::optional<InstallSignOff> signOff = co_await repository->getForActivity(activityId);
            co_return signOff;
        },
        {QStringLiteral("activityInstallSignOffProvider"), true});
    return family;
}

const ProjectInstallSignOffsFamily& projectInstallSignOffsProvider() {
    static const ProjectInstallSignOffsFamily family(
        [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<InstallSignOff>> {
            const std::shared_ptr<InstallSignOffRepository> repository =
                ref.watch(installSignOffRepositoryProvider());
            FirstPage<InstallSignOff> page = co_await repository->listByProject(projectId);
            co_return page.items;
        },
        {QStringLiteral("projectInstallSignOffsProvider"), false});
    return family;
}

}  // namespace hm
