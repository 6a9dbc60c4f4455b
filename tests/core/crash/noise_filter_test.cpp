#include <gtest/gtest.h>

#include "core/crash/noise_filter.h"
#include "core/crash/render_box_noise.h"
#include "core/crash/sentry_event_throttle.h"

namespace hm {
namespace {

const QDateTime kNow(QDate(2026, 5, 4), QTime(10, 0));

CrashFrame frame(const char* path, bool inApp = false) { return {QString(), QString::fromUtf8(path), "fn", inApp}; }

CrashEvent exceptionEvent(const char* type, const char* value, std::vector<CrashFrame> frames = {}) {
    CrashEvent event;
    event.exceptions.push_back({QString::fromUtf8(type), QString::fromUtf8(value), std::move(frames)});
    return event;
}

bool sent(CrashEvent event) {
    SentryEventThrottle throttle;
    return dropEnvironmentNoise(std::move(event), throttle, kNow).has_value();
}

TEST(DropEnvironmentNoise, NoisePhrasesInExceptionsAndMessagesAreDropped) {
    EXPECT_FALSE(sent(exceptionEvent("FileSystemException",
                                     "The process cannot access the file because it is being used by another process")));
    EXPECT_FALSE(sent(exceptionEvent("PlatformException", "CAMERA_ACCESS_DENIED")));
    EXPECT_FALSE(sent(exceptionEvent("Error", "Unable to load asset: \"NOTICES\"")));
    CrashEvent message;
    message.message = QStringLiteral("Request failed: Unauthenticated.");
    EXPECT_FALSE(sent(message));
    EXPECT_TRUE(sent(exceptionEvent("StateError", "Bad state: quote has no lines")));
}

TEST(DropEnvironmentNoise, ValueRules) {
    const char* dropped[] = {
        "Illegal invocation",
        "copyFlexibleColorArray failed",
        "Looking up a deactivated widget's ancestor: Ref used after widget is about to or has been unmounted",
        "MULTIPLE_REQUEST: cancelled by a second request",
    };
    for (const char* value : dropped) EXPECT_FALSE(sent(exceptionEvent("Error", value))) << value;
    EXPECT_FALSE(sent(exceptionEvent("Error", "boom", {frame("https://accounts.example/gsi/client")})));
}

TEST(DropEnvironmentNoise, NullCheckFromEngineFramesOnlyIsDropped) {
    const auto engineFrames = [](bool lastInApp) {
        return std::vector<CrashFrame>{frame("lib/_engine/engine/window.dart"), frame("lib/ui/painting.dart"),
                                       frame("app/presentation/app/app_main.cpp", lastInApp)};
    };
    EXPECT_FALSE(sent(exceptionEvent("TypeError", "Null check operator used on a null value", engineFrames(false))));
    EXPECT_TRUE(sent(exceptionEvent("TypeError", "Null check operator used on a null value", engineFrames(true))));
}

TEST(DropEnvironmentNoise, RemainingEventsAreThrottledBySignature) {
    SentryEventThrottle throttle;
    EXPECT_TRUE(dropEnvironmentNoise(exceptionEvent("StateError", "Job 12 missing"), throttle, kNow));
    EXPECT_FALSE(dropEnvironmentNoise(exceptionEvent("StateError", "Job 98 missing"), throttle, kNow.addSecs(30)));
    EXPECT_TRUE(dropEnvironmentNoise(exceptionEvent("StateError", "Job 98 missing"), throttle, kNow.addSecs(3600)));
}

TEST(RenderBoxNoise, InactiveWindowAssertionFromToolkitFrames) {
    const RenderNoiseSources sources;
    const QString value = QStringLiteral("RenderBox was not laid out: RenderFlex#1a2b3");
    const QString stack = QStringLiteral("paint ") + sources.renderingLibraryPath + QStringLiteral("qwidget.cpp");
    const auto noise = [&](bool appFrame, std::optional<bool> foreground, const char* lifecycle) {
        return isInactiveFrameworkRenderBoxNoise(value, stack, appFrame, true, foreground,
                                                 QString::fromLatin1(lifecycle), sources);
    };
    EXPECT_TRUE(noise(false, false, "Inactive"));
    EXPECT_FALSE(noise(false, std::nullopt, "inactive"));
    EXPECT_FALSE(noise(false, true, "inactive"));
    EXPECT_FALSE(noise(true, false, "inactive"));
    EXPECT_FALSE(noise(false, false, "resumed"));
}

TEST(RenderBoxNoise, OpaqueIntegerWithLayoutDetails) {
    const QMap<QString, QString> details{{"library", "widgets library"},
                                         {"context", "thrown during performLayout()"},
                                         {"information", "Instance of 'minified:Ab'"}};
    EXPECT_TRUE(isOpaqueMinifiedRenderBoxNoise({}, QStringLiteral("int"), QStringLiteral("42"), details, "x.cpp"));
    EXPECT_FALSE(isOpaqueMinifiedRenderBoxNoise({}, QStringLiteral("int"), QStringLiteral("42"), details,
                                                "/work/app/presentation/shell.cpp"));
    EXPECT_FALSE(isOpaqueMinifiedRenderBoxNoise({}, QStringLiteral("String"), QStringLiteral("42"), details, "x.cpp"));
    EXPECT_FALSE(isOpaqueMinifiedRenderBoxNoise({}, QStringLiteral("int"), QStringLiteral("4x2"), details, "x.cpp"));
    EXPECT_FALSE(isOpaqueMinifiedRenderBoxNoise({}, QStringLiteral("int"), QStringLiteral("42"), std::nullopt, "x.cpp"));
    const QMap<QString, QString> paintOnly{{"context", "during paint"}};
    EXPECT_FALSE(isOpaqueMinifiedRenderBoxNoise({}, QStringLiteral("int"), QStringLiteral("7"), paintOnly, "x.cpp"));
    EXPECT_TRUE(isOpaqueMinifiedRenderBoxNoise({QStringLiteral("RenderBox was not laid out")}, QStringLiteral("int"),
                                               QStringLiteral("7"), paintOnly, "x.cpp"));
}

}  // namespace
}  // namespace hm
