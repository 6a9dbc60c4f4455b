#include "presentation/common/media/voice_dictation_button.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "core/log/debug_console.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/media/dictation_level_meter.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/soft_shadow.h"

namespace hm {
namespace {

constexpr char16_t kMic = 0xe029;         // mic
constexpr char16_t kStopCircle = 0xef71;  // stop_circle
constexpr int kLongestRecordingMs = 300'000;
constexpr int kLevelEveryMs = 70;
constexpr int kLevelCount = 32;

QString targetText(QWidget* target) {
    if (auto* line = qobject_cast<QLineEdit*>(target)) return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(target)) return rich->toPlainText();
    return {};
}

// Replaces the text and leaves the cursor, collapsed, at its end.
void setTargetText(QWidget* target, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        line->setText(text);
        line->setCursorPosition(int(text.size()));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        plain->setPlainText(text);
        plain->moveCursor(QTextCursor::End);
    } else if (auto* rich = qobject_cast<QTextEdit*>(target)) {
        rich->setPlainText(text);
        rich->moveCursor(QTextCursor::End);
    }
}

}  // namespace

VoiceDictationButton::VoiceDictationButton(VoiceDictationOptions options, QWidget* parent)
    : QToolButton(parent)
    , options_(std::move(options))
    , maxTimer_(new QTimer(this))
    , levelTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("VoiceDictationButton"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(22, 22));
    setFixedSize(36, 36);
    if (!options_.recorder) options_.recorder = makeDeviceDictationRecorder();
    maxTimer_->setSingleShot(true);
    maxTimer_->setInterval(kLongestRecordingMs);
    connect(maxTimer_, &QTimer::timeout, this, &VoiceDictationButton::stopAndTranscribe);
    levelTimer_->setInterval(kLevelEveryMs);
    connect(levelTimer_, &QTimer::timeout, this, &VoiceDictationButton::sampleLevel);
    connect(this, &QToolButton::clicked, this, [this] {
        if (phase_ == Phase::recording)
            stopAndTranscribe();
        else if (phase_ == Phase::idle)
            startRecording();
    });
    refreshLook();
}

VoiceDictationButton::~VoiceDictationButton() {
    // A recording cut short by closing the view is not transcribed; its file goes with file_.
    maxTimer_->stop();
    levelTimer_->stop();
    if (bubble_) bubble_->deleteLater();
    if (phase_ == Phase::recording) options_.recorder->stop([](std::optional<QString>) {});
}

void VoiceDictationButton::setDictationEnabled(bool enabled) {
    options_.enabled = enabled;
    refreshLook();
}

QString VoiceDictationButton::appendTranscript(const QString& present, const QString& transcript) {
    const bool separate = !present.isEmpty() && !present.endsWith(u' ') && !present.endsWith(u'\n');
    return present + (separate ? QStringLiteral(" ") : QString()) + transcript;
}

double VoiceDictationButton::levelOf(std::optional<double> dbfs) {
    if (!dbfs) return 0;
    return std::clamp((*dbfs + 55.0) / 55.0, 0.0, 1.0);
}

QString VoiceDictationButton::privateFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/hollowmere-") + qEnvironmentVariable("USER");
    const QString folder = base + QStringLiteral("/dictation");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

void VoiceDictationButton::refreshLook() {
    const HmColors& colors = hmColors(this);
    const AppLocalizations& t = uiTexts();
    switch (phase_) {
        case Phase::transcribing:
            setToolTip(t.transcribing());
            setIcon(QIcon());
            setEnabled(false);
            break;
        case Phase::recording:
            setToolTip(t.tapToStop());
            setIcon(glyphIcon(kStopCircle, 22, colors[u"danger"]));
            setEnabled(true);
            break;
        case Phase::idle:
            setToolTip(t.tapToSpeak());
            setIcon(glyphIcon(kMic, 22, colors[u"signal"]));
            setEnabled(options_.enabled);
            break;
    }
    update();
}

void VoiceDictationButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (phase_ != Phase::transcribing) return;
    // The busy ring in place of the icon.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(hmColors(this)[u"signal"], 2, Qt::SolidLine, Qt::RoundCap));
    const QRectF ring(width() / 2.0 - 8, height() / 2.0 - 8, 16, 16);
    const int start = int((QTime::currentTime().msecsSinceStartOfDay() / 3) % 360);
    painter.drawArc(ring, -start * 16, 270 * 16);
    QTimer::singleShot(40, this, qOverload<>(&QWidget::update));
}

