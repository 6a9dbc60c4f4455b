#include "presentation/features/messages/chat_tab_chip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ChatTabChip::ChatTabChip(char16_t icon, const QString& label, const QColor& accent,
                         std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), icon_(icon), accent_(accent), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("chatTabChip"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(4);
    iconLabel_ = new QLabel(this);
    row->addWidget(iconLabel_);
    label_ = new QLabel(label, this);
    label_->setObjectName(QStringLiteral("chatTabChipLabel"));
    row->addWidget(label_);
    row->addSpacing(1);
    badge_ = new QLabel(this);
    badge_->setObjectName(QStringLiteral("chatTabChipBadge"));
    badge_->setAlignment(Qt::AlignCenter);
    QFont small = badge_->font();
    small.setPixelSize(10);
    small.setWeight(QFont::Bold);
    badge_->setFont(small);
    badge_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 0 5px;")
                              .arg(accent_.name(), AppTheme::current().scheme.onPrimary.name()));
    badge_->hide();
    row->addWidget(badge_);
    restyle();
}

QString ChatTabChip::countText(qint64 count) {
    return count < 100 ? QString::number(count) : QStringLiteral("99+");
}

QString ChatTabChip::badgeText() const {
    return count_ > 0 ? countText(count_) : QString();
}

void ChatTabChip::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    restyle();
}

void ChatTabChip::setUnreadCount(qint64 count) {
    count_ = count;
    badge_->setText(badgeText());
    badge_->setVisible(count > 0);
}

void ChatTabChip::restyle() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor ink = selected_ ? accent_ : scheme.onSurfaceVariant;
    setStyleSheet(
        QStringLiteral("#chatTabChip { background: %1; border: 1px solid %2; border-radius: 14px; }")
            .arg(selected_ ? AppColors::css(AppColors::withAlpha(accent_, 0.12))
                           : QStringLiteral("transparent"),
                 selected_ ? AppColors::css(AppColors::withAlpha(accent_, 0.4))
                           : scheme.outlineVariant.name()));
    iconLabel_->setPixmap(glyphPixmap(icon_, 14, ink));
    styleLabel(label_, TextRole::labelMedium, ink, selected_ ? QFont::Bold : QFont::Medium);
}

void ChatTabChip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

}  // namespace hm
