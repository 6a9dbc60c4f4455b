#include "core/utils/maintenance_mode_manager.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

#include "core/log/debug_console.h"

namespace hm {
namespace {

struct MaintenanceState {
    bool inMaintenance = false;
    std::optional<QDateTime> since;
    std::unique_ptr<QTimer> pollTimer;
    MaintenanceModeManager::Listener listener;
    QString baseUrl = QStringLiteral(HM_BACKEND_URL);
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
};

MaintenanceState& maintenance() {
    static MaintenanceState s;
    return s;
}

}  // namespace

void MaintenanceModeManager::notifyMaintenance() {
    MaintenanceState& s = maintenance();
    if (s.inMaintenance) return;
    s.inMaintenance = true;
    s.since = s.now();
    if (s.listener) s.listener(true);
    startPolling();
}

void MaintenanceModeManager::startPolling() {
    MaintenanceState& s = maintenance();
    s.pollTimer.reset(new QTimer);
    s.pollTimer->setInterval(kPollIntervalMs);
    // Ticks do not wait for an earlier probe; whichever healthy answer comes first ends the mode.
    QObject::connect(s.pollTimer.get(), &QTimer::timeout, [] { checkHealth(); });
    s.pollTimer->start();
}

QCoro::Task<> MaintenanceModeManager::checkHealth() {
    MaintenanceState& s = maintenance();
    if (s.since && s.since->secsTo(s.now()) > kGiveUpAfterSecs) {
        dismiss();
        co_return;
    }
    // A plain client of its own: the probe carries no token and no context headers.
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(s.baseUrl + QStringLiteral("/system/health")));
    request.setTransferTimeout(kProbeTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    co_await reply.get();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        debugPrint(QStringLiteral("[Maintenance] Health check failed, retrying..."));
        co_return;
    }
    if (status == 200) dismiss();
}

void MaintenanceModeManager::dismiss() {
    MaintenanceState& s = maintenance();
    if (!s.inMaintenance) return;
    s.inMaintenance = false;
    s.since.reset();
    if (s.pollTimer) {
        s.pollTimer->stop();
        // The timer may be the one whose tick is running; let the event loop delete it.
        s.pollTimer.release()->deleteLater();
    }
    if (s.listener) s.listener(false);
}

bool MaintenanceModeManager::isInMaintenance() {
    return maintenance().inMaintenance;
}

std::optional<QDateTime> MaintenanceModeManager::maintenanceSince() {
    return maintenance().since;
}

bool MaintenanceModeManager::isPolling() {
    return maintenance().pollTimer && maintenance().pollTimer->isActive();
}

void MaintenanceModeManager::setOnMaintenanceChanged(Listener listener) {
    maintenance().listener = std::move(listener);
}

void MaintenanceModeManager::setBaseUrl(const QString& baseUrl) {
    maintenance().baseUrl = baseUrl;
}

void MaintenanceModeManager::setNowFunction(std::function<QDateTime()> now) {
    maintenance().now = now ? std::move(now) : [] { return QDateTime::currentDateTime(); };
}

}  // namespace hm
