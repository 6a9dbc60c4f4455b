#pragma once

#include "core/services/position_source.h"

namespace hm::host {
class ChannelRegistry;
}

namespace hm {

// The device's position through the runner's "geolocation" plug-in: "isLocationServiceEnabled",
// "getLastKnownPosition" and "getCurrentPosition" {"timeLimitMs"}, a position being a map of "latitude",
// "longitude" and "accuracy". A plug-in that is missing, unsupported or failing gives no position.
class ChannelPositionSource : public PositionSource {
public:
    explicit ChannelPositionSource(host::ChannelRegistry& channels) : channels_(channels) {}

    QCoro::Task<bool> isAvailable() override;
    QCoro::Task<std::optional<DevicePosition>> lastKnown() override;
    QCoro::Task<std::optional<DevicePosition>> currentFix(std::chrono::milliseconds limit) override;

private:
    host::ChannelRegistry& channels_;
};

}  // namespace hm
