#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioInput>
#include <QAudioSource>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "modules/media/device_dictation_recorder.h"
#include "presentation/common/media/dictation_recorder.h"

namespace hm {
namespace {

// QMediaRecorder reports no input level, so a second, raw reader of the same device measures the peak of
// the samples that arrived since the last reading.
class DeviceDictationRecorder : public DictationRecorder {
public:
    bool hasPermission() override { return true; }

    bool start(const QString& path, QString* error) override {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull()) {
            if (error) *error = QStringLiteral("no audio input device");
            return false;
        }
        input_ = std::make_unique<QAudioInput>(device);
        recorder_ = std::make_unique<QMediaRecorder>();
        session_ = std::make_unique<QMediaCaptureSession>();
        session_->setAudioInput(input_.get());
        session_->setRecorder(recorder_.get());
        QMediaFormat format(QMediaFormat::Mpeg4Audio);
        format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
        recorder_->setMediaFormat(format);
        recorder_->setAudioBitRate(128000);
        recorder_->setAudioSampleRate(44100);
        recorder_->setAudioChannelCount(1);
        recorder_->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
        recorder_->setOutputLocation(QUrl::fromLocalFile(path));
        path_ = path;
        recorder_->record();
        if (recorder_->error() != QMediaRecorder::NoError) {
            if (error) *error = recorder_->errorString();
            return false;
        }
        QAudioFormat raw;
        raw.setSampleRate(16000);
        raw.setChannelCount(1);
        raw.setSampleFormat(QAudioFormat::Int16);
        if (device.isFormatSupported(raw)) {
            level_ = std::make_unique<QAudioSource>(device, raw);
            levelInput_ = level_->start();
        }
        return true;
    }

    std::optional<double> amplitudeDbfs() override {
        if (!levelInput_) return std::nullopt;
        const QByteArray bytes = levelInput_->readAll();
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        int peak = 0;
        for (qsizetype i = 0; i < bytes.size() / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
        if (peak == 0) return -160.0;
        return 20.0 * std::log10(peak / 32768.0);
    }

    void stop(std::function<void(std::optional<QString>)> done) override {
        if (level_) level_->stop();
        levelInput_ = nullptr;
        if (!recorder_ || recorder_->recorderState() == QMediaRecorder::StoppedState)
            return done(std::nullopt);
        // The file is complete only once the recorder reports that it stopped.
        QObject::connect(recorder_.get(), &QMediaRecorder::recorderStateChanged, recorder_.get(),
                         [this, done](QMediaRecorder::RecorderState state) {
                             if (state != QMediaRecorder::StoppedState) return;
                             QObject::disconnect(recorder_.get(), &QMediaRecorder::recorderStateChanged,
                                                 nullptr, nullptr);
                             done(path_.isEmpty() ? std::nullopt : std::optional<QString>(path_));
                         });
        recorder_->stop();
    }

private:
    std::unique_ptr<QAudioInput> input_;
    std::unique_ptr<QMediaRecorder> recorder_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QAudioSource> level_;
    QIODevice* levelInput_ = nullptr;
    QString path_;
};

}  // namespace

DictationRecorder* newDeviceDictationRecorder() {
    return new DeviceDictationRecorder();
}

}  // namespace hm
