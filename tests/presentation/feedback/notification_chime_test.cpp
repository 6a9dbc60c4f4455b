#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>

#include "core/log/debug_console.h"
#include "presentation/common/feedback/notification_chime.h"
#include "presentation/common/modules/media_playback.h"

namespace hm {
namespace {

// A tenth of a second of silence, enough for the player to accept the file.
QByteArray shortWave() {
    const quint32 rate = 8000, samples = 800, dataBytes = samples * 2;
    QByteArray wave;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) wave.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](quint16 v) {
        wave.append(char(v & 0xFF));
        wave.append(char(v >> 8));
    };
    wave.append("RIFF");
    u32(36 + dataBytes);
    wave.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wave.append("data");
    u32(dataBytes);
    wave.append(QByteArray(dataBytes, '\0'));
    return wave;
}

class NotificationChimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = DebugConsole::setSink([this](const QString& line) { lines << line; });
    }
    void TearDown() override {
        DebugConsole::setSink(previous);
        setNotificationChimeFolder({});
        if (MediaPlayback* player = notificationChimePlayer()) player->stop();
    }
    QStringList chimeLines() const { return lines.filter(QStringLiteral("[Chime]")); }

    DebugConsole::Sink previous;
    QStringList lines;
    QTemporaryDir dir;
};

TEST_F(NotificationChimeTest, MissingSoundIsLoggedAndFallsBackToTheAlert) {
    setNotificationChimeFolder(dir.path());
    playNotificationChime();
    ASSERT_EQ(chimeLines().size(), 1);
    EXPECT_TRUE(chimeLines().first().startsWith(QStringLiteral("🔔 [Chime] failed: ")));
    EXPECT_TRUE(chimeLines().first().contains(QStringLiteral("sounds/new_message.mp3")));
}

// A second chime reuses the one player at full volume: it is stopped and started again on the same sound.
TEST_F(NotificationChimeTest, RepeatedChimesRestartTheSharedPlayer) {
    const QString sound = dir.filePath(QStringLiteral("new_message.mp3"));
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shortWave());
    file.close();
    setNotificationChimeFolder(dir.path());

    playNotificationChime();
    MediaPlayback* first = notificationChimePlayer();
    ASSERT_NE(first, nullptr);
    first->setVolume(0.2f);
    playNotificationChime();

    EXPECT_EQ(notificationChimePlayer(), first);
    EXPECT_EQ(first->source(), QUrl::fromLocalFile(sound));
    EXPECT_FLOAT_EQ(first->volume(), 1.0f);
    EXPECT_EQ(chimeLines().filter(QStringLiteral("🔔 [Chime] played new_message.mp3")).size(), 2);
}

}  // namespace
}  // namespace hm
