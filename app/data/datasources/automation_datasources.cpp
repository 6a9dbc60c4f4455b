#include "data/datasources/automation_datasources.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;
using A = ApiConstants;

// The records of the required "data" list.
template <class T>
QList<T> dataRecords(const Json& level) {
    const Json* list = Env::find(Env::body(level), "data");
    if (!list || !list->is_array()) Env::typeFailure("data", "expected a list");
    return BaseDataSource::convertAll<T>(Env::list(list));
}

template <class T>
T dataRecord(const HttpResponse& response) {
    return T::fromJson(Env::data(Env::body(response.data)));
}

}  // namespace

QCoro::Task<QList<Webhook>> WebhooksDataSource::getWebhooks() const {
    const HttpResponse response = co_await get(QStringLiteral("/webhooks"));
    co_return dataRecords<Webhook>(response.data);
}

QCoro::Task<QList<WebhookEvent>> WebhooksDataSource::getAvailableEvents() const {
    const HttpResponse response = co_await get(QStringLiteral("/webhooks/events"));
    co_return dataRecords<WebhookEvent>(response.data);
}

QCoro::Task<WebhookCreateResult> WebhooksDataSource::createWebhook(QString name, QString url,
                                                                   QStringList events) const {
    const Json body = BodyBuilder().set("name", name).set("url", url).set("events", events);
    const HttpResponse response = co_await post(QStringLiteral("/webhooks"), body);
    co_return dataRecord<WebhookCreateResult>(response);
}

QCoro::Task<void> WebhooksDataSource::updateWebhook(QString id, QString name, QString url,
                                                    QStringList events) const {
    const Json body = BodyBuilder().set("name", name).set("url", url).set("events", events);
    co_await put(A::webhookById(id), body);
}

QCoro::Task<void> WebhooksDataSource::deleteWebhook(QString id) const {
    co_await del(A::webhookById(id));
}

QCoro::Task<QString> WebhooksDataSource::rotateSecret(QString id) const {
    const HttpResponse response = co_await post(A::webhookRotateSecret(id));
    const Json data = Env::data(Env::body(response.data));
    const Json* secret = Env::find(data, "secret");
    if (!secret || !secret->is_string()) Env::typeFailure("secret", "expected text");
    co_return QString::fromStdString(secret->get<std::string>());
}

QCoro::Task<void> WebhooksDataSource::sendTest(QString id) const {
    co_await post(A::webhookTest(id));
}

QCoro::Task<QList<WebhookDelivery>> WebhooksDataSource::getDeliveries(QString webhookId) const {
    const HttpResponse response = co_await get(A::webhookDeliveries(webhookId));
    co_return dataRecords<WebhookDelivery>(Env::data(Env::body(response.data)));
}

QCoro::Task<void> WebhooksDataSource::replay(QString deliveryId) const {
    co_await post(A::webhookReplay(deliveryId));
}

QCoro::Task<QList<ApiToken>> ApiTokenDataSource::getTokens() const {
    const HttpResponse response = co_await get(QStringLiteral("/api-tokens"));
    co_return dataRecords<ApiToken>(response.data);
}

QCoro::Task<QList<ApiTokenScope>> ApiTokenDataSource::getScopes() const {
    const HttpResponse response = co_await get(QStringLiteral("/api-tokens/scopes"));
    co_return dataRecords<ApiTokenScope>(response.data);
}

QCoro::Task<ApiTokenCreateResult> ApiTokenDataSource::createToken(QString name,
                                                                  std::optional<QStringList> permissions,
                                                                  std::optional<int> expiresInDays) const {
    const Json body =
        BodyBuilder().set("name", name).opt("permissions", permissions).opt("expires_in_days", expiresInDays);
    const HttpResponse response = co_await post(QStringLiteral("/api-tokens"), body);
    co_return dataRecord<ApiTokenCreateResult>(response);
}

QCoro::Task<void> ApiTokenDataSource::revokeToken(QString id) const {
    co_await post(A::apiTokenRevoke(id));
}

QCoro::Task<void> ApiTokenDataSource::deleteToken(QString id) const {
    co_await del(A::apiTokenById(id));
}

const state::Provider<std::shared_ptr<WebhooksDataSource>>& webhooksDataSourceProvider() {
    static const state::Provider<std::shared_ptr<WebhooksDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<WebhooksDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("webhooksDataSourceProvider")});
    return provider;
}

const state::Provider<std::shared_ptr<ApiTokenDataSource>>& apiTokenDataSourceProvider() {
    static const state::Provider<std::shared_ptr<ApiTokenDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<ApiTokenDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("apiTokenDataSourceProvider")});
    return provider;
}

}  // namespace hm
