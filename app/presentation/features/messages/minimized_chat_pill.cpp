#include "presentation/features/messages/minimized_chat_pill.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_tab_chip.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

MinimizedChatPill::MinimizedChatPill(std::function<void()> onTap, std::function<void()> onClose,
                                     QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("minimizedChatPill"));
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 6, 6, 6);
    row->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(Glyph::forum, 18, scheme.onPrimary));
    row->addWidget(icon);
    label_ = new ElidedLabel(QString(), this);
    label_->setObjectName(QStringLiteral("minimizedChatLabel"));
    label_->setMaximumWidth(160);
    styleLabel(label_, TextRole::labelLarge, scheme.onPrimary, QFont::DemiBold);
    row->addWidget(label_);
    badge_ = new QLabel(this);
    badge_->setObjectName(QStringLiteral("minimizedChatBadge"));
    badge_->setAlignment(Qt::AlignCenter);
    badge_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 9px; padding: 0 6px; "
                                         "font-weight: bold;")
                              .arg(scheme.onPrimary.name(), scheme.primary.name()));
    badge_->hide();
    row->addWidget(badge_);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("minimizedChatClose"));
    close->setAutoRaise(true);
    close->setIcon(glyphIcon(Glyph::close, 18, scheme.onPrimary));
    close->setToolTip(uiTexts().close());
    connect(close, &QToolButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose) onClose();
    });
    row->addWidget(close);
}

void MinimizedChatPill::setContent(const QString& label, qint64 count) {
    label_->setFullText(label);
    badge_->setText(count > 0 ? ChatTabChip::countText(count) : QString());
    badge_->setVisible(count > 0);
    adjustSize();
}

QString MinimizedChatPill::label() const {
    return label_->fullText();
}

QString MinimizedChatPill::badgeText() const {
    return badge_->text();
}

void MinimizedChatPill::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

void MinimizedChatPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::current().scheme.primary);
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
}

}  // namespace hm
