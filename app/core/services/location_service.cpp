#include "core/services/location_service.h"

#include <QCoro/QCoroSignal>
#include <QObject>
#include <QTimer>

#include "core/log/debug_console.h"

namespace hm {
namespace {

// Whichever comes first, the source's fix or the outer time limit, ends the wait; the later one finds
// the relay already finished and is dropped.
class FixRelay : public QObject {
    Q_OBJECT
public:
    std::optional<DevicePosition> position;
    bool finished = false;

    void finish(std::optional<DevicePosition> answer) {
        if (finished) return;
        finished = true;
        position = answer;
        emit done();
    }
signals:
    void done();
};

QCoro::Task<> relaySourceFix(std::shared_ptr<PositionSource> source, std::chrono::milliseconds limit,
                             std::shared_ptr<FixRelay> relay) {
    std::optional<DevicePosition> answer;
    try {
        answer = co_await source->currentFix(limit);
    } catch (...) {
        answer.reset();
    }
    relay->finish(answer);
}

void logLocationOutcome(const QString& what, bool found) {
#ifndef NDEBUG
    debugPrint(QStringLiteral("📍 [Location] %1: %2")
                   .arg(what, found ? QStringLiteral("position found") : QStringLiteral("no position")));
#else
    Q_UNUSED(what)
    Q_UNUSED(found)
#endif
}

std::shared_ptr<PositionSource>& installedPositionSource() {
    static std::shared_ptr<PositionSource> source;
    return source;
}

}  // namespace

LocationService::LocationService(std::shared_ptr<PositionSource> source, std::chrono::milliseconds grace)
    : source_(std::move(source)), grace_(grace) {}

LocationService& LocationService::instance() {
    static LocationService service(nullptr);
    service.source_ = installedPositionSource();
    return service;
}

void LocationService::install(std::shared_ptr<PositionSource> source) {
    installedPositionSource() = std::move(source);
}

QCoro::Task<bool> LocationService::isServiceEnabled() {
    std::shared_ptr<PositionSource> source = source_;
    if (!source) co_return false;
    try {
        co_return co_await source->isAvailable();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<LocationPermission> LocationService::checkPermission() {
    co_return (co_await isServiceEnabled()) ? LocationPermission::whileInUse : LocationPermission::denied;
}

QCoro::Task<std::optional<DevicePosition>> LocationService::lastKnownPosition() {
    std::shared_ptr<PositionSource> source = source_;
    if (!source) co_return std::nullopt;
    std::optional<DevicePosition> position;
    try {
        position = co_await source->lastKnown();
    } catch (...) {
        position.reset();
    }
    logLocationOutcome(QStringLiteral("last known"), position.has_value());
    co_return position;
}

QCoro::Task<std::optional<DevicePosition>> LocationService::currentPosition(std::chrono::milliseconds limit) {
    std::shared_ptr<PositionSource> source = source_;
    if (!source) co_return std::nullopt;
    auto relay = std::make_shared<FixRelay>();
    QTimer outer;
    outer.setSingleShot(true);
    QObject::connect(&outer, &QTimer::timeout, relay.get(), [relay] { relay->finish(std::nullopt); });
    outer.start(limit + grace_);
    relaySourceFix(source, limit, relay);
    if (!relay->finished) co_await qCoro(relay.get(), &FixRelay::done);
    logLocationOutcome(QStringLiteral("current fix"), relay->position.has_value());
    co_return relay->position;
}

}  // namespace hm

#include "location_service.moc"
