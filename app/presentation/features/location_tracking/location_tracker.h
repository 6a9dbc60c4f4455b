#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/services/location_platform.h"
#include "core/services/position_source.h"
#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"

class QTimer;

namespace hm {

// One fix as the tracker sends it: the position with the speed and heading the platform gave, if any.
struct TrackedFix {
    DevicePosition position;
    double speed = 0;
    std::optional<double> heading;
};

// Shares the signed-in user's position with the team while the application is in the foreground: one fix
// at the start, then a tick every 30 s that sends a fresh fix unless one was taken in the last 30 s. The gap
// is measured on the monotonic clock, so setting the wall clock back never stalls sharing. The last sent
// fix feeds the request location headers until sharing stops. Nothing is shown to the user; coordinates
// reach the log only in debug builds.
class LocationTracker : public state::Notifier<bool> {
public:
    struct Platform {
        std::function<QCoro::Task<LocationPermission>()> permission;
        // One fix given up after the limit; none when there is nothing.
        std::function<QCoro::Task<std::optional<TrackedFix>>(std::chrono::milliseconds limit)> currentFix;
    };
    static constexpr std::chrono::milliseconds kTickInterval{30000};
    static constexpr std::chrono::milliseconds kFixLimit{10000};

    LocationTracker();
    ~LocationTracker() override;

    bool build(state::Ref& ref) override;

    // Safe at any time: nothing happens while sharing, or without the permission.
    QCoro::Task<void> startSharing();
    // Nothing is sent while not sharing.
    QCoro::Task<void> stopSharing();
    // The periodic tick; tests call it instead of waiting 30 s.
    void tick();
    bool timerRunning() const;

    // The program's platform is the location service; tests script their own.
    static void setPlatformForTesting(std::optional<Platform> platform);

private:
    QCoro::Task<void> sendCurrentPosition();
    QCoro::Task<void> send(TrackedFix fix);
    void teardown();

    std::unique_ptr<QTimer> timer_;
    std::optional<qint64> lastSentElapsedMs_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

extern const state::NotifierProvider<LocationTracker> locationTrackerProvider;

}  // namespace hm
