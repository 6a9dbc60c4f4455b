#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGeoPositionInfoSource>

#include "plugins/geolocation_channel.h"

namespace hm::runner {
namespace {

// A position source that reports what the test scripts, when the test says.
class ScriptedGeoSource : public QGeoPositionInfoSource {
public:
    explicit ScriptedGeoSource(QObject* parent) : QGeoPositionInfoSource(parent) {}

    QGeoPositionInfo remembered;
    int requests = 0;

    QGeoPositionInfo lastKnownPosition(bool) const override { return remembered; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override { ++requests; }

    void report(double latitude, double longitude, double accuracy) {
        QGeoPositionInfo info(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc());
        info.setAttribute(QGeoPositionInfo::HorizontalAccuracy, accuracy);
        emit positionUpdated(info);
    }
};

host::PluginReply invokeGeolocation(GeolocationChannel& channel, const QString& method,
                                    const QVariantMap& args = {}) {
    host::PluginReply reply = host::PluginReply::failure(QStringLiteral("no answer"));
    channel.invoke(method, args, [&](const host::PluginReply& r) { reply = r; });
    return reply;
}

TEST(GeolocationChannel, WithoutAnySourceTheServiceIsOffAndThereIsNoPosition) {
    GeolocationChannel channel([](QObject*) -> QGeoPositionInfoSource* { return nullptr; });
    const host::PluginReply enabled = invokeGeolocation(channel, QStringLiteral("isLocationServiceEnabled"));
    ASSERT_TRUE(enabled.ok());
    EXPECT_FALSE(enabled.value.toBool());
    for (const QString& method :
         {QStringLiteral("getLastKnownPosition"), QStringLiteral("getCurrentPosition")}) {
        const host::PluginReply reply = invokeGeolocation(channel, method);
        EXPECT_TRUE(reply.ok()) << method.toStdString();
        EXPECT_FALSE(reply.value.isValid()) << method.toStdString();
    }
    EXPECT_EQ(invokeGeolocation(channel, QStringLiteral("watchPosition")).status,
              host::PluginReply::Status::Unsupported);
}

TEST(GeolocationChannel, AFixAnswersEveryWaitingCallerAndSilenceEndsAtTheLimit) {
    ScriptedGeoSource* source = nullptr;
    GeolocationChannel channel([&](QObject* parent) { return source = new ScriptedGeoSource(parent); });
    EXPECT_TRUE(invokeGeolocation(channel, QStringLiteral("isLocationServiceEnabled")).value.toBool());
    ASSERT_TRUE(source);
    EXPECT_FALSE(invokeGeolocation(channel, QStringLiteral("getLastKnownPosition")).value.isValid());

    QList<host::PluginReply> replies;
    QVariantMap args{{QStringLiteral("timeLimitMs"), 5000}};
    for (int i = 0; i < 2; ++i)
        channel.invoke(QStringLiteral("getCurrentPosition"), args,
                       [&](const host::PluginReply& r) { replies << r; });
    EXPECT_TRUE(replies.isEmpty());
    source->report(38.7223, -9.1393, 25);
    ASSERT_EQ(replies.size(), 2);
    for (const host::PluginReply& reply : replies) {
        const QVariantMap position = reply.value.toMap();
        EXPECT_DOUBLE_EQ(position.value(QStringLiteral("latitude")).toDouble(), 38.7223);
        EXPECT_DOUBLE_EQ(position.value(QStringLiteral("longitude")).toDouble(), -9.1393);
        EXPECT_DOUBLE_EQ(position.value(QStringLiteral("accuracy")).toDouble(), 25);
    }

    // A source that never reports: the channel's own limit answers "no position".
    replies.clear();
    args[QStringLiteral("timeLimitMs")] = 50;
    channel.invoke(QStringLiteral("getCurrentPosition"), args,
                   [&](const host::PluginReply& r) { replies << r; });
    QElapsedTimer timer;
    timer.start();
    while (replies.isEmpty() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_TRUE(replies.first().ok());
    EXPECT_FALSE(replies.first().value.isValid());
    EXPECT_EQ(source->requests, 3);
}

}  // namespace
}  // namespace hm::runner
