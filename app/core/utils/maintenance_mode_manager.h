#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class QTimer;

namespace hm {

// Maintenance mode: entered on a 503 answer without an error code, it covers the application with the
// maintenance overlay and polls the backend's health endpoint every 5 s until it answers 200, at most for
// 10 minutes; the overlay's try-again action leaves it at once.
class MaintenanceModeManager {
public:
    using Listener = std::function<void(bool inMaintenance)>;

    static void notifyMaintenance();
    // Leaves maintenance mode; also the overlay's try-again action.
    static void dismiss();
    // One health probe; the timer calls it every tick.
    static QCoro::Task<> checkHealth();

    static bool isInMaintenance();
    static std::optional<QDateTime> maintenanceSince();
    static bool isPolling();

    // The root view's one callback slot; none removes it.
    static void setOnMaintenanceChanged(Listener listener);
    // The backend base URL the probe appends "/system/health" to.
    static void setBaseUrl(const QString& baseUrl);
    // The clock for the start time and the 10-minute limit (the system clock by default).
    static void setNowFunction(std::function<QDateTime()> now);

    static constexpr int kPollIntervalMs = 5000;
    static constexpr int kProbeTimeoutMs = 5000;
    static constexpr qint64 kGiveUpAfterSecs = 600;

private:
    static void startPolling();
};

}  // namespace hm
