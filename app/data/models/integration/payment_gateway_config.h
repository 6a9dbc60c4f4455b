#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// One card gateway of the company ("stripe", "paypal", "square", "quickbooks", "helcim", "finix",
// "fluidpay"). Credentials themselves never come here; `credentialHints` only tells what is stored.
struct PaymentGatewayConfig {
    std::optional<QString> id;
    QString gateway;
    std::optional<QString> displayName;
    QStringList supportedMethods;  // method keys, words joined by "_"
    bool supportsSavedMethods = false;
    bool achOptIn = false;
    bool supportsSurcharge = false;
    bool isConfigured = false;
    bool isActive = false;
    bool isDefault = false;
    bool supportsRefund = true;
    QString environment = QStringLiteral("production");  // or "sandbox"
    std::optional<DateTime> connectedAt;
    std::optional<DateTime> lastUsedAt;
    std::optional<QString> configId;
    bool hasCredentials = false;
    bool isProperlyConfigured = false;
    std::optional<JsonValue> settings;  // anything but an object reads as absent
    JsonValue credentialHints;          // always an object; anything else reads as an empty one

    static PaymentGatewayConfig fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PaymentGatewayConfig&) const = default;

    // The display name when it is not empty, else the gateway's known name, else its key.
    QString label() const;
    // "Card, Bank account"; an empty key is left out.
    QString methodsSummary() const;
};

}  // namespace hm
