#include "presentation/features/calendar/widgets/time_tracking_card.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/time/clock.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

constexpr QRgb kTrackGreen = 0xFF2B7A48;
constexpr QRgb kTrackBlue = 0xFF1E5DA3;
constexpr QRgb kTrackAmber = 0xFF8C5A00;
constexpr QRgb kTrackRed = 0xFFBF2E28;
constexpr QRgb kTrackLightBlue = 0xFF2196F3;
constexpr QRgb kTrackYellow = 0xFFFFC107;
constexpr QRgb kTrackGrey = 0xFF9E9E9E;

QString trackTint(QRgb color) {
    QColor tint = QColor::fromRgb(color);
    tint.setAlphaF(0.10);
    return tint.name(QColor::HexArgb);
}

QString trackTime(const DateTime& when) {
    return when.toQDateTime().toLocalTime().time().toString(QStringLiteral("HH:mm"));
}

QWidget* trackInfoRow(char16_t icon, QRgb color, const QString& label, const QString& value,
                      QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 2, 0, 2);
    auto* dot = new QLabel(row);
    dot->setFixedSize(28, 28);
    dot->setAlignment(Qt::AlignCenter);
    dot->setPixmap(glyphPixmap(icon, 16, QColor::fromRgb(color)));
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 14px;").arg(trackTint(color)));
    auto* name = new QLabel(label, row);
    styleLabel(name, TextRole::bodyMedium);
    auto* shown = new QLabel(value, row);
    shown->setObjectName(QStringLiteral("trackValue"));
    styleLabel(shown, TextRole::bodyMedium, {}, 600);
    line->addWidget(dot);
    line->addWidget(name, 1);
    line->addWidget(shown);
    return row;
}

QPushButton* trackButton(char16_t icon, const QString& text, QRgb color, bool filled, QWidget* parent) {
    auto* button = new QPushButton(glyphIcon(icon, 18, filled ? QColor(Qt::white) : QColor::fromRgb(color)),
                                   text, parent);
    const QString c = QColor::fromRgb(color).name();
    button->setStyleSheet(
        filled ? QStringLiteral("QPushButton { background: %1; color: white; padding: 12px; }").arg(c)
               : QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1;"
                                " padding: 12px; }")
                     .arg(c));
    return button;
}

}  // namespace

TimeTrackingCard::TimeTrackingCard(ScheduledActivity activity, TimeTrackingActions actions, QWidget* parent)
    : QFrame(parent)
    , activity_(std::move(activity))
    , actions_(std::move(actions))
    , timer_(new QTimer(this))
    , column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("timeTrackingCard"));
    column_->setContentsMargins(0, 0, 0, 0);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &TimeTrackingCard::tick);
    rebuild();
}

void TimeTrackingCard::setActivity(ScheduledActivity activity) {
    activity_ = std::move(activity);
    rebuild();
}

bool TimeTrackingCard::clockRunning() const {
    return timer_->isActive();
}

QString TimeTrackingCard::clockText() const {
    return clock_ ? clock_->text() : QString();
}

