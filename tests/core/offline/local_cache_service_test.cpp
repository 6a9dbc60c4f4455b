#include "core/offline/local_cache_service.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/log/debug_console.h"
#include "core/storage/store_error.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

class LocalCacheServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoxStore::closeForTesting();
        BoxStore::init(dir.filePath("boxes.sqlite"));
        previousSink = DebugConsole::setSink([this](const QString& line) { lines << line; });
    }
    void TearDown() override {
        DebugConsole::setSink(previousSink);
        BoxStore::closeForTesting();
    }
    QByteArray entry(int minutesAgo, int ttl) {
        return QStringLiteral(R"({"cachedAt":"%1","ttlMinutes":%2})")
            .arg(clock.now().addSecs(-60 * minutesAgo).toString(Qt::ISODateWithMs))
            .arg(ttl)
            .toUtf8();
    }

    QTemporaryDir dir;
    test::FakeClock clock{QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC)};
    DebugConsole::Sink previousSink;
    QStringList lines;
};

TEST_F(LocalCacheServiceTest, StartUpDropsExpiredAndUnreadableSearchResults) {
    Box results = BoxStore::instance().box("search_results_cache");
    results.put("old", entry(61, 60));
    results.put("fresh", entry(59, 60));
    results.put("edge", entry(60, 60));
    results.put("garbage", "not json");
    results.put("no-ttl", R"({"cachedAt":"2026-03-01T11:59:00Z"})");
    BoxStore::instance().box("cache_metadata").put("lastSync", "2026-02-28T08:30:00Z");

    LocalCacheService service;
    service.initialize();
    EXPECT_EQ(results.keys().size(), 2);
    EXPECT_TRUE(results.get("fresh"));
    EXPECT_TRUE(results.get("edge"));
    EXPECT_TRUE(lines.contains("Cleaned 3 expired cache entries"));
    EXPECT_EQ(service.getLastSyncTime(), QDateTime(QDate(2026, 2, 28), QTime(8, 30), Qt::UTC));

    BoxStore::instance().box("cache_metadata").put("lastSync", "yesterday");
    EXPECT_FALSE(service.getLastSyncTime());
}

TEST_F(LocalCacheServiceTest, LockedBoxFilesLeaveTheCacheEmptyOtherFailuresReachTheCaller) {
    LocalCacheService locked([](const QString&) -> Box { throw StoreError("cannot open: LockFile held"); });
    locked.initialize();
    EXPECT_TRUE(locked.isInitialized());
    EXPECT_FALSE(locked.getLastSyncTime());
    locked.cleanExpiredEntries();
    EXPECT_TRUE(lines.filter("LocalCacheService unavailable (file lock contention): ").size() == 1);

    LocalCacheService broken([](const QString&) -> Box { throw StoreError("disk I/O error"); });
    EXPECT_THROW(broken.initialize(), StoreError);
    EXPECT_FALSE(broken.isInitialized());
    EXPECT_TRUE(lines.filter("Error initializing LocalCacheService: ").size() == 1);
}

}  // namespace
}  // namespace hm
