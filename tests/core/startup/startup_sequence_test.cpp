#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/startup/startup_sequence.h"
#include "core/storage/store_error.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

QCoro::Task<void> sleepThen(std::chrono::milliseconds delay, QStringList* calls, QString name) {
    co_await QCoro::sleepFor(delay);
    calls->append(name);
}

class StartupSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink_ = DebugConsole::setSink([this](const QString& line) { lines << line; });
    }
    void TearDown() override { DebugConsole::setSink(previousSink_); }

    // Every step records its call; a step can be replaced per test.
    StartupServices services() {
        StartupServices s;
        auto record = [this](QString name) {
            return [this, name]() -> QCoro::Task<void> {
                calls << name;
                co_return;
            };
        };
        s.initTimezoneDatabase = record(QStringLiteral("timezoneDatabase"));
        s.detectTimezone = [this]() -> QCoro::Task<QString> {
            calls << QStringLiteral("detectTimezone");
            co_return QStringLiteral("America/Sao_Paulo");
        };
        s.setTimezoneHeader = [this](std::optional<QString> zone) { timezone = zone; };
        s.openBoxStore = [this] { calls << QStringLiteral("boxStore"); };
        s.loadAppInfo = record(QStringLiteral("appInfo"));
        s.preloadTheme = record(QStringLiteral("theme"));
        s.loadFacilityScope = record(QStringLiteral("facilityScope"));
        s.loadProjectFacility = record(QStringLiteral("projectFacility"));
        s.initPushMessaging = record(QStringLiteral("push"));
        s.initBadgeService = record(QStringLiteral("badgeInit"));
        s.removeBadge = record(QStringLiteral("badgeRemove"));
        s.buildRootTree = [this] { calls << QStringLiteral("buildRoot"); };
        s.attachRootTree = [this] {
            calls << QStringLiteral("attachRoot");
            ++attached;
        };
        return s;
    }

    static StartupLimits shortLimits() {
        StartupLimits limits;
        limits.theme = limits.facilityScope = limits.projectFacility = 40ms;
        limits.pushMessaging = limits.crashReporting = 60ms;
        return limits;
    }

    QStringList lines;
    QStringList calls;
    std::optional<QString> timezone;
    int attached = 0;

private:
    DebugConsole::Sink previousSink_;
};

TEST_F(StartupSequenceTest, RunsStepsInOrderWithTheirLogLines) {
    StartupSequence sequence(services(), shortLimits());
    QCoro::waitFor(sequence.run());

    EXPECT_EQ(calls.mid(0, 3), (QStringList{"timezoneDatabase", "detectTimezone", "boxStore"}));
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{"buildRoot", "attachRoot"}));
    for (const char* step : {"appInfo", "theme", "facilityScope", "projectFacility", "push", "badgeInit", "badgeRemove"}) {
        const int index = calls.indexOf(QString::fromLatin1(step));
        EXPECT_GT(index, calls.indexOf("boxStore")) << step;
        EXPECT_LT(index, calls.indexOf("buildRoot")) << step;
    }
    EXPECT_EQ(timezone, QStringLiteral("America/Sao_Paulo"));
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(lines, (QStringList{
                         "🔍 [Startup] Parallel init (firebase=true)...",
                         "✅ [Startup] AppInfo OK",
                         "✅ [Startup] PreloadTheme OK",
                         "✅ [Startup] FacilityScopeCache OK",
                         "✅ [Startup] ProjectFacilityPreferenceCache OK",
                         "✅ [Startup] Firebase OK",
                         "🔍 [Startup] Iniciando BadgeService...",
                         "✅ [Startup] BadgeService OK",
                     }));
}

TEST_F(StartupSequenceTest, SlowThemePreloadTimesOutThenLogsSuccessAndDoesNotHoldStartup) {
    StartupServices s = services();
    s.preloadTheme = [this]() -> QCoro::Task<void> { co_await sleepThen(200ms, &calls, QStringLiteral("theme")); };
    StartupSequence sequence(std::move(s), shortLimits());

    QElapsedTimer clock;
    clock.start();
    QCoro::waitFor(sequence.run());
    EXPECT_LT(clock.elapsed(), 180);
    EXPECT_EQ(attached, 1);

    const int timeout = lines.indexOf("⚠️ PreloadTheme timeout - continuing startup");
    ASSERT_GE(timeout, 0);
    EXPECT_EQ(lines.value(timeout + 1), "✅ [Startup] PreloadTheme OK");
    EXPECT_FALSE(calls.contains("theme")) << "the wait ended before the slow step finished";

    QCoro::waitFor(QCoro::sleepFor(250ms));  // the step still finishes in the background
    EXPECT_TRUE(calls.contains("theme"));
    EXPECT_EQ(lines.count("✅ [Startup] PreloadTheme OK"), 1);
}

