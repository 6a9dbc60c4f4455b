#include "presentation/features/activity_timer/draggable_activity_bubble.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

#include "core/time/clock.h"
#include "core/utils/readable_color.h"
#include "data/models/project/project.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/activity_timer/activity_crew_avatars.h"
#include "presentation/theme/app_colors.h"

namespace hm {

namespace {

constexpr int kMargin = 6;  // room for the pulse and the shadow around the pill
constexpr int kPillHeight = 40;

QFont monoFont(int pixelSize) {
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QLabel* glyphLabel(char16_t glyph, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(glyph, size, color));
    label->setFixedSize(size, size);
    return label;
}


}  // namespace

DraggableActivityBubble::DraggableActivityBubble(const ScheduledActivity& activity,
                                                 const ActivityBubbleLook& look, int initialBottom,
                                                 QWidget* parent)
    : QWidget(parent)
    , activity_(activity)
    , look_(look)
    , initialBottom_(initialBottom)
    , bottom_(initialBottom) {
    setObjectName(QStringLiteral("activityBubble"));
    setAttribute(Qt::WA_TranslucentBackground);
    pulse_ = new QVariantAnimation(this);
    // Up in 1.5 s and back down in 1.5 s, looping, so the motion never jumps at a turn.
    pulse_->setStartValue(0.0);
    pulse_->setKeyValueAt(0.5, 1.0);
    pulse_->setEndValue(0.0);
    pulse_->setDuration(3000);
    pulse_->setLoopCount(-1);
    connect(pulse_, &QVariantAnimation::valueChanged, this, [this] {
        if (!expanded_) QWidget::update();
    });
    pulse_->start();
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &DraggableActivityBubble::tick);
    startTimer();
}

DraggableActivityBubble::~DraggableActivityBubble() = default;

void DraggableActivityBubble::startTimer() {
    timer_->stop();
    tick();
    timer_->start();
}

void DraggableActivityBubble::tick() {
    elapsed_ = ActivityTimerFace::elapsed(activity_, Clock::instance().now());
    syncPulse();
    if (expanded_ && cardTime_) {
        cardTime_->setText(formattedTime());
        rebuildCard();
    } else {
        const QSize size = pillSize();
        QWidget::update();
        if (size != this->size()) {
            resize(size);
            emit placementChanged();
        }
    }
}

void DraggableActivityBubble::syncPulse() {
    const bool paused = ActivityTimerFace::isPaused(activity_);
    if (paused && pulse_->state() == QAbstractAnimation::Running) pulse_->pause();
    if (!paused && pulse_->state() != QAbstractAnimation::Running) {
        if (pulse_->state() == QAbstractAnimation::Paused)
            pulse_->resume();
        else
            pulse_->start();
    }
}

bool DraggableActivityBubble::isPulsing() const {
    return pulse_->state() == QAbstractAnimation::Running;
}

bool DraggableActivityBubble::isOvertime() const {
    return ActivityTimerFace::isOvertime(activity_, elapsed_);
}

QColor DraggableActivityBubble::currentColor() const {
    return isOvertime() ? QColor::fromRgba(ActivityTimerFace::kOvertimeColor) : look_.color;
}

void DraggableActivityBubble::update(const ScheduledActivity& activity, const ActivityBubbleLook& look,
                                     int initialBottom) {
    const bool otherActivity = activity.id != activity_.id;
    activity_ = activity;
    look_ = look;
    if (!dragged_ && initialBottom != initialBottom_) bottom_ = initialBottom;
    initialBottom_ = initialBottom;
    if (otherActivity)
        startTimer();
    else
        tick();
    emit placementChanged();
}

void DraggableActivityBubble::setRightInset(int inset) {
    rightInset_ = inset;
    emit placementChanged();
}

