#include "presentation/features/calendar/widgets/google_event_card.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QUrl>

#include "core/utils/contact_links.h"
#include "presentation/features/calendar/layout/google_event_links.h"

namespace hm {

GoogleEventCard::GoogleEventCard(GoogleCalendarEvent event, QWidget* parent)
    : QWidget(parent), event_(std::move(event)) {
    setObjectName(QStringLiteral("calendarGoogleEvent"));
    setToolTip(event_.title);
    if (event_.htmlLink) setCursor(Qt::PointingHandCursor);
}

void GoogleEventCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -2.25);
    QColor fill = QColor::fromRgba(google_event_links::kGoogleBlue);
    fill.setAlphaF(0.85);
    QPainterPath shape;
    shape.addRoundedRect(box, 4, 4);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(QColor::fromRgba(google_event_links::kGoogleBlue), 0.5));
    painter.drawPath(shape);
    painter.setClipPath(shape);

    const double left = box.left() + 4;
    const double width = box.width() - 8;
    double y = box.top() + 2;
    QFont font = painter.font();
    font.setPixelSize(10);
    if (const std::optional<QString> time = event_.startTime(); time && !event_.allDay) {
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(left, y, width, 13), Qt::AlignLeft | Qt::AlignVCenter, *time);
        y += 13;
    }
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetricsF metrics(font);
    QString rest = event_.title;
    for (int line = 0; line < 2 && !rest.isEmpty() && y + metrics.height() <= box.bottom(); ++line) {
        QTextLayout layout(rest, font);
        layout.beginLayout();
        QTextLine text = layout.createLine();
        text.setLineWidth(width);
        layout.endLayout();
        const int taken = text.textLength();
        QString shown = rest.left(taken);
        rest = rest.mid(taken);
        if (line == 1 && !rest.isEmpty()) shown = metrics.elidedText(shown + rest, Qt::ElideRight, width);
        painter.drawText(QRectF(left, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         shown.trimmed());
        y += metrics.height();
    }
    if (y + 12 <= box.bottom()) {
        QColor tag = Qt::white;
        tag.setAlphaF(0.7);
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.setPen(tag);
        painter.drawText(QRectF(left, y, width, 12), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("\u25A1 Google"));
    }
}

void GoogleEventCard::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    if (event_.htmlLink && !event_.htmlLink->isEmpty()) contact_links::launchWebUri(QUrl(*event_.htmlLink));
}

}  // namespace hm