TEST_F(StartupSequenceTest, FailingStepsAreLoggedAndStartupGoesOn) {
    StartupServices s = services();
    s.loadFacilityScope = []() -> QCoro::Task<void> {
        throw std::runtime_error("preferences locked");
        co_return;
    };
    s.initPushMessaging = []() -> QCoro::Task<void> {
        throw std::runtime_error("no service");
        co_return;
    };
    s.removeBadge = []() -> QCoro::Task<void> {
        throw std::runtime_error("badge gone");
        co_return;
    };
    s.detectTimezone = []() -> QCoro::Task<QString> { co_return QString(); };
    StartupSequence sequence(std::move(s), shortLimits());
    QCoro::waitFor(sequence.run());

    EXPECT_TRUE(lines.contains("⚠️ FacilityScopeCache error: preferences locked"));
    EXPECT_FALSE(lines.contains("✅ [Startup] FacilityScopeCache OK"));
    EXPECT_TRUE(lines.contains("❌ Firebase error: no service"));
    EXPECT_TRUE(lines.contains("⚠️ Badge service initialization error: badge gone"));
    EXPECT_EQ(timezone, std::nullopt) << "an empty zone is stored as none";
    EXPECT_EQ(attached, 1);
}

TEST_F(StartupSequenceTest, RootShownOnceWhenCrashReportingStartsLate) {
    StartupServices s = services();
    s.startCrashReporting = [](std::function<void()> runner) -> QCoro::Task<void> {
        co_await QCoro::sleepFor(150ms);
        runner();
    };
    StartupSequence sequence(std::move(s), shortLimits());
    QCoro::waitFor(sequence.run());
    EXPECT_EQ(attached, 1);
    EXPECT_TRUE(lines.last().startsWith("⚠️")) << lines.last().toStdString();

    QCoro::waitFor(QCoro::sleepFor(250ms));  // the client finishes and calls the runner again
    EXPECT_EQ(attached, 1);
}

TEST_F(StartupSequenceTest, CrashReportingReadyInTimeStartsTheAppItself) {
    StartupServices s = services();
    s.startCrashReporting = [](std::function<void()> runner) -> QCoro::Task<void> {
        runner();
        co_return;
    };
    StartupSequence sequence(std::move(s), shortLimits());
    QCoro::waitFor(sequence.run());
    EXPECT_EQ(attached, 1);
    EXPECT_FALSE(lines.last().startsWith("⚠️"));
}

TEST_F(StartupSequenceTest, CrashReportingFailureStillStartsTheApp) {
    StartupServices s = services();
    s.startCrashReporting = [](std::function<void()>) -> QCoro::Task<void> {
        throw std::invalid_argument("bad dsn");
        co_return;
    };
    StartupSequence sequence(std::move(s), shortLimits());
    QCoro::waitFor(sequence.run());
    EXPECT_EQ(attached, 1);
    EXPECT_TRUE(lines.last().startsWith("⚠️"));
    EXPECT_TRUE(lines.last().endsWith("bad dsn"));
}

TEST_F(StartupSequenceTest, BoxStoreFailureEndsStartupBeforeAnythingIsShown) {
    StartupServices s = services();
    s.openBoxStore = [] { throw StoreError(QStringLiteral("disk full")); };
    StartupSequence sequence(std::move(s), shortLimits());
    // A task that throws must be caught inside a coroutine: waiting on it directly never returns.
    bool failed = false;
    QCoro::waitFor([](StartupSequence& startup, bool& failed) -> QCoro::Task<void> {
        try {
            co_await startup.run();
        } catch (const StoreError&) {
            failed = true;
        }
    }(sequence, failed));
    EXPECT_TRUE(failed);
    EXPECT_EQ(attached, 0);
    EXPECT_FALSE(calls.contains("appInfo"));
}

}  // namespace
}  // namespace hm
