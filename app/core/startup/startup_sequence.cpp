#include "core/startup/startup_sequence.h"

#include <QCoro/QCoroFuture>

#include "core/log/debug_console.h"

namespace hm {
namespace {

// One limited step: its success, time-out and error lines. After a time-out the success line follows,
// since start-up goes on as if the step had finished without a value.
QCoro::Task<void> limitedStep(AsyncStep step, std::optional<std::chrono::milliseconds> limit, QString okLine,
                              QString timeoutLine, QString errorPrefix) {
    const StepOutcome outcome = co_await runWithLimit(std::move(step), limit);
    if (outcome.failed()) {
        debugPrint(errorPrefix + outcome.error);
        co_return;
    }
    if (outcome.timedOut()) debugPrint(timeoutLine);
    debugPrint(okLine);
}

AsyncStep orNothing(AsyncStep step) {
    if (step) return step;
    return []() -> QCoro::Task<void> { co_return; };
}

// Awaits every task; they all started before the first await, so they run side by side.
QCoro::Task<void> awaitAll(std::vector<QCoro::Task<void>> tasks) {
    for (auto& task : tasks) co_await task;
}

}  // namespace

StartupSequence::StartupSequence(StartupServices services, StartupLimits limits)
    : services_(std::move(services)), limits_(limits) {}

QCoro::Task<void> StartupSequence::run() {
    // The time-zone database loads while the rest goes on; it is awaited after the parallel steps.
    auto timezoneDatabase = runWithLimit(orNothing(services_.initTimezoneDatabase), std::nullopt);

    if (services_.detectTimezone) {
        auto detect = services_.detectTimezone;
        auto store = services_.setTimezoneHeader;
        [](auto detect, auto store) -> QCoro::Task<void> {
            try {
                const QString zone = co_await detect();
                if (store) store(zone.isEmpty() ? std::nullopt : std::optional<QString>(zone));
            } catch (...) {
                // The time-zone header is optional; without it the backend uses the company's zone.
            }
        }(detect, store);
    }

    if (services_.openBoxStore) services_.openBoxStore();

    co_await runParallelStartup();
    co_await timezoneDatabase;

    if (services_.buildRootTree) services_.buildRootTree();
    started_ = false;

    if (!services_.startCrashReporting) {
        startApp();
        co_return;
    }
    auto start = services_.startCrashReporting;
    const StepOutcome crash = co_await runWithLimit(
        [this, start]() -> QCoro::Task<void> { co_await start([this] { startApp(); }); }, limits_.crashReporting);
    if (crash.timedOut()) {
        debugPrint(QStringLiteral("⚠️ [Startup] Crash reporting start timed out - starting the app without waiting"));
    } else if (crash.failed()) {
        debugPrint(QStringLiteral("⚠️ [Startup] Crash reporting start failed - starting the app anyway: ") +
                   crash.error);
    }
    startApp();
}

QCoro::Task<void> StartupSequence::runParallelStartup() {
    debugPrint(QStringLiteral("🔍 [Startup] Parallel init (firebase=true)..."));
    std::vector<QCoro::Task<void>> steps;
    steps.push_back(limitedStep(orNothing(services_.loadAppInfo), std::nullopt,
                                QStringLiteral("✅ [Startup] AppInfo OK"), {}, QStringLiteral("⚠️ AppInfo error: ")));
    steps.push_back(limitedStep(orNothing(services_.preloadTheme), limits_.theme,
                                QStringLiteral("✅ [Startup] PreloadTheme OK"),
                                QStringLiteral("⚠️ PreloadTheme timeout - continuing startup"),
                                QStringLiteral("⚠️ PreloadTheme error: ")));
    steps.push_back(limitedStep(orNothing(services_.loadFacilityScope), limits_.facilityScope,
                                QStringLiteral("✅ [Startup] FacilityScopeCache OK"),
                                QStringLiteral("⚠️ FacilityScopeCache timeout - continuing startup"),
                                QStringLiteral("⚠️ FacilityScopeCache error: ")));
    steps.push_back(limitedStep(orNothing(services_.loadProjectFacility), limits_.projectFacility,
                                QStringLiteral("✅ [Startup] ProjectFacilityPreferenceCache OK"),
                                QStringLiteral("⚠️ ProjectFacilityPreferenceCache timeout - continuing startup"),
                                QStringLiteral("⚠️ ProjectFacilityPreferenceCache error: ")));
    steps.push_back(limitedStep(orNothing(services_.initPushMessaging), limits_.pushMessaging,
                                QStringLiteral("✅ [Startup] Firebase OK"),
                                QStringLiteral("⚠️ Firebase initialization timeout - continuing startup"),
                                QStringLiteral("❌ Firebase error: ")));
    steps.push_back(startupBadgeService());
    co_await awaitAll(std::move(steps));
}

QCoro::Task<void> StartupSequence::startupBadgeService() {
    debugPrint(QStringLiteral("🔍 [Startup] Iniciando BadgeService..."));
    try {
        co_await orNothing(services_.initBadgeService)();
        co_await orNothing(services_.removeBadge)();
        debugPrint(QStringLiteral("✅ [Startup] BadgeService OK"));
    } catch (...) {
        debugPrint(QStringLiteral("⚠️ Badge service initialization error: ") + currentExceptionText());
    }
}

void StartupSequence::startApp() {
    if (started_) return;
    started_ = true;
    if (services_.attachRootTree) services_.attachRootTree();
}

}  // namespace hm
