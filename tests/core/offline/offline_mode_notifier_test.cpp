#include "core/offline/offline_mode_notifier.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/network/http_client.h"
#include "core/network/network_client_provider.h"
#include "core/offline/connectivity_notifier.h"
#include "core/offline/connectivity_source.h"
#include "core/offline/offline_sync_service.h"
#include "core/offline/offline_sync_service_provider.h"
#include "core/state/provider_container.h"
#include "core/storage/box_store.h"

namespace hm {
namespace {

class FakeConnectivity final : public ConnectivitySource {
public:
    QStringList check() override {
        if (fails) throw std::runtime_error("platform gone");
        return kinds;
    }
    QStringList kinds{QStringLiteral("none")};
    bool fails = false;
};

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class ConnectivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = ConnectivitySource::setInstance(&source);
        previousSink = DebugConsole::setSink([this](const QString& line) { lines << line; });
        BoxStore::closeForTesting();
        BoxStore::init(dir.filePath("boxes.sqlite"));
    }
    void TearDown() override {
        setOfflineSyncServiceFactory({});
        DebugConsole::setSink(previousSink);
        ConnectivitySource::setInstance(previous);
        BoxStore::closeForTesting();
    }

    QTemporaryDir dir;
    FakeConnectivity source;
    ConnectivitySource* previous = nullptr;
    DebugConsole::Sink previousSink;
    QStringList lines;
};

TEST_F(ConnectivityTest, TheFirstKindOfEachReportDecides) {
    state::ProviderContainer container;
    EXPECT_TRUE(container.read(connectivityProvider).isOnline);
    settle();
    EXPECT_FALSE(container.read(connectivityProvider).isOnline);
    EXPECT_TRUE(lines.contains("Connectivity changed: OFFLINE (none)"));

    const std::vector<std::pair<QStringList, bool>> reports = {
        {{"ethernet", "vpn"}, true}, {{"none", "wifi"}, false}, {{}, false}, {{"wifi"}, true}};
    for (const auto& [kinds, online] : reports) {
        emit source.changed(kinds);
        EXPECT_EQ(container.read(connectivityProvider).isOnline, online) << kinds.join(',').toStdString();
    }
    EXPECT_TRUE(lines.contains("Connectivity changed: ONLINE (wifi)"));

    source.fails = true;
    EXPECT_FALSE(container.notifier(connectivityProvider)->checkConnectivity());
    EXPECT_TRUE(container.read(connectivityProvider).isOnline);
    EXPECT_TRUE(lines.last().startsWith("Error checking connectivity: "));
}

TEST_F(ConnectivityTest, OfflineModeFollowsConnectivityQueueAndLastSync) {
    BoxStore::instance().box("cache_metadata").put("lastSync", "2026-02-28T08:30:00Z");
    auto client =
        std::make_shared<HttpClient>(HttpClient::Config{QStringLiteral("http://127.0.0.1:9/api/v1")});
    auto service = std::make_shared<OfflineSyncService>(
        client, true, OfflineSyncService::boxStoreOpener("http://127.0.0.1:9/api/v1"),
        [] { return std::optional<QString>("u1"); });
    service->setTimings(std::chrono::hours(1), std::chrono::hours(1));
    service->setIdentity("u1", "c9");
    setOfflineSyncServiceFactory([service](state::Ref&) { return service; });

    state::ProviderContainer container;
    EXPECT_EQ(container.read(offlineModeProvider), OfflineModeState{});
    settle();
    OfflineModeState mode = container.read(offlineModeProvider);
    EXPECT_FALSE(mode.isOnline);
    EXPECT_EQ(mode.pendingOperations, 0);
    EXPECT_EQ(mode.lastSyncTime, QDateTime(QDate(2026, 2, 28), QTime(8, 30), Qt::UTC));

    OfflineSyncService::QueuedWrite write;
    write.method = "POST";
    write.path = "/time-entries/check-in";
    write.resource = "/time-entries/status";
    service->enqueue(write);
    source.kinds = {"wifi"};
    emit source.changed(source.kinds);
    mode = container.read(offlineModeProvider);
    EXPECT_TRUE(mode.isOnline);
    EXPECT_EQ(mode.pendingOperations, 1);
    EXPECT_EQ(mode.syncStatus, SyncStatus::partial);
}

TEST_F(ConnectivityTest, TheInstalledEngineIsBuiltWithTheSwitchOff) {
    installOfflineSyncService();
    state::ProviderContainer container;
    const auto engine = container.read(offlineSyncServiceProvider());
    auto* service = dynamic_cast<OfflineSyncService*>(engine.get());
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->isEnabled());
    EXPECT_TRUE(service->pending().empty());
    settle();
    EXPECT_TRUE(container.read(offlineModeProvider).pendingOperations == 0);
}

}  // namespace
}  // namespace hm
