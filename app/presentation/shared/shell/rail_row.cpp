#include "presentation/shared/shell/rail_row.h"

#include <QFontMetrics>
#include <QPainter>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

const QColor kPaint = QColor::fromRgba(HmFixed::kPaint);

QColor whiteAt(double opacity) {
    QColor c(Qt::white);
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

}  // namespace

QString badgeCountText(int count) {
    if (count <= 0) return {};
    return count >= 100 ? QStringLiteral("99+") : QString::number(count);
}

RailRow::RailRow(Kind kind, const QString& label, char16_t icon, QWidget* parent)
    : QAbstractButton(parent), kind_(kind), icon_(icon) {
    setText(label);
    setCheckable(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RailRow::setActive(bool active) {
    active_ = active;
    // Screen readers hear an active row as selected.
    setCheckable(active);
    setChecked(active);
    update();
}

void RailRow::setLocked(bool locked) {
    locked_ = locked;
    update();
}

void RailRow::setBadgeCount(int count) {
    badge_ = count;
    update();
}

QSize RailRow::sizeHint() const {
    return QSize(200, kind_ == Kind::door ? 48 : 40);
}

void RailRow::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void RailRow::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void RailRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    const QString family = AppTheme::fontFamily();
    if (kind_ == Kind::door) {
        const QColor fg = active_ ? QColor(Qt::white) : whiteAt(0.78);
        if (active_) {
            p.fillRect(r, QColor::fromRgba(0x14FFFFFF));
            p.fillRect(QRect(r.left(), r.bottom() - 2, r.width(), 3), kPaint);
        } else if (hovered_ || hasFocus()) {
            p.fillRect(r, whiteAt(0.05));
        }
        int x = 16;
        p.drawPixmap(x, (r.height() - 20) / 2, glyphPixmap(icon_, 20, fg));
        x += 20 + 12;
        QFont font(family);
        font.setPixelSize(16);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.setPen(fg);
        int trailing = 12;
        const QString badge = badgeCountText(badge_);
        QFont badgeFont(family);
        badgeFont.setPixelSize(12);
        badgeFont.setBold(true);
        const int badgeWidth =
            badge.isEmpty() ? 0 : std::max(20, QFontMetrics(badgeFont).horizontalAdvance(badge) + 12);
        const int lockWidth = locked_ ? 16 + 6 : 0;
        const int textWidth = r.width() - x - trailing - lockWidth - (badgeWidth ? badgeWidth + 6 : 0);
        const QString elided = QFontMetrics(font).elidedText(text(), Qt::ElideRight, std::max(0, textWidth));
        const int drawn = QFontMetrics(font).horizontalAdvance(elided);
        p.drawText(QRect(x, 0, textWidth, r.height()), Qt::AlignVCenter | Qt::AlignLeft, elided);
        x += drawn + 6;
        if (locked_) {
            p.drawPixmap(x, (r.height() - 16) / 2, glyphPixmap(Glyph::lockOutline, 16, fg));
            x += 16 + 6;
        }
        if (badgeWidth) {
            const QRectF pill(x, (r.height() - 20) / 2.0, badgeWidth, 20);
            p.setPen(Qt::NoPen);
            p.setBrush(kPaint);
            p.drawRoundedRect(pill, 10, 10);
            p.setFont(badgeFont);
            p.setPen(QColor::fromRgba(HmFixed::kNearBlack));
            p.drawText(pill, Qt::AlignCenter, badge);
        }
        return;
    }
    // Page rows sit indented under the door's label.
    const QColor fg = active_ ? QColor(Qt::white) : whiteAt(0.72);
    if (!active_ && (hovered_ || hasFocus())) p.fillRect(r, whiteAt(0.05));
    const QRectF dot(48 + 0.5, r.height() / 2.0 - 3, 6, 6);
    if (active_) {
        p.setPen(Qt::NoPen);
        p.setBrush(kPaint);
    } else {
        p.setPen(QPen(fg, 1));
        p.setBrush(Qt::NoBrush);
    }
    p.drawEllipse(dot);
    int x = 48 + 6 + 12;
    QFont font(family);
    font.setPixelSize(14);
    font.setWeight(active_ ? QFont::DemiBold : QFont::Normal);
    p.setFont(font);
    p.setPen(fg);
    const int textWidth = r.width() - x - 12 - (locked_ ? 20 : 0);
    const QString elided = QFontMetrics(font).elidedText(text(), Qt::ElideRight, std::max(0, textWidth));
    p.drawText(QRect(x, 0, textWidth, r.height()), Qt::AlignVCenter | Qt::AlignLeft, elided);
    if (locked_)
        p.drawPixmap(x + QFontMetrics(font).horizontalAdvance(elided) + 6, (r.height() - 14) / 2,
                     glyphPixmap(Glyph::lockOutline, 14, fg));
}

}  // namespace hm
