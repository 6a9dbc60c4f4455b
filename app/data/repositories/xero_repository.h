#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/future_provider.h"
#include "core/state/provider.h"
#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

class HttpClient;

struct XeroSyncError {
    QString entity;
    QString lastError;
    bool operator==(const XeroSyncError&) const = default;
};

struct XeroSyncCount {
    qint64 synced = 0;
    qint64 failed = 0;
    bool operator==(const XeroSyncCount&) const = default;
};

// The state of the company's Xero link.
struct XeroStatus {
    bool configured = true;  // false: the service does not offer Xero yet
    bool connected = false;
    bool atLimit = false;  // the service's pool of Xero connections is full
    std::optional<QString> tenantName;
    JsonValue settings;  // an object: the account choices of the Xero screen
    std::optional<DateTime> lastSyncAt;
    std::map<QString, XeroSyncCount> counts;
    std::vector<XeroSyncError> errors;

    static XeroStatus fromJson(const Json& json);
};

// One account of the Xero chart of accounts.
struct XeroAccount {
    QString id;
    QString code;
    QString name;
    QString type;

    static XeroAccount fromJson(const Json& json);
    bool operator==(const XeroAccount&) const = default;
};

// The company's Xero link on the direct road; the backend owns the OAuth connection and runs the sync.
class XeroRepository {
public:
    explicit XeroRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    QCoro::Task<XeroStatus> status() const;
    QCoro::Task<QString> authUrl() const;
    QCoro::Task<void> updateSettings(Json settings) const;
    QCoro::Task<std::vector<XeroAccount>> accounts() const;
    // Returns once the backend accepted the request.
    QCoro::Task<void> sync() const;
    // "clients" and "suppliers" added, "linked" matched to existing records.
    QCoro::Task<Json> importContacts() const;
    QCoro::Task<void> disconnect() const;

private:
    QCoro::Task<Json> dataOf(QByteArray method, QString path) const;

    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<XeroRepository>>& xeroRepositoryProvider();
const state::FutureProvider<XeroStatus>& xeroStatusProvider();
const state::FutureProvider<std::vector<XeroAccount>>& xeroAccountsProvider();

}  // namespace hm
