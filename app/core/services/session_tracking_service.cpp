#include "core/services/session_tracking_service.h"

#include <QSysInfo>
#include <QTimer>
#include <QUrl>

#include "core/async/timed_step.h"
#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/network/transport_error.h"
#include "core/state/ref.h"
#include "core/utils/app_info.h"

namespace hm {
namespace {

QString sessionPath(const QString& id, const char* action) {
    return QStringLiteral("/sessions/") + QString::fromLatin1(QUrl::toPercentEncoding(id)) + u'/' +
           QLatin1String(action);
}

void logSessionFailure(const QString& what, const std::exception& e) {
    debugPrint(QStringLiteral("⚠️ [Session] %1: %2").arg(what, QString::fromUtf8(e.what())));
    if (const auto* transport = dynamic_cast<const TransportError*>(&e); transport && transport->response())
        debugPrint(QStringLiteral("Response body: ") + QString::fromUtf8(transport->response()->rawBody));
}

std::optional<QString> textOf(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return std::nullopt;
    const Json& value = object.at(key);
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer()) return QString::number(value.get<qint64>());
    return std::nullopt;
}

}  // namespace

SessionTrackingService::SessionTrackingService(std::shared_ptr<ApiClient> client)
    : client_(std::move(client)) {}

SessionTrackingService::~SessionTrackingService() = default;

bool SessionTrackingService::isHeartbeatRunning() const {
    return heartbeat_ && heartbeat_->isActive();
}

std::optional<QString> SessionTrackingService::getDeviceName() {
    const QString name = QSysInfo::machineHostName();
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> SessionTrackingService::getAppVersion() {
    if (AppInfo::version().isEmpty()) return std::nullopt;
    return AppInfo::version();
}

QCoro::Task<> SessionTrackingService::startSession() {
    if (active_ || starting_) co_return;
    starting_ = true;
    endWhileStarting_ = false;
    const auto device = getDeviceName();
    const auto version = getAppVersion();
    Json body = Json::object();
    body["platform"] = "windows";
    body["device_name"] = device ? Json(device->toStdString()) : Json(nullptr);
    body["app_version"] = version ? Json(version->toStdString()) : Json(nullptr);
    try {
        const QString path = QStringLiteral("/sessions/start");
        const RequestBody request(body);
        const HttpResponse response = co_await client_->post(path, request);
        const Json& data = response.data;
        const bool nested = data.is_object() && data.contains("data") && data.at("data").is_object();
        sessionId_ = textOf(nested ? data.at("data") : data, "session_id");
        if (sessionId_) {
            active_ = true;
            startHeartbeat();
            debugPrint(QStringLiteral("📊 Session started: ") + *sessionId_);
        }
    } catch (const std::exception& e) {
        logSessionFailure(QStringLiteral("Session start failed"), e);
    }
    starting_ = false;
    if (endWhileStarting_) {
        endWhileStarting_ = false;
        co_await endSession();
    }
}

void SessionTrackingService::startHeartbeat() {
    stopHeartbeat();
    heartbeat_ = std::make_unique<QTimer>();
    QObject::connect(heartbeat_.get(), &QTimer::timeout, [this] { sendHeartbeat(); });
    heartbeat_->start(heartbeatMs_);
}

void SessionTrackingService::stopHeartbeat() {
    if (heartbeat_) heartbeat_->stop();
    heartbeat_.reset();
}

bool SessionTrackingService::isSessionGone(const std::exception& failure) {
    if (const auto* transport = dynamic_cast<const TransportError*>(&failure);
        transport && transport->httpStatus() == 404)
        return true;
    const QString text = QString::fromUtf8(failure.what());
    return text.contains(u"404") || text.contains(u"not found");
}

QCoro::Task<> SessionTrackingService::sendHeartbeat() {
    if (!sessionId_) co_return;
    const QString id = *sessionId_;
    try {
        const QString path = sessionPath(id, "heartbeat");
        co_await client_->post(path);
    } catch (const std::exception& e) {
        logSessionFailure(QStringLiteral("Heartbeat failed"), e);
        // The heartbeat of an older session must not close a newer one.
        if (isSessionGone(e) && sessionId_ == id) {
            stopHeartbeat();
            sessionId_.reset();
            active_ = false;
        }
    }
}

QCoro::Task<> SessionTrackingService::endSession() {
    if (starting_) {
        endWhileStarting_ = true;
        co_return;
    }
    if (!active_ || !sessionId_) co_return;
    stopHeartbeat();
    const QString id = *sessionId_;
    sessionId_.reset();
    active_ = false;
    co_await sendEnd(id);
}

QCoro::Task<> SessionTrackingService::sendEnd(QString id) {
    auto client = client_;
    // Arguments of coroutine calls are built as named values first: GCC 12 mishandles temporaries with
    // their own storage in a co_await expression.
    AsyncStep step = [client, path = sessionPath(id, "end")]() -> QCoro::Task<void> {
        co_await client->post(path);
    };
    const std::chrono::milliseconds limit(endLimitMs_);
    const StepOutcome outcome = co_await runWithLimit(std::move(step), limit);
    if (outcome.completed())
        debugPrint(QStringLiteral("📊 Session ended: ") + id);
    else
        debugPrint(QStringLiteral("⚠️ [Session] Session end failed: ") +
                   (outcome.timedOut() ? QStringLiteral("no answer within the time limit") : outcome.error));
}

const state::Provider<std::shared_ptr<SessionTrackingService>> sessionTrackingServiceProvider(
    [](state::Ref& ref) { return std::make_shared<SessionTrackingService>(ref.watch(apiClientProvider())); },
    {QStringLiteral("sessionTrackingServiceProvider")});

}  // namespace hm
