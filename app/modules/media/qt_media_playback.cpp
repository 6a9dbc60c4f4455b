#include "modules/media/qt_media_playback.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoWidget>

namespace hm {
namespace {

MediaPlayback::State playbackStateOf(QMediaPlayer::PlaybackState state) {
    switch (state) {
        case QMediaPlayer::PlayingState:
            return MediaPlayback::State::playing;
        case QMediaPlayer::PausedState:
            return MediaPlayback::State::paused;
        case QMediaPlayer::StoppedState:
            break;
    }
    return MediaPlayback::State::stopped;
}

}  // namespace

QtMediaPlayback::QtMediaPlayback(Events events, QWidget* videoParent)
    : events_(std::move(events)), player_(std::make_unique<QMediaPlayer>()) {
    QMediaPlayer* player = player_.get();
    if (videoParent) {
        video_ = new QVideoWidget(videoParent);
        player->setVideoOutput(video_);
    } else {
        output_ = new QAudioOutput(player);
        player->setAudioOutput(output_);
    }
    QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                     [this](QMediaPlayer::Error, const QString& message) {
                         if (events_.failed) events_.failed(message);
                     });
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::InvalidMedia && events_.failed)
                             events_.failed(QStringLiteral("the media cannot be read"));
                     });
    QObject::connect(player, &QMediaPlayer::positionChanged, player, [this](qint64 ms) {
        if (events_.positionChanged) events_.positionChanged(ms);
    });
    QObject::connect(player, &QMediaPlayer::durationChanged, player, [this](qint64 ms) {
        if (events_.durationChanged) events_.durationChanged(ms);
    });
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, player,
                     [this](QMediaPlayer::PlaybackState state) {
                         if (events_.stateChanged) events_.stateChanged(playbackStateOf(state));
                     });
}

QtMediaPlayback::~QtMediaPlayback() {
    // The player's signals must not reach the events of an owner that is going away.
    QObject::disconnect(player_.get(), nullptr, nullptr, nullptr);
    player_->stop();
}

void QtMediaPlayback::setSource(const QUrl& source) {
    player_->setSource(source);
}

QUrl QtMediaPlayback::source() const {
    return player_->source();
}

void QtMediaPlayback::play() {
    player_->play();
}

void QtMediaPlayback::pause() {
    player_->pause();
}

void QtMediaPlayback::stop() {
    player_->stop();
}

MediaPlayback::State QtMediaPlayback::state() const {
    return playbackStateOf(player_->playbackState());
}

void QtMediaPlayback::setVolume(float volume) {
    if (output_) output_->setVolume(volume);
}

float QtMediaPlayback::volume() const {
    return output_ ? output_->volume() : 0.0f;
}

QWidget* QtMediaPlayback::videoWidget() const {
    return video_;
}

}  // namespace hm