void DraggableActivityBubble::dragBy(QPointF delta) {
    dragged_ = true;
    const QWidget* window = parentWidget();
    const int w = window ? window->width() : 0;
    const int h = window ? window->height() : 0;
    const auto moved = ActivityTimerFace::dragged({bottom_, right_}, delta.x(), delta.y(), w, h);
    bottom_ = moved.bottom;
    right_ = moved.right;
    emit placementChanged();
}

void DraggableActivityBubble::setExpanded(bool expanded) {
    if (expanded_ == expanded) return;
    expanded_ = expanded;
    if (expanded_) {
        rebuildCard();
    } else {
        delete card_;
        card_ = nullptr;
        cardTime_ = nullptr;
        cardTimeIcon_ = nullptr;
        resize(pillSize());
    }
    QWidget::update();
    emit placementChanged();
}

QSize DraggableActivityBubble::pillSize() const {
    QFont labelFont = font();
    labelFont.setPixelSize(12);
    labelFont.setWeight(QFont::DemiBold);
    const int labelWidth = std::min(110, QFontMetrics(labelFont).horizontalAdvance(look_.label));
    const int timeWidth = QFontMetrics(monoFont(14)).horizontalAdvance(formattedTime());
    const auto crew = ActivityTimerFace::crew(activity_);
    int width = 12 + 18 + 6 + labelWidth + 8;
    if (!crew.empty()) width += ActivityCrewAvatars::widthFor(int(crew.size())) + 8;
    if (ActivityTimerFace::isPaused(activity_)) width += 14 + 4;
    width += timeWidth + 4 + 28 + 6;
    return {width + 2 * kMargin, kPillHeight + 2 * kMargin};
}

QRect DraggableActivityBubble::closeRect() const {
    return {width() - kMargin - 6 - 28, kMargin + (kPillHeight - 28) / 2, 28, 28};
}

void DraggableActivityBubble::paintEvent(QPaintEvent*) {
    if (expanded_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = currentColor();
    const QColor fg = QColor::fromRgba(ReadableColor::foreground(c.rgba()));
    const double v = pulse_->currentValue().toDouble();
    const QRectF pill(kMargin, kMargin, width() - 2 * kMargin, kPillHeight);
    const QPointF centre = pill.center();
    p.translate(centre);
    p.scale(1 + 0.05 * v, 1 + 0.05 * v);
    p.translate(-centre);

    QColor shadow = c;
    shadow.setAlphaF(0.4 * 0.35);
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(shadow);
        p.drawRoundedRect(pill.adjusted(-i, -i + 2, i, i + 2), 24, 24);
    }
    p.setBrush(c);
    p.drawRoundedRect(pill, 24, 24);

    qreal x = pill.left() + 12;
    const qreal cy = pill.center().y();
    p.drawPixmap(QPointF(x, cy - 9), glyphPixmap(look_.icon, 18, fg));
    x += 18 + 6;
    QFont labelFont = font();
    labelFont.setPixelSize(12);
    labelFont.setWeight(QFont::DemiBold);
    p.setFont(labelFont);
    p.setPen(fg);
    const QFontMetrics fm(labelFont);
    const int labelWidth = std::min(110, fm.horizontalAdvance(look_.label));
    p.drawText(QRectF(x, pill.top(), labelWidth, pill.height()), Qt::AlignVCenter | Qt::AlignLeft,
               fm.elidedText(look_.label, Qt::ElideRight, labelWidth));
    x += labelWidth + 8;
    const auto crew = ActivityTimerFace::crew(activity_);
    if (!crew.empty()) {
        ActivityCrewAvatars::paint(p, QPointF(x, cy - 11), crew);
        x += ActivityCrewAvatars::widthFor(int(crew.size())) + 8;
    }
    if (ActivityTimerFace::isPaused(activity_)) {
        p.drawPixmap(QPointF(x, cy - 7), glyphPixmap(Glyph::pause, 14, fg));
        x += 14 + 4;
    }
    p.setFont(monoFont(14));
    p.setPen(fg);
    p.drawText(QRectF(x, pill.top(), closeRect().left() - x, pill.height()), Qt::AlignVCenter | Qt::AlignLeft,
               formattedTime());
    const QRect close = closeRect();
    p.drawPixmap(close.center() - QPoint(8, 8) + QPoint(1, 1), glyphPixmap(Glyph::close, 16, fg));
}

