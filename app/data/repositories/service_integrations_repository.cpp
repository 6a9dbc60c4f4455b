#include "data/repositories/service_integrations_repository.h"

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/direct_request.h"
#include "data/repositories/quickbooks_desktop_repository.h"
#include "data/repositories/repository_value.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

bool exactlyTrue(const JsonReader& r, std::string_view key) {
    const Json* value = r.find(key);
    return value && value->is_boolean() && value->get<bool>();
}

template <class T>
std::vector<T> recordsUnder(const JsonReader& r, std::string_view key) {
    std::vector<T> out;
    for (const Json& item : Env::list(r.find(key))) out.push_back(T::fromJson(item));
    return out;
}

// The answer's "data" object, or the whole body when "data" is missing.
QCoro::Task<Json> dataOf(std::shared_ptr<HttpClient> client, QByteArray method, QString path, Json body = {},
                         QueryParameters query = {}) {
    RequestBody request = body.is_null() ? RequestBody() : RequestBody(std::move(body));
    const HttpResponse response =
        co_await sendDirect(client, std::move(method), std::move(path), std::move(request), std::move(query));
    co_return Env::dataOrBody(response.data);
}

}  // namespace

MarketplaceProvider MarketplaceProvider::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("provider"), r.text("name"), exactlyTrue(r, "connected"), r.optText("email_address"),
            r.optText("webhook_url")};
}

MarketplaceDelivery MarketplaceDelivery::fromJson(const Json& json) {
    const JsonReader r(json);
    MarketplaceDelivery delivery;
    delivery.id = r.textOr("id", QString());
    delivery.canReply = exactlyTrue(r, "can_reply");
    delivery.provider = r.textOr("provider", QStringLiteral("other"));
    delivery.status = r.textOr("status", QStringLiteral("lead"));
    delivery.subject = r.optText("subject");
    delivery.projectId = r.optText("project_id");
    delivery.confirmationUrl = r.optText("confirmation_url");
    delivery.createdAt = QbdStatus::date(r.find("created_at"));
    return delivery;
}

MarketplaceLeadsState MarketplaceLeadsState::fromJson(const Json& json) {
    const JsonReader r(json);
    return {recordsUnder<MarketplaceProvider>(r, "providers"),
            recordsUnder<MarketplaceDelivery>(r, "recent")};
}

FleetState FleetState::fromJson(const Json& json) {
    const JsonReader r(json);
    return {exactlyTrue(r, "connected"), r.optText("provider"), r.optText("error"),
            recordsUnder<FleetVehicle>(r, "vehicles")};
}

ThumbtackAccount ThumbtackAccount::fromJson(const Json& json) {
    const JsonReader r(json);
    ThumbtackAccount account;
    account.configured = exactlyTrue(r, "configured");
    account.connected = exactlyTrue(r, "connected");
    account.accountEmail = r.optText("account_email");
    for (const Json& business : Env::list(r.find("businesses"))) {
        const QString name = JsonReader(business).textOr("name", QString());
        if (!name.isEmpty()) account.businesses.append(name);
    }
    account.lastError = r.optText("last_error");
    return account;
}

std::optional<QString> RoofMeasurement::pitch() const {
    return JsonReader(*measurement).optText("predominant_pitch");
}

bool RoofMeasurement::readByAi() const {
    const Json* readBy = Env::find(*measurement, "read_by");
    return readBy && readBy->is_string() && readBy->get<std::string>() == "ai";
}

QString RoofMeasurement::source() const {
    return JsonReader(*measurement).textOr("source", QStringLiteral("other"));
}

QCoro::Task<MarketplaceLeadsState> ServiceIntegrationsRepository::marketplaceLeads() const {
    const Json data =
        co_await dataOf(client_, "GET", QStringLiteral("/service-integrations/marketplace-leads"));
    co_return MarketplaceLeadsState::fromJson(data);
}

QCoro::Task<MarketplaceLeadsState> ServiceIntegrationsRepository::connect(QString marketplace) const {
    const Json data = co_await dataOf(
        client_, "POST",
        QStringLiteral("/service-integrations/marketplace-leads/") + ApiConstants::segment(marketplace));
    co_return MarketplaceLeadsState::fromJson(data);
}

QCoro::Task<FleetState> ServiceIntegrationsRepository::fleet(bool fresh) const {
    QueryBuilder query;
    if (fresh) query.add(QStringLiteral("fresh"), 1);
    const Json noBody;
    const Json data =
        co_await dataOf(client_, "GET", QStringLiteral("/service-integrations/fleet"), noBody, query);
    co_return FleetState::fromJson(data);
}

