#include "data/models/integration/quickbooks_connection.h"

#include "core/time/clock.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

QuickBooksConnection QuickBooksConnection::fromJson(const Json& json) {
    const JsonReader r(json);
    QuickBooksConnection c;
    c.id = r.id("id");
    c.companyId = r.id("companyId");
    c.realmId = r.id("realmId");
    c.environment = r.textOr("environment", c.environment);
    r.expectRequired("isActive", JsonReader::Kind::flag);
    c.isActive = r.flag("isActive", false);
    c.lastSyncedAt = r.optDate("lastSyncedAt");
    c.tokenExpiresAt = r.date("tokenExpiresAt");
    c.refreshTokenExpiresAt = r.date("refreshTokenExpiresAt");
    c.syncSettings = r.objectIfObject("syncSettings");
    c.createdAt = r.date("createdAt");
    c.updatedAt = r.date("updatedAt");
    c.connected = r.flag("connected", false);
    c.apiNeedsRefresh = r.flag("needs_refresh", false);
    c.apiRefreshTokenExpired = r.flag("refresh_token_expired", false);
    return c;
}

Json QuickBooksConnection::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("companyId", companyId)
        .put("realmId", realmId)
        .put("environment", environment)
        .put("isActive", isActive)
        .put("lastSyncedAt", lastSyncedAt)
        .put("tokenExpiresAt", tokenExpiresAt)
        .put("refreshTokenExpiresAt", refreshTokenExpiresAt)
        .put("syncSettings", syncSettings)
        .put("createdAt", createdAt)
        .put("updatedAt", updatedAt)
        .put("connected", connected)
        .put("needs_refresh", apiNeedsRefresh)
        .put("refresh_token_expired", apiRefreshTokenExpired)
        .take();
}

bool QuickBooksConnection::isRefreshTokenExpired() const {
    if (apiRefreshTokenExpired) return true;
    return DateTime::fromQDateTime(Clock::instance().now()).isAfter(refreshTokenExpiresAt);
}

bool QuickBooksConnection::isFullyConnected() const {
    return isActive && connected && !isRefreshTokenExpired();
}

bool QuickBooksConnection::canSync() const {
    return isFullyConnected();
}

QString QuickBooksConnection::connectionStatus() const {
    // The backend's "connected" flag counts: a link it reports as down must not look healthy.
    if (!isActive || !connected) return QStringLiteral("Disconnected");
    if (isRefreshTokenExpired()) return QStringLiteral("Expired");
    return QStringLiteral("Connected");
}

QString quickBooksSyncTypeLabel(QuickBooksSyncType type) {
    switch (type) {
        case QuickBooksSyncType::invoice:
            return QStringLiteral("Invoice");
        case QuickBooksSyncType::order:
            return QStringLiteral("Order");
        case QuickBooksSyncType::customer:
            return QStringLiteral("Customer");
        case QuickBooksSyncType::product:
            return QStringLiteral("Product");
        case QuickBooksSyncType::payment:
            return QStringLiteral("Payment");
        case QuickBooksSyncType::estimate:
            return QStringLiteral("Estimate");
        case QuickBooksSyncType::vendor:
            return QStringLiteral("Vendor");
        case QuickBooksSyncType::paymentMethod:
            return QStringLiteral("Payment Method");
        case QuickBooksSyncType::taxRate:
            return QStringLiteral("Tax Rate");
    }
    return {};
}

QuickBooksSyncLog QuickBooksSyncLog::fromJson(const Json& json) {
    const JsonReader r(json);
    QuickBooksSyncLog log;
    log.id = r.id("id");
    log.companyId = r.id("company_id");
    log.syncType = r.enumValue<QuickBooksSyncType>("sync_type");
    log.direction = r.enumValue<QuickBooksSyncDirection>("direction");
    log.localId = r.optId("local_id");
    log.quickbooksId = r.optId("quickbooks_id");
    log.status = r.enumValue<QuickBooksSyncStatus>("status");
    log.errorMessage = r.optText("error_message");
    log.data = r.optObject("data");
    log.createdAt = r.date("created_at");
    return log;
}

Json QuickBooksSyncLog::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("sync_type", syncType)
        .put("direction", direction)
        .put("local_id", localId)
        .put("quickbooks_id", quickbooksId)
        .put("status", status)
        .put("error_message", errorMessage)
        .put("data", data)
        .put("created_at", createdAt)
        .take();
}

QuickBooksPendingChange QuickBooksPendingChange::fromJson(const Json& json) {
    const JsonReader r(json);
    // Kept by nobody, but a wrong kind still means a malformed answer.
    r.expect("status", JsonReader::Kind::text);
    r.expect("target_type", JsonReader::Kind::text);
    return {r.id("id"), r.text("qb_entity_type"), r.text("operation"), r.textOr("summary", QString()),
            r.lenientDate("created_at")};
}

}  // namespace hm
