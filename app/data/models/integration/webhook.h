#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// An outgoing webhook: the backend posts the company's events to `url`.
struct Webhook {
    QString id;
    QString name;
    QString url;
    QStringList events;                         // event keys
    QString status = QStringLiteral("active");  // "active", "failing" or another backend word
    qint64 consecutiveFailures = 0;             // failed deliveries since the last success
    std::optional<DateTime> lastSuccessAt;
    std::optional<DateTime> lastFailureAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static Webhook fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Webhook&) const = default;
};

// An event a webhook can subscribe to.
struct WebhookEvent {
    QString event;
    QString description;

    static WebhookEvent fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WebhookEvent&) const = default;
};

// The answer to creating a webhook. `secret` is the signing secret, shown to the user once; it is never
// logged or kept anywhere else.
struct WebhookCreateResult {
    QString id;
    QString name;
    QString url;
    QStringList events;
    QString status = QStringLiteral("active");
    std::optional<QString> secret;

    static WebhookCreateResult fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WebhookCreateResult&) const = default;
};

// One delivery of an event; `status` "succeeded" marks a success, anything else a failure.
struct WebhookDelivery {
    QString id;
    QString event;
    QString status;
    qint64 attempts = 0;
    std::optional<qint64> responseStatus;  // the HTTP status the receiving server answered
    std::optional<QString> error;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> deliveredAt;

    static WebhookDelivery fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WebhookDelivery&) const = default;
};

}  // namespace hm