void DraggableActivityBubble::mousePressEvent(QMouseEvent* event) {
    if (expanded_) return QWidget::mousePressEvent(event);
    pressPos_ = event->globalPosition();
    pressMoved_ = false;
    pressOnClose_ = closeRect().contains(event->position().toPoint());
}

void DraggableActivityBubble::mouseMoveEvent(QMouseEvent* event) {
    if (expanded_ || pressOnClose_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPointF delta = event->globalPosition() - pressPos_;
    if (!pressMoved_ && delta.manhattanLength() < 4) return;
    pressMoved_ = true;
    pressPos_ = event->globalPosition();
    dragBy(delta);
}

void DraggableActivityBubble::mouseReleaseEvent(QMouseEvent* event) {
    if (expanded_) return QWidget::mouseReleaseEvent(event);
    if (pressMoved_) return;
    if (pressOnClose_) {
        if (closeRect().contains(event->position().toPoint()) && onCollapse) onCollapse();
        return;
    }
    setExpanded(true);
}

void DraggableActivityBubble::rebuildCard() {
    const QColor c = currentColor();
    const int windowWidth = parentWidget() ? parentWidget()->width() : 360;
    const int cardWidth = std::clamp(windowWidth - 32, 200, 320);
    delete card_;
    card_ = new QWidget(this);
    card_->setObjectName(QStringLiteral("activityBubbleCard"));
    card_->setAttribute(Qt::WA_StyledBackground);
    QColor border = c;
    border.setAlphaF(0.3);
    card_->setStyleSheet(QStringLiteral("#activityBubbleCard { background: #FFFFFF; border: 2px solid %1;"
                                        " border-radius: 16px; }")
                             .arg(AppColors::css(border)));
    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    auto* iconTile = new QLabel(card_);
    QColor tint = c;
    tint.setAlphaF(0.15);
    iconTile->setPixmap(glyphPixmap(look_.icon, 18, c));
    iconTile->setAlignment(Qt::AlignCenter);
    iconTile->setFixedSize(34, 34);
    iconTile->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(AppColors::css(tint)));
    header->addWidget(iconTile);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* typeName = new QLabel(look_.typeName, card_);
    typeName->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px; font-weight: 600; letter-spacing: 0.5px;")
            .arg(AppColors::css(c)));
    titles->addWidget(typeName);
    if (activity_.project) {
        const Project& project = *activity_.project;
        const QString code = project.code.value_or(QString());
        const QString clientName = project.client ? project.client->name : QString();
        const QString name = !clientName.isEmpty() ? clientName : project.title.value_or(QString());
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        if (!code.isEmpty()) {
            auto* badge = new QLabel(code, card_);
            badge->setTextFormat(Qt::PlainText);
            badge->setStyleSheet(
                QStringLiteral("background: #ECEFF4; color: #37474F; border-radius: 4px;"
                               " padding: 1px 5px; font-size: 11px; font-weight: 600;"));
            line->addWidget(badge);
        }
        if (!name.isEmpty()) {
            auto* nameLabel = new QLabel(card_);
            nameLabel->setTextFormat(Qt::PlainText);
            nameLabel->setText(
                QFontMetrics(nameLabel->font()).elidedText(name, Qt::ElideRight, cardWidth - 150));
            nameLabel->setStyleSheet(QStringLiteral("color: #1C1B1F; font-size: 13px;"));
            line->addWidget(nameLabel, 1);
        }
        line->addStretch();
        titles->addLayout(line);
    }
    header->addLayout(titles, 1);
    auto* minimize = new QToolButton(card_);
    minimize->setObjectName(QStringLiteral("activityBubbleMinimize"));
    minimize->setIcon(glyphIcon(Glyph::remove, 20, QColor(0x49, 0x45, 0x4F)));
    minimize->setAutoRaise(true);
    minimize->setCursor(Qt::PointingHandCursor);
    connect(minimize, &QToolButton::clicked, this, [this] { setExpanded(false); });
    header->addWidget(minimize, 0, Qt::AlignTop);
    column->addLayout(header);

    auto* strip = new QWidget(card_);
    strip->setObjectName(QStringLiteral("activityBubbleTimerStrip"));
    QColor stripTint = c;
    stripTint.setAlphaF(0.1);
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("#activityBubbleTimerStrip { background: %1; border-radius: 10px; }")
                             .arg(AppColors::css(stripTint)));
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(12, 10, 12, 10);
    const char16_t stateGlyph = ActivityTimerFace::isPaused(activity_) ? Glyph::pause
                                : isOvertime()                         ? Glyph::warningAmber
                                                                       : Glyph::timer;
    stripRow->addStretch();
    cardTimeIcon_ = glyphLabel(stateGlyph, 20, c, strip);
    cardTimeIcon_->setObjectName(QStringLiteral("activityBubbleStateIcon"));
    cardTimeIcon_->setProperty("glyph", int(stateGlyph));
    stripRow->addWidget(cardTimeIcon_);
    cardTime_ = new QLabel(formattedTime(), strip);
    cardTime_->setObjectName(QStringLiteral("activityBubbleCardTime"));
    cardTime_->setFont(monoFont(22));
    cardTime_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::css(c)));
    stripRow->addWidget(cardTime_);
    stripRow->addStretch();
    column->addWidget(strip);

    if (activity_.durationMinutes) {
        auto* planned = new QLabel(QStringLiteral("⏱ %1 min").arg(*activity_.durationMinutes), card_);
        planned->setAlignment(Qt::AlignCenter);
        planned->setStyleSheet(QStringLiteral("color: #6B6F76; font-size: 12px;"));
        column->addWidget(planned);
    }

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    auto actionButton = [this](const QString& name, char16_t glyph, const QString& label,
                               const QColor& color) {
        auto* button = new QPushButton(glyphIcon(glyph, 16, color), label, card_);
        button->setObjectName(name);
        button->setCursor(Qt::PointingHandCursor);
        QColor fill = color;
        fill.setAlphaF(0.1);
        QColor edge = color;
        edge.setAlphaF(0.3);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 8px;"
                           " color: %3; font-size: 12px; font-weight: 600; padding: 8px; }")
                .arg(AppColors::css(fill), AppColors::css(edge), AppColors::css(color)));
        return button;
    };
    auto* details = actionButton(QStringLiteral("activityBubbleDetails"), Glyph::openInNew,
                                 uiText(&AppLocalizations::details, "Details"), QColor(0x1E, 0x6F, 0xB8));
    connect(details, &QPushButton::clicked, this, [this] {
        const ScheduledActivity activity = activity_;
        setExpanded(false);
        if (onDetails) onDetails(activity);
    });
    auto* complete = actionButton(QStringLiteral("activityBubbleComplete"), Glyph::checkCircle,
                                  uiText(&AppLocalizations::completeActivity, "Complete Job"),
                                  QColor::fromRgba(0xFF2B7A48));
    connect(complete, &QPushButton::clicked, this, [this] {
        if (onComplete) onComplete(activity_);
    });
    actions->addWidget(details, 1);
    actions->addWidget(complete, 1);
    column->addLayout(actions);

    card_->setFixedWidth(cardWidth);
    card_->adjustSize();
    card_->move(kMargin, kMargin);
    card_->show();
    resize(card_->width() + 2 * kMargin, card_->height() + 2 * kMargin);
}

}  // namespace hm