QString TimeTrackingCard::formatHms(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    if (seconds >= 3600)
        return QStringLiteral("%1h %2m").arg(seconds / 3600).arg((seconds % 3600) / 60, 2, 10, QChar(u'0'));
    if (seconds < 60) return QStringLiteral("%1s").arg(seconds);
    return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString TimeTrackingCard::formatDuration(qint64 minutes) {
    if (minutes < 1) return QStringLiteral("0min");
    if (minutes < 60) return QStringLiteral("%1min").arg(minutes);
    if (minutes % 60 == 0) return QStringLiteral("%1h").arg(minutes / 60);
    return QStringLiteral("%1h %2min").arg(minutes / 60).arg(minutes % 60);
}

QString TimeTrackingCard::formatClock(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QChar(u'0'))
        .arg((seconds % 3600) / 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

void TimeTrackingCard::tick() {
    if (!clock_) return;
    const qint64 elapsed = activity_.workedDuration().count();
    const bool paused = activity_.pausedAt && !activity_.checkedOutAt;
    const bool over = !paused && activity_.durationMinutes && *activity_.durationMinutes < elapsed / 60;
    const QRgb color = paused ? kTrackAmber : over ? kTrackRed : kTrackGreen;
    clock_->setText(formatClock(elapsed));
    clock_->setStyleSheet(
        QStringLiteral("color: %1; font-family: monospace; font-size: 32px; font-weight: 700;")
            .arg(QColor::fromRgb(color).name()));
    clock_->parentWidget()->setStyleSheet(
        QStringLiteral("QFrame#liveClock { background: %1; border-radius: 12px; }").arg(trackTint(color)));
    clock_->setProperty("over", over);
    if (pausedLine_ && activity_.pausedAt) {
        const qint64 pausedFor = activity_.pausedAt->toQDateTime().secsTo(Clock::instance().now());
        pausedLine_->setText(uiText(&L::pausedSince, "Paused since") + u' ' + trackTime(*activity_.pausedAt) +
                             QStringLiteral(" \u00B7 ") + formatHms(pausedFor));
    }
}

void TimeTrackingCard::rebuild() {
    timer_->stop();
    clock_ = nullptr;
    pausedLine_ = nullptr;
    if (body_) {
        // Out of the tree at once, so no search finds the old view before it is gone.
        body_->hide();
        body_->setParent(nullptr);
        body_->deleteLater();
    }
    body_ = new QWidget(this);
    column_->addWidget(body_);
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const ScheduledActivity& a = activity_;
    const bool completed = a.status == ScheduledActivityStatus::completed;
    const bool paused = a.pausedAt && !a.checkedOutAt;
    // Header: title and status badge.
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(uiText(&L::workingTime, "Working Time"), body_);
    styleLabel(title, TextRole::titleSmall, {}, 600);
    head->addWidget(title, 1);
    struct Badge {
        QString text;
        char16_t icon;
        QRgb color;
    } badge;
    if (completed)
        badge = {uiText(&L::completed, "Completed"), Glyph::checkCircle, kTrackGreen};
    else if (paused)
        badge = {uiText(&L::jobPaused, "Job paused"), Glyph::pause, kTrackAmber};
    else if (a.checkedInAt && !a.checkedOutAt)
        badge = {uiText(&L::inProgress, "In Progress"), Glyph::timer, kTrackGreen};
    else if (a.checkedOutAt)
        badge = {uiText(&L::completed, "Completed"), Glyph::checkCircle, kTrackBlue};
    else if (!a.travelStartedAt)
        badge = {uiText(&L::notStarted, "Not started"), Glyph::schedule, kTrackGrey};
    else
        badge = {uiText(&L::inTransit, "In transit"), Glyph::directionsCar, kTrackYellow};
    auto* pill = new QLabel(badge.text, body_);
    pill->setObjectName(QStringLiteral("trackBadge"));
    pill->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; font-size: 12px; font-weight: 600;"
                       " padding: 3px 10px; border-radius: 10px; }")
            .arg(QColor::fromRgb(badge.color).name(), trackTint(badge.color)));
    head->addWidget(pill);
    column->addLayout(head);
    if (a.checkedInAt && !a.checkedOutAt && !completed) {
        auto* box = new QFrame(body_);
        box->setObjectName(QStringLiteral("liveClock"));
        auto* boxLine = new QVBoxLayout(box);
        clock_ = new QLabel(box);
        clock_->setObjectName(QStringLiteral("liveClockText"));
        clock_->setAlignment(Qt::AlignCenter);
        boxLine->addWidget(clock_);
        column->addWidget(box);
    }
    if (paused) {
        auto* banner = new QFrame(body_);
        banner->setObjectName(QStringLiteral("pausedBanner"));
        banner->setStyleSheet(QStringLiteral("QFrame#pausedBanner { background: %1; border-radius: 12px; }")
                                  .arg(trackTint(kTrackYellow)));
        auto* line = new QVBoxLayout(banner);
        auto* what = new QLabel(uiText(&L::jobPaused, "Job paused"), banner);
        styleLabel(what, TextRole::bodyMedium, QColor::fromRgb(kTrackAmber), 600);
        pausedLine_ = new QLabel(banner);
        line->addWidget(what);
        line->addWidget(pausedLine_);
        column->addWidget(banner);
    }
    if (a.travelStartedAt)
        column->addWidget(trackInfoRow(Glyph::directionsCar, kTrackLightBlue,
                                       uiText(&L::travelStart, "Travel start"), trackTime(*a.travelStartedAt),
                                       body_));
    if (a.arrivedAt) {
        column->addWidget(trackInfoRow(Glyph::locationOn, kTrackGreen,
                                       uiText(&L::arrivedAtLocation, "Arrived at location"),
                                       trackTime(*a.arrivedAt), body_));
        if (a.travelDurationMinutes) {
            auto* travel = new QLabel(uiTexts().travelDuration(int(*a.travelDurationMinutes)), body_);
            travel->setContentsMargins(36, 0, 0, 0);
            styleLabel(travel, TextRole::bodySmall, hmColors(this)[u"muted"]);
            column->addWidget(travel);
        }
    }
    if (a.checkedInAt)
        column->addWidget(trackInfoRow(Glyph::login, kTrackGreen, uiText(&L::checkInLabel, "Check-in"),
                                       trackTime(*a.checkedInAt), body_));
    if (a.checkedOutAt) {
        column->addWidget(trackInfoRow(Glyph::logout, kTrackBlue, uiText(&L::checkOutLabel, "Check-out"),
                                       trackTime(*a.checkedOutAt), body_));
        if (a.actualDurationMinutes) {
            const qint64 actual = *a.actualDurationMinutes;
            const qint64 planned = a.durationMinutes.value_or(0);
            auto* comparison = new QLabel(body_);
            comparison->setObjectName(QStringLiteral("durationComparison"));
            comparison->setContentsMargins(36, 0, 0, 0);
            if (planned == 0) {
                comparison->setText(uiText(&L::duration, "Duration") + QStringLiteral(": ") +
                                    formatDuration(actual));
                styleLabel(comparison, TextRole::bodyMedium, {}, 600);
            } else {
                const bool kept = actual * 5 <= planned * 6;  // 20 % over the plan is still kept
                QString text = formatDuration(actual) + QStringLiteral(" / ") + formatDuration(planned) +
                               u' ' + uiText(&L::estimated, "estimated");
                if (actual != planned)
                    text += QStringLiteral(" (") + (actual < planned ? u'-' : u'+') +
                            formatDuration(std::abs(actual - planned)) + u')';
                comparison->setText((kept ? QStringLiteral("\u2714 ") : QStringLiteral("\u26A0 ")) + text);
                comparison->setProperty("kept", kept);
                styleLabel(comparison, TextRole::bodyMedium,
                           QColor::fromRgb(kept ? kTrackGreen : kTrackAmber));
            }
            column->addWidget(comparison);
        }
    }
    if (a.totalPausedSeconds > 0)
        column->addWidget(trackInfoRow(Glyph::freeBreakfast, kTrackAmber,
                                       uiText(&L::totalBreakTime, "Total break time"),
                                       formatHms(a.totalPausedSeconds), body_));
    // The next field step.
    if (!completed && !a.checkedOutAt) {
        auto add = [&](QPushButton* button, const std::function<void()>& action, const char* name) {
            button->setObjectName(QString::fromLatin1(name));
            connect(button, &QPushButton::clicked, this, [action] {
                if (action) action();
            });
            column->addWidget(button);
        };
        if (!a.checkedInAt) {
            if (a.travelStartedAt && !a.arrivedAt) {
                add(trackButton(Glyph::login, uiText(&L::arrivedHere, "Arrived Here"), kTrackGreen, true,
                                body_),
                    actions_.checkIn, "arrivedHereButton");
            } else if (!actions_.startTravel) {
                add(trackButton(Glyph::playArrow, uiText(&L::startWork, "Start Work"), kTrackBlue, true,
                                body_),
                    actions_.checkIn, "startWorkButton");
            } else {
                add(trackButton(Glyph::directionsCar, uiText(&L::startTravel, "Start Travel"), kTrackBlue,
                                true, body_),
                    actions_.startTravel, "startTravelButton");
                add(trackButton(Glyph::login, uiText(&L::alreadyAtLocation, "Already at Location"),
                                kTrackBlue, false, body_),
                    actions_.checkIn, "alreadyAtLocationButton");
            }
        } else if (a.status != ScheduledActivityStatus::inProgress) {
            auto* ready = new QFrame(body_);
            ready->setObjectName(QStringLiteral("readyToStart"));
            ready->setStyleSheet(
                QStringLiteral("QFrame#readyToStart { background: %1; border-radius: 12px; }")
                    .arg(trackTint(kTrackLightBlue)));
            auto* line = new QVBoxLayout(ready);
            auto* what = new QLabel(
                QStringLiteral("\u2193 ") + uiText(&L::readyToStartJob, "Ready to start the job"), ready);
            what->setAlignment(Qt::AlignCenter);
            styleLabel(what, TextRole::bodyMedium, QColor::fromRgb(kTrackBlue), 600);
            auto* hint = new QLabel(uiText(&L::tapStartJobBelow, "Tap \"Start Job\" below to begin"), ready);
            hint->setAlignment(Qt::AlignCenter);
            line->addWidget(what);
            line->addWidget(hint);
            column->addWidget(ready);
        } else {
            if (paused)
                add(trackButton(Glyph::playArrow, uiText(&L::quoteFollowUpsResume, "Resume"), kTrackGreen,
                                true, body_),
                    actions_.resume, "resumeButton");
            else
                add(trackButton(Glyph::pause, uiText(&L::pauseJob, "Pause"), kTrackAmber, false, body_),
                    actions_.pause, "pauseButton");
            auto* out =
                trackButton(Glyph::logout, uiText(&L::doCheckout, "Check out"), kTrackBlue, true, body_);
            add(out, actions_.checkOut, "checkOutButton");
            out->setEnabled(!paused);
        }
    }
    if (clock_) {
        tick();
        timer_->start();
    }
}

}  // namespace hm
