#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QProgressBar;
class QToolButton;

namespace hm {

class MediaPlayback;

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
    std::unique_ptr<MediaPlayback> player_;
    QToolButton* play_;
    QProgressBar* progress_;
    QLabel* time_;
};

}  // namespace hm
