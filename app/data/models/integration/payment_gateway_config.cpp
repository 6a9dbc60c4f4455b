#include "data/models/integration/payment_gateway_config.h"

#include <array>
#include <utility>

#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

PaymentGatewayConfig PaymentGatewayConfig::fromJson(const Json& json) {
    const JsonReader r(json);
    PaymentGatewayConfig c;
    c.id = r.optText("id");
    c.gateway = r.text("gateway");
    c.displayName = r.optText("display_name");
    c.supportedMethods = r.textList("supported_methods");
    c.supportsSavedMethods = r.flag("supports_saved_methods", false);
    c.achOptIn = r.flag("ach_opt_in", false);
    c.supportsSurcharge = r.flag("supports_surcharge", false);
    c.isConfigured = r.flag("is_configured", false);
    c.isActive = r.flag("is_active", false);
    c.isDefault = r.flag("is_default", false);
    c.supportsRefund = r.flag("supports_refund", true);
    c.environment = r.textOr("environment", c.environment);
    c.connectedAt = r.optDate("connected_at");
    c.lastUsedAt = r.optDate("last_used_at");
    c.configId = r.optText("config_id");
    c.hasCredentials = r.flag("has_credentials", false);
    c.isProperlyConfigured = r.flag("is_properly_configured", false);
    c.settings = r.objectIfObject("settings");
    c.credentialHints = r.objectIfObject("credential_hints").value_or(JsonValue(Json::object()));
    return c;
}

Json PaymentGatewayConfig::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("gateway", gateway)
        .put("display_name", displayName)
        .put("supported_methods", supportedMethods)
        .put("supports_saved_methods", supportsSavedMethods)
        .put("ach_opt_in", achOptIn)
        .put("supports_surcharge", supportsSurcharge)
        .put("is_configured", isConfigured)
        .put("is_active", isActive)
        .put("is_default", isDefault)
        .put("supports_refund", supportsRefund)
        .put("environment", environment)
        .put("connected_at", connectedAt)
        .put("last_used_at", lastUsedAt)
        .put("config_id", configId)
        .put("has_credentials", hasCredentials)
        .put("is_properly_configured", isProperlyConfigured)
        .put("settings", settings)
        .put("credential_hints", credentialHints)
        .take();
}

QString PaymentGatewayConfig::label() const {
    if (displayName && !displayName->isEmpty()) return *displayName;
    static const std::array<std::pair<const char*, const char*>, 7> known{{
        {"stripe", "Stripe"},
        {"paypal", "PayPal"},
        {"square", "Square"},
        {"quickbooks", "QuickBooks Payments"},
        {"helcim", "Helcim"},
        {"finix", "Finix"},
        {"fluidpay", "Fluid Pay"},
    }};
    for (const auto& [key, name] : known)
        if (gateway == QLatin1String(key)) return QString::fromLatin1(name);
    return gateway;
}

QString PaymentGatewayConfig::methodsSummary() const {
    QStringList words;
    for (const QString& key : supportedMethods) {
        if (key.isEmpty()) continue;
        QString word = key;
        word.replace(QLatin1Char('_'), QLatin1Char(' '));
        word[0] = word[0].toUpper();
        words << word;
    }
    return words.join(QStringLiteral(", "));
}

}  // namespace hm
