#include "core/services/channel_position_source.h"

#include <cmath>

#include "core/services/channel_call.h"

namespace hm {
namespace {

const QString kGeolocationChannel = QStringLiteral("geolocation");

std::optional<DevicePosition> positionFromReply(const host::PluginReply& reply) {
    if (!reply.ok()) return std::nullopt;
    const QVariantMap map = reply.value.toMap();
    bool latitudeOk = false;
    bool longitudeOk = false;
    DevicePosition position;
    position.latitude = map.value(QStringLiteral("latitude")).toDouble(&latitudeOk);
    position.longitude = map.value(QStringLiteral("longitude")).toDouble(&longitudeOk);
    position.accuracy = map.value(QStringLiteral("accuracy")).toDouble();
    if (!latitudeOk || !longitudeOk || !std::isfinite(position.latitude) ||
        !std::isfinite(position.longitude))
        return std::nullopt;
    if (!std::isfinite(position.accuracy) || position.accuracy < 0) position.accuracy = 0;
    return position;
}

}  // namespace

QCoro::Task<bool> ChannelPositionSource::isAvailable() {
    const host::PluginReply reply = co_await callChannel(
        channels_, kGeolocationChannel, QStringLiteral("isLocationServiceEnabled"), QVariantMap());
    co_return reply.ok() && reply.value.toBool();
}

QCoro::Task<std::optional<DevicePosition>> ChannelPositionSource::lastKnown() {
    co_return positionFromReply(co_await callChannel(channels_, kGeolocationChannel,
                                                     QStringLiteral("getLastKnownPosition"), QVariantMap()));
}

QCoro::Task<std::optional<DevicePosition>> ChannelPositionSource::currentFix(
    std::chrono::milliseconds limit) {
    // A named argument map: GCC 12 miscompiles a braced list passed straight into a coroutine call.
    QVariantMap args;
    args.insert(QStringLiteral("timeLimitMs"), static_cast<qint64>(limit.count()));
    co_return positionFromReply(
        co_await callChannel(channels_, kGeolocationChannel, QStringLiteral("getCurrentPosition"), args));
}

}  // namespace hm
