#include "presentation/common/overlays/intro_splash.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "presentation/common/feedback/reduced_motion.h"
#include "presentation/common/modules/make_media_playback.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

QString& pathOverride() {
    static QString path;
    return path;
}

}  // namespace

QString IntroSplash::videoPath() {
    if (!pathOverride().isEmpty()) return pathOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets/intro/intro.mp4");
}

void IntroSplash::setVideoPathForTesting(const QString& path) {
    pathOverride() = path;
}

IntroSplash::IntroSplash(QWidget* child, QWidget* parent)
    : QWidget(parent), child_(child), cap_(new QTimer(this)) {
    setObjectName(QStringLiteral("IntroSplashLayer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child_);
    cover_ = new QWidget(this);
    cover_->setObjectName(QStringLiteral("intro-splash"));
    cover_->setAttribute(Qt::WA_StyledBackground);
    cover_->setStyleSheet(QStringLiteral("background: #15181B;"));
    cap_->setSingleShot(true);
    connect(cap_, &QTimer::timeout, this, &IntroSplash::finish);
    if (ReducedMotion::isRequested()) {
        removed_ = true;
        cover_->hide();
    }
}

IntroSplash::~IntroSplash() {
    cap_->stop();
}

bool IntroSplash::isCovering() const {
    return !removed_ && cover_->isVisible();
}

void IntroSplash::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    cover_->setGeometry(rect());
    cover_->raise();
}

void IntroSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    begin();
}

void IntroSplash::begin() {
    if (removed_ || started_) return;
    if (ReducedMotion::isRequested()) {
        removed_ = true;
        cover_->hide();
        return;
    }
    started_ = true;
    cover_->setGeometry(rect());
    cover_->raise();
    // The desktop window has no native splash holding the first frame back, so the timing starts now.
    QTimer::singleShot(0, this, &IntroSplash::start);
}

void IntroSplash::start() {
    if (removed_) return;
    cap_->start(kCapMs);
    if (!QFile::exists(videoPath())) {
        // No video shipped or it was removed: the same as a video that fails to open.
        finish();
        return;
    }
    MediaPlayback::Events events;
    events.failed = [this](const QString&) { finish(); };
    // Without the media module or a working media backend there is no video to wait for.
    player_ = makeMediaPlayback(std::move(events), cover_);
    if (!player_) {
        finish();
        return;
    }
    QWidget* video = player_->videoWidget();
    video->setFixedSize(360, 360);
    auto* layout = new QVBoxLayout(cover_);
    layout->addWidget(video, 0, Qt::AlignCenter);
    player_->setSource(QUrl::fromLocalFile(videoPath()));
    player_->play();
}

void IntroSplash::finish() {
    if (fading_ || removed_) return;
    cap_->stop();
    fading_ = true;
    auto* effect = new QGraphicsOpacityEffect(cover_);
    cover_->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(kFadeMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        if (!fading_) return;
        removed_ = true;
        cover_->hide();
        player_.reset();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace hm
