#include "presentation/features/location_tracking/location_tracker.h"

#include <QTimer>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/services/location_service.h"
#include "core/state/ref.h"
#include "core/time/clock.h"
#include "core/utils/shared_position_cache.h"
#include "data/datasources/location_tracking_datasource.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {
namespace {

std::optional<LocationTracker::Platform>& trackerPlatformOverride() {
    static std::optional<LocationTracker::Platform> platform;
    return platform;
}

LocationTracker::Platform trackerPlatform() {
    if (trackerPlatformOverride()) return *trackerPlatformOverride();
    LocationTracker::Platform platform;
    platform.permission = []() { return LocationService::instance().checkPermission(); };
    platform.currentFix = [](std::chrono::milliseconds limit) -> QCoro::Task<std::optional<TrackedFix>> {
        // The service waits a little past the limit for a source that overruns it, then gives up.
        auto request = LocationService::instance().currentPosition(limit);
        const std::optional<DevicePosition> position = co_await std::move(request);
        if (!position) co_return std::nullopt;
        co_return TrackedFix{*position, 0, std::nullopt};
    };
    return platform;
}

}  // namespace

const state::NotifierProvider<LocationTracker> locationTrackerProvider(state::ProviderOptions{
    QStringLiteral("locationTrackerProvider"), false});

LocationTracker::LocationTracker() = default;

LocationTracker::~LocationTracker() {
    *alive_ = false;
}

bool LocationTracker::build(state::Ref& ref) {
    ref.onDispose([this] { teardown(); });
    return false;
}

void LocationTracker::setPlatformForTesting(std::optional<Platform> platform) {
    trackerPlatformOverride() = std::move(platform);
}

bool LocationTracker::timerRunning() const {
    return timer_ && timer_->isActive();
}

QCoro::Task<void> LocationTracker::startSharing() {
    if (state()) co_return;
    const std::shared_ptr<bool> alive = alive_;
    const Platform platform = trackerPlatform();
    auto asking = platform.permission();
    const LocationPermission permission = co_await std::move(asking);
    if (!*alive) co_return;
    if (!isLocationGranted(permission)) {
        debugPrint(QStringLiteral("📍 Location permission not granted, sharing not started"));
        co_return;
    }
    // A second start that arrived while the permission was checked has already turned sharing on.
    if (state()) co_return;
    setState(true);
    teardown();
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(kTickInterval);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { tick(); });
    timer_->start();
    auto first = sendCurrentPosition();
    co_await std::move(first);
    if (!*alive) co_return;
    debugPrint(QStringLiteral("📍 Location sharing started (app-wide)"));
}

QCoro::Task<void> LocationTracker::sendCurrentPosition() {
    const std::shared_ptr<bool> alive = alive_;
    const Platform platform = trackerPlatform();
    std::optional<TrackedFix> fix;
    try {
        auto request = platform.currentFix(kFixLimit);
        fix = co_await std::move(request);
    } catch (...) {
        if (*alive)
            debugPrint(QStringLiteral("📍 Error fetching current position: ") +
                       friendlyErrorMessage(std::current_exception()));
        co_return;
    }
    if (!*alive) co_return;
    if (!fix) {
        debugPrint(QStringLiteral("📍 Error fetching current position: no fix in time"));
        co_return;
    }
    // A fix that arrives after sharing stopped would put the position back into every request's headers.
    if (!state()) co_return;
    auto sending = send(*fix);
    co_await std::move(sending);
}

QCoro::Task<void> LocationTracker::send(TrackedFix fix) {
    const std::shared_ptr<bool> alive = alive_;
    if (ref().read(authProvider).status != AuthStatus::authenticated) {
        auto stopping = stopSharing();
        co_await std::move(stopping);
        co_return;
    }
    lastSentElapsedMs_ = Clock::instance().elapsedMs();
    const DevicePosition& at = fix.position;
    SharedPositionCache::set(at.latitude, at.longitude, at.accuracy);
    const std::optional<double> heading =
        fix.heading && *fix.heading >= 0 ? fix.heading : std::optional<double>();
    try {
        const auto source = ref().read(locationTrackingDataSourceProvider());
        auto call = source->updateLocation(at.latitude, at.longitude, at.accuracy, fix.speed, heading);
        co_await std::move(call);
        if (!*alive) co_return;
#ifndef NDEBUG
        debugPrint(QStringLiteral("📍 Location sent: %1, %2").arg(at.latitude).arg(at.longitude));
#else
        debugPrint(QStringLiteral("📍 Location sent"));
#endif
    } catch (...) {
        if (*alive)
            debugPrint(QStringLiteral("📍 Error sending location: ") +
                       friendlyErrorMessage(std::current_exception()));
    }
}

void LocationTracker::tick() {
    if (lastSentElapsedMs_ && Clock::instance().elapsedMs() - *lastSentElapsedMs_ < kTickInterval.count())
        return;
    sendCurrentPosition();
}

QCoro::Task<void> LocationTracker::stopSharing() {
    if (!state()) co_return;
    const std::shared_ptr<bool> alive = alive_;
    teardown();
    setState(false);
    SharedPositionCache::clear();
    try {
        const auto source = ref().read(locationTrackingDataSourceProvider());
        auto call = source->stopSharing();
        co_await std::move(call);
    } catch (...) {
        if (*alive)
            debugPrint(QStringLiteral("📍 Error stopping location sharing: ") +
                       friendlyErrorMessage(std::current_exception()));
    }
    if (*alive) debugPrint(QStringLiteral("📍 Location sharing stopped"));
}

void LocationTracker::teardown() {
    if (timer_) timer_->stop();
    timer_.reset();
}

}  // namespace hm
