#include "presentation/common/feedback/notification_chime.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "presentation/common/modules/make_media_playback.h"

namespace hm {
namespace {

// The sound's asset is an MP3; builds that ship only the WAV rendering of the same chime play that.
const char* const kChimeFiles[] = {"new_message.mp3", "new_message.wav"};

QString& folderOverride() {
    static QString folder;
    return folder;
}

MediaPlayback*& chimePlayerSlot() {
    static MediaPlayback* player = nullptr;
    return player;
}

void chimeFailed(const QString& error) {
    debugPrint(QStringLiteral("🔔 [Chime] failed: ") + error);
    QApplication::beep();
}

MediaPlayback* sharedChimePlayer() {
    MediaPlayback*& player = chimePlayerSlot();
    if (player) return player;
    MediaPlayback::Events events;
    events.failed = [](const QString& message) { chimeFailed(message); };
    MediaPlaybackRefusal refusal;
    std::unique_ptr<MediaPlayback> made = makeMediaPlayback(std::move(events), nullptr, &refusal);
    if (!made) throw std::runtime_error(refusal.problem.toStdString());
    player = made.release();
    // It lives as long as the application, so there is always something to play with.
    QObject::connect(qApp, &QObject::destroyed, [] { delete std::exchange(chimePlayerSlot(), nullptr); });
    return player;
}

QString chimeFile() {
    const QDir folder(notificationChimeFolder());
    for (const char* name : kChimeFiles) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(path)) return path;
    }
    throw std::runtime_error("Unable to load asset: sounds/new_message.mp3");
}

}  // namespace

QString notificationChimeFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets/sounds");
}

void setNotificationChimeFolder(const QString& folder) {
    folderOverride() = folder;
}

MediaPlayback* notificationChimePlayer() {
    return chimePlayerSlot();
}

void playNotificationChime() {
    try {
        const QString path = chimeFile();
        MediaPlayback* player = sharedChimePlayer();
        player->stop();
        const QUrl source = QUrl::fromLocalFile(path);
        // The player keeps its source after playback, so a repeat only starts it again from the top.
        if (player->source() != source) player->setSource(source);
        player->setVolume(1.0f);
        player->play();
        debugPrint(QStringLiteral("🔔 [Chime] played ") + QFileInfo(path).fileName());
    } catch (const std::exception& error) {
        chimeFailed(QString::fromUtf8(error.what()));
    }
}

}  // namespace hm
