#include "presentation/common/markup/photo_mark.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace hm {

void paintMarks(QPainter& painter, const QSizeF& size, const QList<PhotoMark>& marks) {
    const double u = std::max(size.width(), size.height()) / 100.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PhotoMark& mark : marks) {
        const QColor colour = QColor::fromRgba(mark.color);
        const QPen colourPen(colour, 0.9 * u, Qt::SolidLine, Qt::RoundCap);
        const QPen outlinePen(QColor::fromRgba(0x8A000000), 1.6 * u, Qt::SolidLine, Qt::RoundCap);
        const QPointF p(mark.start.x() * size.width(), mark.start.y() * size.height());
        painter.setBrush(Qt::NoBrush);
        switch (mark.tool) {
            case MarkTool::dot:
                for (const QPen& pen : {outlinePen, colourPen}) {
                    painter.setPen(pen);
                    painter.drawEllipse(p, 3 * u, 3 * u);
                }
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawEllipse(p, 0.9 * u, 0.9 * u);
                break;
            case MarkTool::cross: {
                const double r = 3 * u;
                for (const QPen& pen : {outlinePen, colourPen}) {
                    painter.setPen(pen);
                    painter.drawLine(QPointF(p.x() - r, p.y() - r), QPointF(p.x() + r, p.y() + r));
                    painter.drawLine(QPointF(p.x() + r, p.y() - r), QPointF(p.x() - r, p.y() + r));
                }
                break;
            }
            case MarkTool::arrow: {
                const QPointF q =
                    mark.end ? QPointF(mark.end->x() * size.width(), mark.end->y() * size.height()) : p;
                const double a = std::atan2(q.y() - p.y(), q.x() - p.x());
                const double h = 4 * u;
                QPainterPath path(p);
                path.lineTo(q);
                path.moveTo(q.x() - h * std::cos(a - 0.5), q.y() - h * std::sin(a - 0.5));
                path.lineTo(q);
                path.lineTo(q.x() - h * std::cos(a + 0.5), q.y() - h * std::sin(a + 0.5));
                for (const QPen& pen : {outlinePen, colourPen}) {
                    painter.setPen(pen);
                    painter.drawPath(path);
                }
                break;
            }
        }
    }
    painter.restore();
}

QByteArray renderMarkedPhoto(const QImage& image, const QList<PhotoMark>& marks) {
    QImage canvas(image.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(QPoint(0, 0), image);
    paintMarks(painter, QSizeF(image.size()), marks);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!canvas.save(&buffer, "PNG")) return {};
    return png;
}

QPointF relativePosition(const QPointF& position, const QSizeF& area) {
    if (area.isEmpty()) return {};
    return {std::clamp(position.x() / area.width(), 0.0, 1.0),
            std::clamp(position.y() / area.height(), 0.0, 1.0)};
}

}  // namespace hm
