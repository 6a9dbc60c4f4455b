#pragma once

#include <QWidget>

class QLabel;
class QMediaPlayer;
class QAudioOutput;
class QProgressBar;
class QToolButton;

namespace hm {

// The player row of a voice note: play or pause, the played part and the length as minutes and seconds.
// Only http and https addresses are played.
class AudioMessageContent : public QWidget {
public:
    AudioMessageContent(const QString& mediaUrl, qint64 durationSeconds, const QColor& ink,
                        QWidget* parent = nullptr);
    ~AudioMessageContent() override;

    // "0:07", "1:05".
    static QString clockText(qint64 seconds);

private:
    void toggle();
    void showPosition(qint64 positionMs);

    QString url_;
    qint64 durationMs_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    QToolButton* play_;
    QProgressBar* progress_;
    QLabel* time_;
};

}  // namespace hm