QCoro::Task<FleetState> ServiceIntegrationsRepository::connectFleet(Json settings) const {
    const Json data =
        co_await dataOf(client_, "PUT", QStringLiteral("/service-integrations/fleet"), std::move(settings));
    co_return FleetState::fromJson(data);
}

QCoro::Task<void> ServiceIntegrationsRepository::disconnectFleet() const {
    co_await sendDirect(client_, "DELETE", QStringLiteral("/service-integrations/fleet"));
}

QCoro::Task<ThumbtackAccount> ServiceIntegrationsRepository::thumbtack() const {
    const Json data = co_await dataOf(client_, "GET", QStringLiteral("/thumbtack/status"));
    co_return ThumbtackAccount::fromJson(data);
}

QCoro::Task<QString> ServiceIntegrationsRepository::thumbtackAuthUrl() const {
    const Json data = co_await dataOf(client_, "GET", QStringLiteral("/thumbtack/auth-url"));
    co_return answers::requiredText(data, "url");
}

QCoro::Task<void> ServiceIntegrationsRepository::disconnectThumbtack() const {
    co_await sendDirect(client_, "DELETE", QStringLiteral("/thumbtack/disconnect"));
}

QCoro::Task<void> ServiceIntegrationsRepository::replyOnThumbtack(QString deliveryId, QString text) const {
    co_await sendDirect(
        client_, "POST",
        QStringLiteral("/thumbtack/leads/") + ApiConstants::segment(deliveryId) + QStringLiteral("/messages"),
        BodyBuilder().set("text", text).build());
}

QCoro::Task<void> ServiceIntegrationsRepository::thumbtackJobStatus(QString deliveryId,
                                                                    QString status) const {
    co_await sendDirect(client_, "POST",
                        QStringLiteral("/thumbtack/leads/") + ApiConstants::segment(deliveryId) +
                            QStringLiteral("/job-status"),
                        BodyBuilder().set("status", status).build());
}

QCoro::Task<RoofMeasurement> ServiceIntegrationsRepository::importMeasurementReport(QString projectId,
                                                                                    QByteArray bytes,
                                                                                    QString fileName) const {
    MultipartBody form;
    form.addFile(
        {QStringLiteral("file"), fileName, MultipartBody::contentTypeForFileName(fileName), bytes, {}});
    const HttpResponse response =
        co_await sendDirect(client_, "POST",
                            QStringLiteral("/projects/") + ApiConstants::segment(projectId) +
                                QStringLiteral("/measurement-reports"),
                            std::move(form));
    const Json data = Env::dataOrBody(response.data);
    co_return RoofMeasurement{JsonValue(Env::map(Env::find(data, "measurement"), false))};
}

const state::Provider<std::shared_ptr<ServiceIntegrationsRepository>>&
serviceIntegrationsRepositoryProvider() {
    static const state::Provider<std::shared_ptr<ServiceIntegrationsRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<ServiceIntegrationsRepository>(watchDirectClient(ref));
        },
        {QStringLiteral("serviceIntegrationsRepositoryProvider")});
    return provider;
}

const state::FutureProvider<MarketplaceLeadsState>& marketplaceLeadsProvider() {
    static const state::FutureProvider<MarketplaceLeadsState> provider =
        repositoryValue(QStringLiteral("marketplaceLeadsProvider"), serviceIntegrationsRepositoryProvider(),
                        &ServiceIntegrationsRepository::marketplaceLeads);
    return provider;
}

const state::FutureProvider<FleetState>& fleetProvider() {
    static const state::FutureProvider<FleetState> provider(
        [](state::Ref& ref) -> QCoro::Task<FleetState> {
            const auto repository = ref.watch(serviceIntegrationsRepositoryProvider());
            co_return co_await repository->fleet();
        },
        state::ProviderOptions{QStringLiteral("fleetProvider"), true});
    return provider;
}

const state::FutureProvider<ThumbtackAccount>& thumbtackAccountProvider() {
    static const state::FutureProvider<ThumbtackAccount> provider =
        repositoryValue(QStringLiteral("thumbtackAccountProvider"), serviceIntegrationsRepositoryProvider(),
                        &ServiceIntegrationsRepository::thumbtack);
    return provider;
}

}  // namespace hm
