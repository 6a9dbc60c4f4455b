#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

class QTemporaryFile;
class QTimer;

namespace hm {

class DictationLevelMeter;
class DictationRecorder;

struct VoiceDictationOptions {
    // The input the transcript is appended to: a QLineEdit, QPlainTextEdit or QTextEdit owned by the caller.
    QWidget* target = nullptr;
    bool enabled = true;
    // Sends the audio and the interface language to the transcription service; `done` receives the trimmed
    // text, or none for any failure and for an empty text.
    std::function<void(QByteArray audio, std::optional<QString> language,
                       std::function<void(std::optional<QString>)> done)>
        transcribe;
    // None: the device's microphone.
    std::shared_ptr<DictationRecorder> recorder;
    // Where recordings are kept while they are transcribed; empty: a folder only this user can read.
    QString folder;
};

// A microphone button beside a text input: the first press records, the second (or five minutes) stops,
// sends the audio for transcription and appends the text to the input. While recording, a bubble above the
// button shows the input level.
class VoiceDictationButton : public QToolButton {
    Q_OBJECT
public:
    enum class Phase { idle, recording, transcribing };

    explicit VoiceDictationButton(VoiceDictationOptions options, QWidget* parent = nullptr);
    ~VoiceDictationButton() override;

    Phase phase() const { return phase_; }
    const QList<double>& levels() const { return levels_; }
    DictationLevelMeter* levelMeter() const { return meter_; }
    QTimer* maxTimer() const { return maxTimer_; }
    void setDictationEnabled(bool enabled);

    void startRecording();
    void stopAndTranscribe();

    // `present` with the transcript appended, one space between unless `present` is empty or already ends
    // in a space or a line break.
    static QString appendTranscript(const QString& present, const QString& transcript);
    // An input level in dBFS as 0 to 1: -55 and below is silence, 0 is full.
    static double levelOf(std::optional<double> dbfs);
    // The private folder recordings go to.
    static QString privateFolder();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void sampleLevel();
    void finish(std::optional<QString> transcript);
    void refreshLook();
    void placeBubble();
    bool eventFilter(QObject* watched, QEvent* event) override;

    VoiceDictationOptions options_;
    Phase phase_ = Phase::idle;
    QList<double> levels_;
    QTimer* maxTimer_;
    QTimer* levelTimer_;
    QPointer<QWidget> bubble_;
    DictationLevelMeter* meter_ = nullptr;
    std::unique_ptr<QTemporaryFile> file_;
};

}  // namespace hm
