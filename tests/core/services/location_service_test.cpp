#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/services/location_service.h"
#include "core/services/user_location.h"
#include "service_test_helpers.h"

namespace hm {
namespace {

using std::chrono::milliseconds;

// A position source that plays one device: whether it exists, what it remembers, and how its fix goes.
class ScriptedPositionSource : public PositionSource {
public:
    enum class Fix { answers, neverAnswers, fails };

    bool available = true;
    std::optional<DevicePosition> remembered;
    Fix fix = Fix::answers;
    DevicePosition fixPosition{51.5074, -0.1278, 35};
    int fixRequests = 0;
    milliseconds askedLimit{0};

    QCoro::Task<bool> isAvailable() override { co_return available; }
    QCoro::Task<std::optional<DevicePosition>> lastKnown() override { co_return remembered; }
    QCoro::Task<std::optional<DevicePosition>> currentFix(milliseconds limit) override {
        ++fixRequests;
        askedLimit = limit;
        switch (fix) {
            case Fix::answers:
                co_await QCoro::sleepFor(milliseconds(5));
                co_return fixPosition;
            case Fix::neverAnswers:
                // Far past any limit of these tests: the service has to stop waiting on its own.
                co_await QCoro::sleepFor(std::chrono::minutes(10));
                co_return fixPosition;
            case Fix::fails:
                throw std::runtime_error("position source failed");
        }
        co_return std::nullopt;
    }
};

template <typename T>
T finished(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

TEST(LocationService, AnsweringSourceGivesItsFixWithTheAskedLimit) {
    auto source = std::make_shared<ScriptedPositionSource>();
    LocationService service(source, milliseconds(50));
    EXPECT_TRUE(finished(service.isServiceEnabled()));
    EXPECT_EQ(finished(service.checkPermission()), LocationPermission::whileInUse);
    EXPECT_EQ(finished(service.currentPosition(milliseconds(400))), source->fixPosition);
    EXPECT_EQ(source->askedLimit, milliseconds(400));
}

TEST(LocationService, SilentSourceEndsInNoPositionAfterLimitAndGrace) {
    auto source = std::make_shared<ScriptedPositionSource>();
    source->fix = ScriptedPositionSource::Fix::neverAnswers;
    LocationService service(source, milliseconds(40));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(finished(service.currentPosition(milliseconds(60))), std::nullopt);
    // Coarse timers may fire up to 5% early: 100 ms of limit and grace can end at 95.
    EXPECT_GE(timer.elapsed(), 90) << "waits the limit and the grace";
    EXPECT_LT(timer.elapsed(), 3000) << "never the source's own ten minutes";
}

TEST(LocationService, MissingOrFailingSourceGivesNoPositionAndNoError) {
    LocationService none(nullptr);
    EXPECT_FALSE(finished(none.isServiceEnabled()));
    EXPECT_EQ(finished(none.checkPermission()), LocationPermission::denied);
    EXPECT_EQ(finished(none.lastKnownPosition()), std::nullopt);
    EXPECT_EQ(finished(none.currentPosition(milliseconds(50))), std::nullopt);

    auto failing = std::make_shared<ScriptedPositionSource>();
    failing->fix = ScriptedPositionSource::Fix::fails;
    LocationService service(failing, milliseconds(50));
    const test::Outcome<std::optional<DevicePosition>> outcome =
        test::runTask(service.currentPosition(milliseconds(50)));
    EXPECT_FALSE(outcome.error) << *outcome.error;
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(*outcome.value, std::nullopt);

    auto absent = std::make_shared<ScriptedPositionSource>();
    absent->available = false;
    EXPECT_EQ(finished(LocationService(absent).checkPermission()), LocationPermission::denied);
}

TEST(LocationService, NoCoordinateReachesTheLog) {
    QStringList lines;
    const DebugConsole::Sink previous = DebugConsole::setSink([&](const QString& line) { lines << line; });
    auto source = std::make_shared<ScriptedPositionSource>();
    source->remembered = DevicePosition{-23.5505, -46.6333, 12};
    LocationService service(source, milliseconds(50));
    (void)finished(service.lastKnownPosition());
    (void)finished(service.currentPosition(milliseconds(100)));
    DebugConsole::setSink(previous);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QStringLiteral("23.55")) || line.contains(QStringLiteral("46.63")) ||
                     line.contains(QStringLiteral("51.50")))
            << line.toStdString();
    }
}

TEST(UserLocation, DeviceThenCompanyThenBuiltInCentre) {
    const LocaleId ptPT{QStringLiteral("pt"), QStringLiteral("PT")};
    auto source = std::make_shared<ScriptedPositionSource>();
    LocationService service(source, milliseconds(50));

    // A remembered position wins, however old, and no fix is asked for.
    source->remembered = DevicePosition{10, 20, 300};
    EXPECT_EQ(finished(resolveUserLocation(service, 1.0, 2.0, ptPT)),
              (UserLocation{10, 20, 300, false, std::nullopt}));
    EXPECT_EQ(source->fixRequests, 0);

    // Nothing remembered: one fix of five seconds.
    source->remembered.reset();
    EXPECT_EQ(finished(resolveUserLocation(service, 1.0, 2.0, ptPT)),
              (UserLocation{51.5074, -0.1278, 35, false, std::nullopt}));
    EXPECT_EQ(source->askedLimit, std::chrono::seconds(5));

    // Services off: the company's point, when it has both coordinates.
    source->available = false;
    EXPECT_EQ(finished(resolveUserLocation(service, 1.5, 2.5, ptPT)),
              (UserLocation{1.5, 2.5, 0, false, std::nullopt}));
    EXPECT_EQ(finished(resolveUserLocation(service, 1.5, std::nullopt, ptPT)),
              (UserLocation{38.7223, -9.1393, 0, true, QStringLiteral("PT")}));
}

TEST(UserLocation, BuiltInCentreBySystemCountryElseLanguage) {
    struct Case {
        LocaleId locale;
        const char* country;
        double lat;
        double lng;
    };
    const Case cases[] = {
        {{QStringLiteral("pt"), QStringLiteral("PT")}, "PT", 38.7223, -9.1393},
        {{QStringLiteral("fr"), QStringLiteral("FR")}, "US", 40.7128, -74.006},
        {{QStringLiteral("es"), QString()}, "ES", 40.4168, -3.7038},
        {{QStringLiteral("pt"), QStringLiteral("AO")}, "BR", -23.5505, -46.6333},
        {{QStringLiteral("en"), QStringLiteral("au")}, "AU", -33.8688, 151.2093},
        {{QStringLiteral("es"), QStringLiteral("ZR")}, "ES", 40.4168, -3.7038},
    };
    for (const Case& c : cases) {
        const UserLocation location = UserLocation::defaultLocationFor(c.locale);
        EXPECT_EQ(location, (UserLocation{c.lat, c.lng, 0, true, QString::fromLatin1(c.country)}))
            << c.locale.name().toStdString();
    }
    EXPECT_EQ(UserLocation::defaultLocationFor({QStringLiteral("pt"), QStringLiteral("PT")}).toString(),
              QStringLiteral(
                  "UserLocation(lat: 38.7223, lng: -9.1393, accuracy: 0.0, isDefault: true, country: PT)"));
}

}  // namespace
}  // namespace hm
