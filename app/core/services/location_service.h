#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <memory>
#include <optional>

#include "core/services/location_platform.h"
#include "core/services/position_source.h"

namespace hm {

// The device's position for maps and address searches: one fix at a time, each with a time limit. Every
// failure (no source, a source that never answers, a source that fails) reads as "no position"; nothing
// here throws, and no coordinate is ever written to a release build's log.
class LocationService {
public:
    // How long past the source's own limit a fix is still waited for: a source that ignores its limit
    // must not hold the caller.
    static constexpr std::chrono::milliseconds kDefaultGrace{2000};

    explicit LocationService(std::shared_ptr<PositionSource> source,
                             std::chrono::milliseconds grace = kDefaultGrace);

    // The program's service; without an installed source it has none and answers "no position".
    static LocationService& instance();
    static void install(std::shared_ptr<PositionSource> source);

    QCoro::Task<bool> isServiceEnabled();
    // No prompt exists on this desktop: allowed while in use when a source answers, denied otherwise.
    QCoro::Task<LocationPermission> checkPermission();
    QCoro::Task<std::optional<DevicePosition>> lastKnownPosition();
    QCoro::Task<std::optional<DevicePosition>> currentPosition(std::chrono::milliseconds limit);

private:
    std::shared_ptr<PositionSource> source_;
    std::chrono::milliseconds grace_;
};

}  // namespace hm
