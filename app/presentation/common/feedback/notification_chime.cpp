#include "presentation/common/feedback/notification_chime.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/services/media_backend.h"

namespace hm {
namespace {

// The sound's asset is an MP3; builds that ship only the WAV rendering of the same chime play that.
const char* const kChimeFiles[] = {"new_message.mp3", "new_message.wav"};

QString& folderOverride() {
    static QString folder;
    return folder;
}

QPointer<QMediaPlayer>& playerSlot() {
    static QPointer<QMediaPlayer> player;
    return player;
}

void chimeFailed(const QString& error) {
    debugPrint(QStringLiteral("🔔 [Chime] failed: ") + error);
    QApplication::beep();
}

QMediaPlayer* sharedPlayer() {
    QPointer<QMediaPlayer>& player = playerSlot();
    if (!player) {
        // Owned by the application so it lives as long as there is anything to play.
        player = new QMediaPlayer(qApp);
        player->setAudioOutput(new QAudioOutput(player));
        QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                         [](QMediaPlayer::Error, const QString& message) { chimeFailed(message); });
    }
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

QMediaPlayer* notificationChimePlayer() {
    return playerSlot().data();
}

void playNotificationChime() {
    try {
        const QString path = chimeFile();
        const MediaBackendStatus media = mediaBackendStatus();
        if (!media.available) throw std::runtime_error(media.problem.toStdString());
        QMediaPlayer* player = sharedPlayer();
        player->stop();
        const QUrl source = QUrl::fromLocalFile(path);
        // The player keeps its source after playback, so a repeat only starts it again from the top.
        if (player->source() != source) player->setSource(source);
        player->audioOutput()->setVolume(1.0f);
        player->play();
        debugPrint(QStringLiteral("🔔 [Chime] played ") + QFileInfo(path).fileName());
    } catch (const std::exception& error) {
        chimeFailed(QString::fromUtf8(error.what()));
    }
}

}  // namespace hm
