#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace hm {

// A sound or video player made by the media module.
class MediaPlayback {
public:
    enum class State { stopped, playing, paused };
    struct Events {
        // The source cannot be played (an error, or media the player cannot read).
        std::function<void(const QString& problem)> failed;
        std::function<void(qint64 ms)> positionChanged;
        std::function<void(qint64 ms)> durationChanged;
        std::function<void(State state)> stateChanged;
    };

    virtual ~MediaPlayback() = default;
    virtual void setSource(const QUrl& source) = 0;
    virtual QUrl source() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
    // Sound players only: 0 to 1.
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
    // The picture of a video player, a child of the parent it was made for; null for sound players.
    virtual QWidget* videoWidget() const = 0;
};

}  // namespace hm
