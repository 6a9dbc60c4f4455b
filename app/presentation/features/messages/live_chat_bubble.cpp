#include "presentation/features/messages/live_chat_bubble.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
// The halo around the pill: the pulse breathes through it rather than scaling the controls inside.
constexpr int kBubbleHalo = 6;
}  // namespace

LiveChatBubble::LiveChatBubble(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("liveChatBubble"));
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kBubbleHalo + 12, kBubbleHalo + 8, kBubbleHalo + 12, kBubbleHalo + 8);
    row->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    title_->setObjectName(QStringLiteral("liveChatBubbleTitle"));
    title_->setMaximumWidth(180);
    styleLabel(title_, TextRole::labelLarge, Qt::white, QFont::DemiBold);
    texts->addWidget(title_);
    subtitle_ = new QLabel(this);
    subtitle_->setTextFormat(Qt::PlainText);
    subtitle_->setObjectName(QStringLiteral("liveChatBubbleSubtitle"));
    subtitle_->setMaximumWidth(180);
    QColor faded(Qt::white);
    faded.setAlphaF(0.7);
    styleLabel(subtitle_, TextRole::bodySmall, faded);
    texts->addWidget(subtitle_);
    row->addLayout(texts);
    badge_ = new QLabel(this);
    badge_->setObjectName(QStringLiteral("liveChatBubbleBadge"));
    badge_->setAlignment(Qt::AlignCenter);
    badge_->setMinimumWidth(20);
    badge_->setFixedHeight(20);
    badge_->setStyleSheet(
        QStringLiteral("background: white; color: %1; border-radius: 10px; padding: 1px 6px; "
                       "font-weight: bold;")
            .arg(scheme.primary.name()));
    row->addWidget(badge_, 0, Qt::AlignVCenter);
    pulse_ = new QVariantAnimation(this);
    pulse_->setStartValue(0.0);
    pulse_->setEndValue(1.0);
    pulse_->setDuration(1200);
    connect(pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        pulseValue_ = value.toDouble();
        update();
    });
    // Forward, then back, for ever.
    connect(pulse_, &QVariantAnimation::finished, this, [this] {
        pulse_->setDirection(pulse_->direction() == QAbstractAnimation::Forward
                                 ? QAbstractAnimation::Backward
                                 : QAbstractAnimation::Forward);
        pulse_->start();
    });
    pulse_->start();
}

QString LiveChatBubble::badgeText() const {
    return content_.unread > 0 ? QString::number(content_.unread) : QString();
}

void LiveChatBubble::setContent(const Content& content) {
    const bool sameLeading =
        leading_ && content.avatarName == content_.avatarName && content.avatarUrl == content_.avatarUrl;
    content_ = content;
    // One line each, cut at the column's 180 pixels.
    title_->setText(title_->fontMetrics().elidedText(content.title, Qt::ElideRight, 180));
    subtitle_->setText(
        subtitle_->fontMetrics().elidedText(content.subtitle.simplified(), Qt::ElideRight, 180));
    title_->setToolTip(content.title);
    subtitle_->setVisible(!content.subtitle.isEmpty());
    badge_->setText(badgeText());
    badge_->setVisible(content.unread > 0);
    if (!sameLeading) {
        delete leading_;
        if (content.avatarName) {
            leading_ = new UserAvatar(content.avatarUrl, *content.avatarName, 12, this);
        } else {
            auto* icon = new QLabel(this);
            icon->setPixmap(glyphPixmap(Glyph::supportAgent, 18, Qt::white));
            leading_ = icon;
        }
        leading_->setObjectName(QStringLiteral("liveChatBubbleLeading"));
        static_cast<QHBoxLayout*>(layout())->insertWidget(0, leading_);
    }
    adjustSize();
}

void LiveChatBubble::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = AppTheme::current().scheme.primary;
    const QRectF pill = QRectF(rect()).adjusted(kBubbleHalo, kBubbleHalo, -kBubbleHalo, -kBubbleHalo);
    QColor halo = primary;
    halo.setAlphaF(0.10 + 0.22 * pulseValue_);
    const double grow = kBubbleHalo * pulseValue_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    const QRectF outer = pill.adjusted(-grow, -grow, grow, grow);
    painter.drawRoundedRect(outer, outer.height() / 2, outer.height() / 2);
    painter.setBrush(primary);
    painter.drawRoundedRect(pill, std::min(24.0, pill.height() / 2), std::min(24.0, pill.height() / 2));
}

void LiveChatBubble::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    dragging_ = false;
    pressGlobal_ = lastGlobal_ = event->globalPosition().toPoint();
}

void LiveChatBubble::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const QPoint now = event->globalPosition().toPoint();
    if (!dragging_ && (now - pressGlobal_).manhattanLength() < 6) return;
    dragging_ = true;
    const QPoint delta = now - lastGlobal_;
    lastGlobal_ = now;
    if (onDrag) onDrag(delta.x(), delta.y());
}

void LiveChatBubble::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (!dragging_ && onTap) onTap();
    dragging_ = false;
}

}  // namespace hm
