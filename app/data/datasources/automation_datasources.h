#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/integration/api_token.h"
#include "data/models/integration/webhook.h"

namespace hm {

// The company's webhooks: receivers, their events, signing secrets, test calls and deliveries. The
// signing secret is handed to the caller once and never kept here.
class WebhooksDataSource : public BaseDataSource {
public:
    explicit WebhooksDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<Webhook>> getWebhooks() const;
    QCoro::Task<QList<WebhookEvent>> getAvailableEvents() const;
    QCoro::Task<WebhookCreateResult> createWebhook(QString name, QString url, QStringList events) const;
    QCoro::Task<void> updateWebhook(QString id, QString name, QString url, QStringList events) const;
    QCoro::Task<void> deleteWebhook(QString id) const;
    // The new signing secret.
    QCoro::Task<QString> rotateSecret(QString id) const;
    QCoro::Task<void> sendTest(QString id) const;
    // The first page of the webhook's deliveries.
    QCoro::Task<QList<WebhookDelivery>> getDeliveries(QString webhookId) const;
    QCoro::Task<void> replay(QString deliveryId) const;
};

// The company's API tokens. The plain token of a new one is handed to the caller once and never kept.
class ApiTokenDataSource : public BaseDataSource {
public:
    explicit ApiTokenDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<ApiToken>> getTokens() const;
    QCoro::Task<QList<ApiTokenScope>> getScopes() const;
    QCoro::Task<ApiTokenCreateResult> createToken(QString name, std::optional<QStringList> permissions,
                                                  std::optional<int> expiresInDays) const;
    QCoro::Task<void> revokeToken(QString id) const;
    QCoro::Task<void> deleteToken(QString id) const;
};

const state::Provider<std::shared_ptr<WebhooksDataSource>>& webhooksDataSourceProvider();
const state::Provider<std::shared_ptr<ApiTokenDataSource>>& apiTokenDataSourceProvider();

}  // namespace hm
