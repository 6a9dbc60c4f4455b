#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <optional>

namespace hm {

// One fix of the device: degrees and the accuracy radius in metres.
struct DevicePosition {
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0;

    bool operator==(const DevicePosition&) const = default;
};

// Where the device's position comes from: the runner's geolocation plug-in in the program, a scripted
// source in tests. Implementations answer "no position" rather than throw when they have nothing.
class PositionSource {
public:
    virtual ~PositionSource() = default;

    // Whether any position source exists on this machine; the desktop asks no permission, so this is also
    // whether the program may use location.
    virtual QCoro::Task<bool> isAvailable() = 0;
    // The last position the platform remembers, however old.
    virtual QCoro::Task<std::optional<DevicePosition>> lastKnown() = 0;
    // One fix of the lowest accuracy, given up after `limit`.
    virtual QCoro::Task<std::optional<DevicePosition>> currentFix(std::chrono::milliseconds limit) = 0;
};

}  // namespace hm
