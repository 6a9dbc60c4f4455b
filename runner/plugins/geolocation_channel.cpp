#include "plugins/geolocation_channel.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QTimer>
#include <algorithm>

namespace hm::runner {
namespace {

constexpr int kDefaultFixLimitMs = 5000;

// A valid fix as the channel's map; anything else as an empty value.
QVariant positionValue(const QGeoPositionInfo& info) {
    if (!info.isValid() || !info.coordinate().isValid()) return {};
    QVariantMap map;
    map.insert(QStringLiteral("latitude"), info.coordinate().latitude());
    map.insert(QStringLiteral("longitude"), info.coordinate().longitude());
    map.insert(QStringLiteral("accuracy"), info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                                               ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
                                               : 0.0);
    return map;
}

}  // namespace

GeolocationChannel::GeolocationChannel(SourceFactory factory) : factory_(std::move(factory)) {
    if (!factory_)
        factory_ = [](QObject* parent) { return QGeoPositionInfoSource::createDefaultSource(parent); };
}

GeolocationChannel::~GeolocationChannel() {
    // Whoever still waits hears "no position" rather than nothing.
    std::map<int, host::PluginCallback> waiting;
    waiting.swap(waiting_);
    for (const auto& [request, done] : waiting) done(host::PluginReply::success());
}

QGeoPositionInfoSource* GeolocationChannel::source() {
    if (!sourceMade_) {
        sourceMade_ = true;
        source_ = factory_(this);
        if (source_) {
            source_->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
            connect(source_, &QGeoPositionInfoSource::positionUpdated, this,
                    [this](const QGeoPositionInfo& info) { answerWaiting(positionValue(info)); });
            connect(source_, &QGeoPositionInfoSource::errorOccurred, this,
                    [this](QGeoPositionInfoSource::Error) { answerWaiting({}); });
        }
    }
    return source_;
}

void GeolocationChannel::invoke(const QString& method, const QVariantMap& args, host::PluginCallback done) {
    if (!done) done = [](const host::PluginReply&) {};
    if (method == QLatin1String("isLocationServiceEnabled")) {
        QGeoPositionInfoSource* available = source();
        done(host::PluginReply::success(available != nullptr &&
                                        available->supportedPositioningMethods() !=
                                            QGeoPositionInfoSource::NoPositioningMethods));
    } else if (method == QLatin1String("getLastKnownPosition")) {
        QGeoPositionInfoSource* available = source();
        done(host::PluginReply::success(available ? positionValue(available->lastKnownPosition())
                                                  : QVariant()));
    } else if (method == QLatin1String("getCurrentPosition")) {
        bool ok = false;
        int limit = args.value(QStringLiteral("timeLimitMs")).toInt(&ok);
        if (!ok || limit <= 0) limit = kDefaultFixLimitMs;
        requestFix(limit, std::move(done));
    } else {
        done(host::PluginReply::unsupported(name(), method));
    }
}

void GeolocationChannel::requestFix(int timeLimitMs, host::PluginCallback done) {
    QGeoPositionInfoSource* available = source();
    if (!available) {
        done(host::PluginReply::success());
        return;
    }
    const int request = nextRequest_++;
    waiting_.emplace(request, std::move(done));
    // Our own limit as well: a source that never reports must not leave the caller waiting.
    QTimer::singleShot(timeLimitMs, this, [this, request] {
        const auto found = waiting_.find(request);
        if (found == waiting_.end()) return;
        const host::PluginCallback done = std::move(found->second);
        waiting_.erase(found);
        done(host::PluginReply::success());
    });
    available->requestUpdate(timeLimitMs);
}

void GeolocationChannel::answerWaiting(const QVariant& position) {
    std::map<int, host::PluginCallback> waiting;
    waiting.swap(waiting_);
    for (const auto& [request, done] : waiting) done(host::PluginReply::success(position));
}

}  // namespace hm::runner
