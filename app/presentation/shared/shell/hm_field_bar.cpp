#include "presentation/shared/shell/hm_field_bar.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/shared/shell/rail_row.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

// One slot: icon with an optional badge, the label below it, a signal-coloured marker along the top when
// active.
class FieldSlot : public QAbstractButton {
public:
    FieldSlot(const QString& label, char16_t icon, QString route, QWidget* parent)
        : QAbstractButton(parent), icon_(icon), route_(std::move(route)) {
        setText(label);
        setAccessibleName(label);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(this, &QAbstractButton::clicked, this, [this] { navigateFromShell(route_); });
    }
    void setActive(bool active) {
        setCheckable(active);
        setChecked(active);
        active_ = active;
        update();
    }
    void setBadge(int count) {
        badge_ = count;
        update();
    }
    bool isActive() const { return active_; }
    int badge() const { return badge_; }

protected:
    void paintEvent(QPaintEvent*) override {
        const HmColors& t = hmColors(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor fg = active_ ? t[u"ink"] : t[u"muted"];
        if (active_) p.fillRect(QRect(0, 0, width(), 3), t[u"signal"]);
        const int iconY = (height() - 24 - 2 - 16) / 2;
        const int iconX = (width() - 24) / 2;
        p.drawPixmap(iconX, iconY, glyphPixmap(icon_, 24, fg));
        const QString badge = badgeCountText(badge_);
        if (!badge.isEmpty()) {
            QFont f(AppTheme::fontFamily());
            f.setPixelSize(10);
            f.setBold(true);
            const int w = std::max(16, QFontMetrics(f).horizontalAdvance(badge) + 8);
            const QRectF pill(iconX + 14, iconY - 4, w, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(t[u"signal"]);
            p.drawRoundedRect(pill, 8, 8);
            p.setFont(f);
            p.setPen(t[u"on-signal"]);
            p.drawText(pill, Qt::AlignCenter, badge);
        }
        QFont font(AppTheme::fontFamily());
        font.setPixelSize(12);
        font.setWeight(active_ ? QFont::DemiBold : QFont::Normal);
        p.setFont(font);
        p.setPen(fg);
        const QRect textRect(2, iconY + 24 + 2, width() - 4, 16);
        p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop,
                   QFontMetrics(font).elidedText(text(), Qt::ElideRight, textRect.width()));
    }

private:
    char16_t icon_;
    QString route_;
    bool active_ = false;
    int badge_ = 0;
};

namespace {

// Texts of the bar, in one place until the catalogue getters replace them.
QString todayText() {
    return QStringLiteral("Today");
}
QString jobsText() {
    return QStringLiteral("Jobs");
}
QString clockText() {
    return QStringLiteral("Clock");
}
QString messagesText() {
    return QStringLiteral("Messages");
}

bool isOrUnder(const QString& path, const QString& root) {
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

}  // namespace

bool HmFieldBar::todayActive(const FieldBarState& s) {
    return s.locatedDoorKey == u"today" && !isOrUnder(s.path, QStringLiteral("/messages"));
}
bool HmFieldBar::jobsActive(const FieldBarState& s) {
    return s.locatedDoorKey == u"jobs";
}
bool HmFieldBar::clockActive(const FieldBarState& s) {
    return isOrUnder(s.path, QStringLiteral("/time-clock"));
}
bool HmFieldBar::messagesActive(const FieldBarState& s) {
    return isOrUnder(s.path, QStringLiteral("/messages")) || isOrUnder(s.path, QStringLiteral("/chat"));
}

HmFieldBar::HmFieldBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("HmFieldBar"));
    setFixedHeight(kHeight + 1);
    const HmColors& t = hmColors(this);
    setStyleSheet(
        QStringLiteral("QFrame#HmFieldBar { background: %1; border: none; border-top: 1px solid %2; }")
            .arg(t[u"surface"].name(), t[u"line"].name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 1, 0, 0);
    row->setSpacing(0);
    today_ = new FieldSlot(todayText(), Glyph::sun, QStringLiteral("/today"), this);
    jobs_ = new FieldSlot(jobsText(), Glyph::homeRepair, QStringLiteral("/projects"), this);
    clock_ = new FieldSlot(clockText(), Glyph::schedule, QStringLiteral("/time-clock"), this);
    messages_ = new FieldSlot(messagesText(), Glyph::forum, QStringLiteral("/messages"), this);
    captureSlot_ = new QWidget(this);
    captureSlot_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* captureLayout = new QHBoxLayout(captureSlot_);
    captureLayout->setContentsMargins(0, 0, 0, 0);
    today_->setObjectName(QStringLiteral("FieldSlotToday"));
    jobs_->setObjectName(QStringLiteral("FieldSlotJobs"));
    clock_->setObjectName(QStringLiteral("FieldSlotClock"));
    messages_->setObjectName(QStringLiteral("FieldSlotMessages"));
    for (QWidget* slot : {static_cast<QWidget*>(today_), static_cast<QWidget*>(jobs_), captureSlot_,
                          static_cast<QWidget*>(clock_), static_cast<QWidget*>(messages_)})
        row->addWidget(slot, 1);
}

void HmFieldBar::setState(const FieldBarState& state) {
    today_->setActive(todayActive(state));
    jobs_->setActive(jobsActive(state));
    clock_->setActive(clockActive(state));
    messages_->setActive(messagesActive(state));
    messages_->setBadge(state.unreadCount);
}

void HmFieldBar::setCaptureButton(QWidget* button) {
    if (!button) return;
    button->setParent(captureSlot_);
    captureSlot_->layout()->addWidget(button);
    static_cast<QHBoxLayout*>(captureSlot_->layout())->setAlignment(button, Qt::AlignCenter);
}

}  // namespace hm
