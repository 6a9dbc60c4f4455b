#include "presentation/features/calendar/widgets/activity_card.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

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
    setToolTip(text_.title);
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
    if (activity_.isOverdue() || done) {
        const QColor dot =
            activity_.isOverdue() ? QColor::fromRgb(HmFixed::kDanger) : QColor::fromRgb(HmFixed::kSuccess);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(QPointF(box.right() - 6, box.top() + 6), 3, 3);
    }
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
    if (click && hooks_.onOpen) hooks_.onOpen();
}

void ActivityCard::startDrag() {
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
