#include <gtest/gtest.h>

#include "support/child_run.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "core/log/debug_console.h"
#include "core/services/media_backend.h"
#include "presentation/common/feedback/notification_chime.h"
#include "presentation/common/feedback/reduced_motion.h"
#include "presentation/common/overlays/intro_splash.h"

namespace hm {
namespace {

// GStreamer reads its plug-in folders once per process, so a machine without the media plug-ins is shown to
// a child run of this same program whose GStreamer sees only an empty folder.
constexpr char kChildFlag[] = "HM_MEDIA_MISSING_CHILD";

bool inChild() {
    return qEnvironmentVariableIsSet(kChildFlag);
}

TEST(MediaBackendMissing, ChimeAndSplashSurviveWithoutMediaPlugins) {
    if (inChild()) GTEST_SKIP() << "runs the children";
    QTemporaryDir empty;
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(kChildFlag), QStringLiteral("1"));
    env.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), empty.path());
    env.insert(QStringLiteral("GST_PLUGIN_PATH_1_0"), empty.path());
    env.insert(QStringLiteral("GST_REGISTRY_1_0"), empty.filePath(QStringLiteral("registry.bin")));
    env.insert(QStringLiteral("GST_REGISTRY_FORK"), QStringLiteral("no"));
    // The probe only speaks for GStreamer, the backend a plain environment chooses.
    env.insert(QStringLiteral("QT_MEDIA_BACKEND"), QStringLiteral("gstreamer"));
    const test::ChildRun child = test::runChildTests(QStringLiteral("MediaBackendMissingChild.*"), env);
    ASSERT_TRUE(child.finished) << qPrintable(child.output);
    EXPECT_FALSE(child.crashed) << qPrintable(child.output);
    EXPECT_EQ(child.exitCode, 0) << qPrintable(child.output);
    EXPECT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 3 tests"))) << qPrintable(child.output);
}

class MediaBackendMissingChild : public ::testing::Test {
protected:
    void SetUp() override {
        if (!inChild()) GTEST_SKIP() << "needs the environment its parent test sets";
    }
    QTemporaryDir dir;

    // A file where the sound or video is looked for; its content never matters, no player is built.
    QString fileNamed(const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("not played");
        return path;
    }
};

TEST_F(MediaBackendMissingChild, TheProbeNamesWhatIsMissing) {
    const MediaBackendStatus status = mediaBackendStatus();
    EXPECT_FALSE(status.available);
    EXPECT_TRUE(status.problem.contains(QStringLiteral("gstreamer1.0-plugins-base")))
        << qPrintable(status.problem);
}

TEST_F(MediaBackendMissingChild, TheChimeFallsBackToTheAlert) {
    QStringList lines;
    const auto previous = DebugConsole::setSink([&](const QString& line) { lines << line; });
    fileNamed("new_message.mp3");
    setNotificationChimeFolder(dir.path());
    playNotificationChime();
    DebugConsole::setSink(previous);
    setNotificationChimeFolder({});
    EXPECT_EQ(notificationChimePlayer(), nullptr);
    ASSERT_EQ(lines.filter(QStringLiteral("[Chime] failed")).size(), 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("[Chime] failed")).first().contains(QStringLiteral("GStreamer")));
}

TEST_F(MediaBackendMissingChild, TheSplashSkipsItsVideo) {
    ReducedMotion::setOverride(0);
    IntroSplash::setVideoPathForTesting(fileNamed("intro.mp4"));
    IntroSplash splash(new QLabel(QStringLiteral("App")));
    splash.resize(400, 300);
    splash.show();
    EXPECT_TRUE(test::waitUntil([&] { return splash.isRemoved(); }, 2000));
    IntroSplash::setVideoPathForTesting({});
    ReducedMotion::setOverride(-1);
}

}  // namespace
}  // namespace hm
