#pragma once

#include <memory>

#include "presentation/common/modules/media_playback.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace hm {

// `MediaPlayback` over Qt's media player: sound through the default output, or video into a widget.
class QtMediaPlayback : public MediaPlayback {
public:
    QtMediaPlayback(Events events, QWidget* videoParent);
    ~QtMediaPlayback() override;

    void setSource(const QUrl& source) override;
    QUrl source() const override;
    void play() override;
    void pause() override;
    void stop() override;
    State state() const override;
    void setVolume(float volume) override;
    float volume() const override;
    QWidget* videoWidget() const override;

private:
    Events events_;
    std::unique_ptr<QMediaPlayer> player_;
    QAudioOutput* output_ = nullptr;
    QVideoWidget* video_ = nullptr;
};

}  // namespace hm
