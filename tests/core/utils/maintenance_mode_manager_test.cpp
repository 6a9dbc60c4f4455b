#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTask>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>

#include "core/log/debug_console.h"
#include "core/utils/maintenance_mode_manager.h"

namespace hm {
namespace {

class MaintenanceModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.route(QStringLiteral("/api/system/health"), [this](const QHttpServerRequest& request) {
            ++probes;
            authorizationSeen |= request.value("Authorization").size() > 0;
            return QHttpServerResponse(QByteArray("{}"), healthStatus);
        });
        port = server.listen(QHostAddress::LocalHost, 0);
        MaintenanceModeManager::setBaseUrl(QStringLiteral("http://127.0.0.1:%1/api").arg(port));
        MaintenanceModeManager::setNowFunction([this] { return now; });
        MaintenanceModeManager::setOnMaintenanceChanged([this](bool on) { changes.push_back(on); });
        previousSink = DebugConsole::setSink([this](const QString& line) { lines << line; });
    }
    void TearDown() override {
        MaintenanceModeManager::dismiss();
        MaintenanceModeManager::setOnMaintenanceChanged(nullptr);
        MaintenanceModeManager::setNowFunction(nullptr);
        DebugConsole::setSink(previousSink);
    }

    QHttpServer server;
    quint16 port = 0;
    QHttpServerResponder::StatusCode healthStatus = QHttpServerResponder::StatusCode::ServiceUnavailable;
    int probes = 0;
    bool authorizationSeen = false;
    QDateTime now{QDate(2025, 1, 6), QTime(9, 0), Qt::UTC};
    std::vector<bool> changes;
    QStringList lines;
    DebugConsole::Sink previousSink;
};

TEST_F(MaintenanceModeTest, RepeatedNoticesStartOneModeAndOnePoll) {
    MaintenanceModeManager::notifyMaintenance();
    now = now.addSecs(3);
    MaintenanceModeManager::notifyMaintenance();
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(MaintenanceModeManager::isPolling());
    EXPECT_EQ(MaintenanceModeManager::maintenanceSince(), QDateTime(QDate(2025, 1, 6), QTime(9, 0), Qt::UTC));
}

TEST_F(MaintenanceModeTest, OnlyAHealthy200EndsTheMode) {
    MaintenanceModeManager::notifyMaintenance();
    QCoro::waitFor(MaintenanceModeManager::checkHealth());
    EXPECT_TRUE(MaintenanceModeManager::isInMaintenance());
    EXPECT_EQ(lines, QStringList{QStringLiteral("[Maintenance] Health check failed, retrying...")});

    healthStatus = QHttpServerResponder::StatusCode::NoContent;
    QCoro::waitFor(MaintenanceModeManager::checkHealth());
    EXPECT_TRUE(MaintenanceModeManager::isInMaintenance());
    EXPECT_EQ(lines.size(), 1);

    healthStatus = QHttpServerResponder::StatusCode::Ok;
    QCoro::waitFor(MaintenanceModeManager::checkHealth());
    EXPECT_FALSE(MaintenanceModeManager::isInMaintenance());
    EXPECT_FALSE(MaintenanceModeManager::isPolling());
    EXPECT_EQ(MaintenanceModeManager::maintenanceSince(), std::nullopt);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(probes, 3);
    EXPECT_FALSE(authorizationSeen);
}

TEST_F(MaintenanceModeTest, GivesUpAfterTenMinutesWithoutProbing) {
    MaintenanceModeManager::notifyMaintenance();
    now = now.addSecs(600);
    QCoro::waitFor(MaintenanceModeManager::checkHealth());
    EXPECT_TRUE(MaintenanceModeManager::isInMaintenance());
    now = now.addSecs(5);
    QCoro::waitFor(MaintenanceModeManager::checkHealth());
    EXPECT_FALSE(MaintenanceModeManager::isInMaintenance());
    EXPECT_EQ(probes, 1);
}

TEST_F(MaintenanceModeTest, ABackendThatIsDownCountsAsAFailedProbe) {
    server.disconnect();
    MaintenanceModeManager::setBaseUrl(QStringLiteral("http://127.0.0.1:1/api"));
    MaintenanceModeManager::notifyMaintenance();
    QCoro::waitFor(MaintenanceModeManager::checkHealth());
    EXPECT_TRUE(MaintenanceModeManager::isInMaintenance());
    EXPECT_EQ(lines, QStringList{QStringLiteral("[Maintenance] Health check failed, retrying...")});
}

TEST_F(MaintenanceModeTest, TryAgainThenANew503StartsAfresh) {
    MaintenanceModeManager::notifyMaintenance();
    MaintenanceModeManager::dismiss();
    MaintenanceModeManager::dismiss();
    now = now.addSecs(60);
    MaintenanceModeManager::notifyMaintenance();
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(MaintenanceModeManager::maintenanceSince(), now);
}

}  // namespace
}  // namespace hm
