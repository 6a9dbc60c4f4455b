#include "presentation/features/messages/audio_message_content.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QUrl>

#include "core/log/debug_console.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/modules/make_media_playback.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

AudioMessageContent::AudioMessageContent(const QString& mediaUrl, qint64 durationSeconds, const QColor& ink,
                                         QWidget* parent)
    : QWidget(parent), url_(mediaUrl), durationMs_(durationSeconds * 1000) {
    setObjectName(QStringLiteral("audioMessage"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    play_ = new QToolButton(this);
    play_->setObjectName(QStringLiteral("audioPlay"));
    play_->setAutoRaise(true);
    play_->setIcon(glyphIcon(Glyph::playArrow, 24, ink));
    play_->setIconSize(QSize(24, 24));
    const QUrl url(mediaUrl);
    play_->setEnabled(url.isValid() &&
                      (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")));
    connect(play_, &QToolButton::clicked, this, [this] { toggle(); });
    row->addWidget(play_);
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(4);
    progress_->setMinimumWidth(120);
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    row->addWidget(progress_, 1);
    time_ = new QLabel(clockText(durationSeconds), this);
    styleLabel(time_, TextRole::labelSmall, ink, QFont::DemiBold);
    row->addWidget(time_);
    auto* mic = new QLabel(this);
    mic->setPixmap(glyphIcon(Glyph::mic, 16, ink).pixmap(16, 16));
    row->addWidget(mic);
}

AudioMessageContent::~AudioMessageContent() = default;

QString AudioMessageContent::clockText(qint64 seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void AudioMessageContent::toggle() {
    if (!player_) {
        MediaPlayback::Events events;
        events.positionChanged = [this](qint64 ms) { showPosition(ms); };
        events.durationChanged = [this](qint64 ms) {
            if (ms > 0) durationMs_ = ms;
        };
        events.stateChanged = [this](MediaPlayback::State state) {
            const QColor ink = time_->palette().color(QPalette::WindowText);
            play_->setIcon(
                glyphIcon(state == MediaPlayback::State::playing ? Glyph::pause : Glyph::playArrow, 24, ink));
            if (state == MediaPlayback::State::stopped) showPosition(0);
        };
        MediaPlaybackRefusal refusal;
        player_ = makeMediaPlayback(std::move(events), nullptr, &refusal);
        if (!player_) {
            // Building a player here without a backend would crash; the note stays unplayed and says why.
            debugPrint(QStringLiteral("Voice note cannot be played: ") + refusal.problem);
            SnackBarHelper::showError(this,
                                      refusal.moduleMissing
                                          ? HeavyModuleTexts::missing(uiTexts(), HeavyModules::Module::media)
                                          : refusal.problem);
            return;
        }
        player_->setSource(QUrl(url_));
    }
    if (player_->state() == MediaPlayback::State::playing) {
        player_->pause();
    } else {
        player_->play();
    }
}

void AudioMessageContent::showPosition(qint64 positionMs) {
    progress_->setValue(durationMs_ > 0 ? int(std::min<qint64>(1000, positionMs * 1000 / durationMs_)) : 0);
    time_->setText(clockText((positionMs > 0 ? positionMs : durationMs_) / 1000));
}

}  // namespace hm
