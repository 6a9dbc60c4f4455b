#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"

class QTimer;

namespace hm {

class ApiClient;

// Tells the backend when a signed-in person is using the program: a usage session opened on sign-in and on
// return to the window, kept alive by a heartbeat every 60 s, closed on sign-out and when the window goes
// away. Failures never reach the caller. A start while another start is on its way sends nothing, and an
// end that arrives meanwhile closes the session as soon as its id is known, so no session is left open.
class SessionTrackingService {
public:
    explicit SessionTrackingService(std::shared_ptr<ApiClient> client);
    ~SessionTrackingService();

    QCoro::Task<> startSession();
    QCoro::Task<> endSession();

    bool isActive() const { return active_; }
    const std::optional<QString>& sessionId() const { return sessionId_; }
    bool isHeartbeatRunning() const;

    void setHeartbeatIntervalMsForTesting(int ms) { heartbeatMs_ = ms; }
    void setEndLimitMsForTesting(int ms) { endLimitMs_ = ms; }

    static constexpr int kHeartbeatMs = 60000;
    static constexpr int kEndLimitMs = 4000;

private:
    static std::optional<QString> getDeviceName();
    static std::optional<QString> getAppVersion();
    void startHeartbeat();
    void stopHeartbeat();
    QCoro::Task<> sendHeartbeat();
    QCoro::Task<> sendEnd(QString id);
    static bool isSessionGone(const std::exception& failure);

    std::shared_ptr<ApiClient> client_;
    std::optional<QString> sessionId_;
    std::unique_ptr<QTimer> heartbeat_;
    bool active_ = false;
    bool starting_ = false;
    bool endWhileStarting_ = false;
    int heartbeatMs_ = kHeartbeatMs;
    int endLimitMs_ = kEndLimitMs;
};

extern const state::Provider<std::shared_ptr<SessionTrackingService>> sessionTrackingServiceProvider;

}  // namespace hm
