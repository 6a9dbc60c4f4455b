#pragma once

#include <QByteArray>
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

namespace hm {

class HttpClient;

// One item the Web Connector could not sync.
struct QbdSyncError {
    QString kind;
    QString error;
    bool operator==(const QbdSyncError&) const = default;
};

// The state of the QuickBooks Desktop link through the Web Connector.
struct QbdStatus {
    bool connected = false;
    std::optional<QString> username;
    std::optional<QString> companyFile;
    std::optional<DateTime> syncFrom;
    std::optional<DateTime> lastSessionAt;
    std::optional<DateTime> lastSuccessAt;
    std::optional<QString> lastError;
    std::map<QString, qint64> synced;
    std::vector<QbdSyncError> errors;

    static QbdStatus fromJson(const Json& json);
    // Any value's text read as ISO-8601, in local time; none when it is no date.
    static std::optional<DateTime> date(const Json* value);
};

// The Web Connector credentials the backend issues; the password is shown once and never kept.
struct QbdCredentials {
    QString username;
    QString password;
};

// The QuickBooks Desktop link on the direct road: status, credentials, the connector file, disconnect.
class QuickBooksDesktopRepository {
public:
    explicit QuickBooksDesktopRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    QCoro::Task<QbdStatus> status() const;
    // Issues new credentials; a previous password stops working.
    QCoro::Task<QbdCredentials> connect() const;
    QCoro::Task<void> disconnect() const;
    // The Web Connector application file (".qwc").
    QCoro::Task<QByteArray> qwc() const;

private:
    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<QuickBooksDesktopRepository>>& quickBooksDesktopRepositoryProvider();
const state::FutureProvider<QbdStatus>& qbdStatusProvider();

}  // namespace hm