void VoiceDictationButton::startRecording() {
    if (phase_ != Phase::idle || !options_.enabled) return;
    if (!options_.recorder->hasPermission()) {
        SnackBarHelper::showError(this, uiTexts().aiVoiceMicDenied());
        return;
    }
    // A fresh, unpredictable name in a folder only this user can read.
    const QString folder = options_.folder.isEmpty() ? privateFolder() : options_.folder;
    file_ = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/dictation_XXXXXX.m4a"));
    QString error;
    bool started = file_->open();
    if (!started) error = file_->errorString();
    if (started) {
        file_->close();
        started = options_.recorder->start(file_->fileName(), &error);
    }
    if (!started) {
        debugPrint(QStringLiteral("Error starting dictation recording: ") + error);
        file_.reset();
        phase_ = Phase::idle;
        if (bubble_) bubble_->hide();
        refreshLook();
        SnackBarHelper::showError(this, uiTexts().speechNotAvailable());
        return;
    }
    maxTimer_->start();
    phase_ = Phase::recording;
    levels_ = QList<double>(kLevelCount, 0.0);
    refreshLook();
    placeBubble();
    levelTimer_->start();
}

void VoiceDictationButton::sampleLevel() {
    if (phase_ != Phase::recording) return;
    levels_ << levelOf(options_.recorder->amplitudeDbfs());
    while (levels_.size() > kLevelCount) levels_.removeFirst();
    if (meter_) meter_->setLevels(levels_, hmColors(this)[u"danger"]);
}

void VoiceDictationButton::placeBubble() {
    QWidget* window = this->window();
    if (!bubble_) {
        const HmColors& colors = hmColors(this);
        bubble_ = new QWidget(window);
        bubble_->setObjectName(QStringLiteral("DictationBubble"));
        bubble_->setAttribute(Qt::WA_StyledBackground);
        bubble_->setStyleSheet(QStringLiteral("#DictationBubble { background: %1; border-radius: %2px; }")
                                   .arg(AppColors::css(colors[u"surface"]))
                                   .arg(qRound(scaledRadius(this, 8))));
        addSoftShadow(bubble_, 12, 2, 70);
        auto* row = new QHBoxLayout(bubble_);
        row->setContentsMargins(10, 6, 10, 6);
        meter_ = new DictationLevelMeter(bubble_);
        row->addWidget(meter_);
        window->installEventFilter(this);
    }
    meter_->setLevels(levels_, hmColors(this)[u"danger"]);
    bubble_->adjustSize();
    if (!isVisible() || window == this) return bubble_->hide();
    // Its bottom-right corner sits 4 above the button's top-right corner.
    const QPoint topRight = mapTo(window, QPoint(width(), 0));
    bubble_->move(topRight.x() - bubble_->width(), topRight.y() - 4 - bubble_->height());
    bubble_->show();
    bubble_->raise();
}

bool VoiceDictationButton::eventFilter(QObject* watched, QEvent* event) {
    if (bubble_ && watched == window() && event->type() == QEvent::Resize && phase_ == Phase::recording)
        placeBubble();
    return QToolButton::eventFilter(watched, event);
}

void VoiceDictationButton::stopAndTranscribe() {
    maxTimer_->stop();
    levelTimer_->stop();
    if (phase_ != Phase::recording) return;
    if (bubble_) bubble_->hide();
    const std::optional<QString> language = uiTexts().locale().languageCode;
    phase_ = Phase::transcribing;
    refreshLook();
    QPointer<VoiceDictationButton> self(this);
    options_.recorder->stop([self, language](std::optional<QString> path) {
        if (!self) return;
        QByteArray audio;
        if (path) {
            QFile file(*path);
            if (file.open(QIODevice::ReadOnly))
                audio = file.readAll();
            else
                debugPrint(QStringLiteral("Error transcribing dictation: ") + file.errorString());
        }
        // The recording is read; whatever happens next, it does not stay on disk.
        if (path) QFile::remove(*path);
        self->file_.reset();
        if (audio.isEmpty() || !self->options_.transcribe) return self->finish(std::nullopt);
        self->options_.transcribe(audio, language, [self](std::optional<QString> transcript) {
            if (self) self->finish(std::move(transcript));
        });
    });
}

void VoiceDictationButton::finish(std::optional<QString> transcript) {
    phase_ = Phase::idle;
    refreshLook();
    if (!transcript || transcript->isEmpty()) {
        SnackBarHelper::showError(this, uiTexts().transcriptionFailed());
        return;
    }
    if (options_.target)
        setTargetText(options_.target, appendTranscript(targetText(options_.target), *transcript));
}

}  // namespace hm
