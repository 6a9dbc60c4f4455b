#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

#include "hm_host_api.h"

class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace hm::runner {

// The "geolocation" plug-in over Qt Positioning. The desktop asks no permission, so the service counts
// as on when a position source exists. Methods: "isLocationServiceEnabled" (bool), "getLastKnownPosition"
// and "getCurrentPosition" {"timeLimitMs"}, each answering a map of "latitude", "longitude" and
// "accuracy", or an empty value when there is no position. Having no source or no fix in time is not an
// error; only an unknown method is.
class GeolocationChannel : public QObject, public host::Channel {
    Q_OBJECT
public:
    // Makes the position source on first use; null when the machine has none.
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;

    explicit GeolocationChannel(SourceFactory factory = {});
    ~GeolocationChannel() override;

    QString name() const override { return QStringLiteral("geolocation"); }
    void invoke(const QString& method, const QVariantMap& args, host::PluginCallback done) override;
    int subscribe(host::PluginEventHandler) override { return 0; }
    void unsubscribe(int) override {}

private:
    QGeoPositionInfoSource* source();
    void requestFix(int timeLimitMs, host::PluginCallback done);
    void answerWaiting(const QVariant& position);

    SourceFactory factory_;
    bool sourceMade_ = false;
    QPointer<QGeoPositionInfoSource> source_;
    // Callers waiting for a fix, by request number; each also has its own time limit.
    std::map<int, host::PluginCallback> waiting_;
    int nextRequest_ = 0;
};

}  // namespace hm::runner
