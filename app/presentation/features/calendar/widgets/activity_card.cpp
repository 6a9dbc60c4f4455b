#include "presentation/features/calendar/widgets/activity_card.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "core/utils/contact_links.h"
#include "presentation/features/calendar/layout/google_event_links.h"
#include "presentation/features/calendar/widgets/activity_hover_popover.h"

#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ActivityCard::ActivityCard(ScheduledActivity activity, QColor color, ActivityCardText text, Hooks hooks,
                           QWidget* parent)
    : QWidget(parent)
    , activity_(std::move(activity))
    , color_(std::move(color))
    , text_(std::move(text))
    , hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("activityCard"));
    setCursor(Qt::PointingHandCursor);
    if (!hooks_.makePopover) setToolTip(text_.title);
    setAttribute(Qt::WA_Hover);
}

void ActivityCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (dragging_) painter.setOpacity(0.3);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, 4, 4);
    QColor fill = color_;
    const bool done = activity_.status == ScheduledActivityStatus::completed ||
                      activity_.status == ScheduledActivityStatus::cancelled;
    fill.setAlphaF(activity_.isCarriedOverDay || done ? 0.10 : 0.18);
    painter.fillPath(shape, hmColors(this)[u"surface"]);
    painter.fillPath(shape, fill);
    QPen border(color_);
    border.setWidthF(1);
    if (activity_.isCarriedOverDay) border.setStyle(Qt::DashLine);
    painter.setPen(border);
    painter.drawPath(shape);
    painter.fillRect(QRectF(box.left(), box.top() + 2, 3, box.height() - 4), color_);

    const QStringList lines = activityCardLines(text_, height());
    QFont bold = textFont(TextRole::labelMedium, 700);
    QFont plain = textFont(TextRole::labelSmall, 400);
    const QColor ink = hmColors(this)[u"ink"];
    const QColor muted = hmColors(this)[u"muted"];
    double y = 3;
    const double left = 8;
    const double width = box.width() - left - 4;
    for (int i = 0; i < lines.size(); ++i) {
        const bool isTitle = lines[i] == text_.title || (i == 0 && lines.size() == 1);
        painter.setFont(isTitle ? bold : plain);
        painter.setPen(isTitle ? ink : muted);
        const QFontMetricsF metrics(painter.font());
        if (y + metrics.height() > height() + 2) break;
        painter.drawText(QRectF(left, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(lines[i], Qt::ElideRight, width));
        y += metrics.height();
    }
    if (const QRect badge = linkBadgeRect(); !badge.isEmpty()) {
        QColor ground = Qt::white;
        ground.setAlphaF(0.9);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRoundedRect(badge, 3, 3);
        painter.setBrush(QColor::fromRgba(google_event_links::kGoogleBlue));
        painter.drawRect(badge.adjusted(4, 4, -4, -4));
    }
    if (activity_.isOverdue() || done) {
        const QColor dot =
            activity_.isOverdue() ? QColor::fromRgb(HmFixed::kDanger) : QColor::fromRgb(HmFixed::kSuccess);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(QPointF(box.right() - 6, box.top() + 6), 3, 3);
    }
}

QRect ActivityCard::linkBadgeRect() const {
    if (!activity_.googleHtmlLink || activity_.googleHtmlLink->isEmpty()) return {};
    return QRect(width() - 18, height() - 18, 16, 16);
}

void ActivityCard::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    pointerEntered();
}

void ActivityCard::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointerLeft();
}

void ActivityCard::restartHoverTimer(int delayMs, std::function<void()> then) {
    // One pending show or hide at a time: a new one always replaces the old.
    delete hoverTimer_;
    hoverTimer_ = new QTimer(this);
    hoverTimer_->setSingleShot(true);
    connect(hoverTimer_, &QTimer::timeout, this, std::move(then));
    hoverTimer_->start(delayMs);
}

void ActivityCard::pointerEntered() {
    if (!hooks_.makePopover || dragging_) return;
    restartHoverTimer(kPopoverShowDelayMs, [this] { showPopover(); });
}

void ActivityCard::pointerLeft() {
    if (!hooks_.makePopover) return;
    restartHoverTimer(kPopoverHideDelayMs, [this] {
        if (!pointerOverPopover_) hidePopover();
    });
}

void ActivityCard::showPopover() {
    if (popover_ || !isVisible()) return;
    QWidget* panel = hooks_.makePopover(this);
    if (!panel) return;
    popover_ = panel;
    if (auto* hover = dynamic_cast<ActivityHoverPopover*>(panel)) {
        hover->onPointerEntered = [this] {
            pointerOverPopover_ = true;
            delete hoverTimer_;
            hoverTimer_ = nullptr;
        };
        hover->onPointerLeft = [this] {
            pointerOverPopover_ = false;
            pointerLeft();
        };
    }
    panel->adjustSize();
    panel->move(mapToGlobal(QPoint(width() + 6, 0)));
    panel->show();
}

void ActivityCard::hidePopover() {
    pointerOverPopover_ = false;
    if (popover_) popover_->deleteLater();
    popover_ = nullptr;
}

void ActivityCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        pressPos_ = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void ActivityCard::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ && !dragging_ &&
        (event->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance())
        startDrag();
    QWidget::mouseMoveEvent(event);
}

void ActivityCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && !dragging_ && event->button() == Qt::LeftButton;
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (!click) return;
    hidePopover();
    if (linkBadgeRect().contains(event->position().toPoint())) {
        contact_links::launchWebUri(QUrl(*activity_.googleHtmlLink));
        return;
    }
    if (hooks_.onOpen) hooks_.onOpen();
}

void ActivityCard::startDrag() {
    hidePopover();
    dragging_ = true;
    pressed_ = false;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimeType), activity_.id.toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    QPixmap image = grab();
    QPixmap faded(image.size());
    faded.fill(Qt::transparent);
    {
        QPainter painter(&faded);
        painter.setOpacity(0.9);
        painter.drawPixmap(0, 0, image);
    }
    drag->setPixmap(faded);
    drag->setHotSpot(pressPos_);  // the card stays under the pointer where it was grabbed
    if (hooks_.onDragStarted) hooks_.onDragStarted();
    update();  // drawn faded while it is carried
    const QPointer<ActivityCard> self(this);
    const auto ended = hooks_.onDragEnded;
    drag->exec(Qt::MoveAction);
    // The drop may have redrawn the calendar without this card.
    if (ended) ended();
    if (!self) return;
    dragging_ = false;
    update();
}

}  // namespace hm
