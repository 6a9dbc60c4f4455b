#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "core/async/timed_step.h"

namespace hm {

// What start-up calls, one function per step, so the sequence can be driven with stand-ins in tests.
struct StartupServices {
    AsyncStep initTimezoneDatabase;                     // completes normally also when loading fails
    std::function<QCoro::Task<QString>()> detectTimezone;
    std::function<void(std::optional<QString>)> setTimezoneHeader;
    std::function<void()> openBoxStore;                 // throws StoreError: start-up cannot go on
    AsyncStep loadAppInfo;
    AsyncStep preloadTheme;
    AsyncStep loadFacilityScope;
    AsyncStep loadProjectFacility;
    AsyncStep initPushMessaging;                        // nothing to do on desktop
    AsyncStep initBadgeService;
    AsyncStep removeBadge;
    std::function<void()> buildRootTree;
    std::function<void()> attachRootTree;               // shows the root view
    // Starts crash reporting and calls the runner once it is ready. Empty when crash reporting is off.
    std::function<QCoro::Task<void>(std::function<void()> appRunner)> startCrashReporting;
};

struct StartupLimits {
    std::chrono::milliseconds theme{5000};
    std::chrono::milliseconds facilityScope{5000};
    std::chrono::milliseconds projectFacility{5000};
    std::chrono::milliseconds pushMessaging{8000};
    std::chrono::milliseconds crashReporting{8000};
};

}  // namespace hm
