#include "presentation/common/signature/signature_pad.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace hm {
namespace {

constexpr double kSignatureStrokeWidth = 3.0;
constexpr double kSignatureMargin = 3.0;

void drawSignatureStrokes(QPainter& painter, const QList<QPolygonF>& strokes) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, kSignatureStrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& stroke : strokes) {
        if (stroke.size() == 1)
            painter.drawPoint(stroke.first());
        else
            painter.drawPolyline(stroke);
    }
}

}  // namespace

SignaturePad::SignaturePad(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("signaturePad"));
    setMinimumHeight(200);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

bool SignaturePad::isEmpty() const {
    return strokes_.isEmpty();
}

void SignaturePad::clear() {
    strokes_.clear();
    update();
    emit changed();
}

void SignaturePad::addStroke(const QPolygonF& stroke) {
    if (stroke.isEmpty()) return;
    strokes_.push_back(stroke);
    update();
    emit changed();
}

std::optional<QByteArray> SignaturePad::toPng() const {
    return renderStrokesPng(strokes_);
}

std::optional<QByteArray> SignaturePad::renderStrokesPng(const QList<QPolygonF>& strokes) {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const QPolygonF& stroke : strokes) {
        for (const QPointF& p : stroke) {
            left = any ? std::min(left, p.x()) : p.x();
            right = any ? std::max(right, p.x()) : p.x();
            top = any ? std::min(top, p.y()) : p.y();
            bottom = any ? std::max(bottom, p.y()) : p.y();
            any = true;
        }
    }
    if (!any) return std::nullopt;
    const int width = int(std::floor(right - left + 2 * kSignatureMargin));
    const int height = int(std::floor(bottom - top + 2 * kSignatureMargin));
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(kSignatureMargin - left, kSignatureMargin - top);
        drawSignatureStrokes(painter, strokes);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    return png;
}

void SignaturePad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0xE0, 0xE0, 0xE0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    drawSignatureStrokes(painter, strokes_);
}

void SignaturePad::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    drawing_ = true;
    strokes_.push_back(QPolygonF{event->position()});
    update();
}

void SignaturePad::mouseMoveEvent(QMouseEvent* event) {
    if (!drawing_ || strokes_.isEmpty()) return;
    // Strokes are clipped to the pad: a point dragged outside it lands on its edge.
    const QPointF p = event->position();
    strokes_.last().append(
        QPointF(std::clamp(p.x(), 0.0, double(width() - 1)), std::clamp(p.y(), 0.0, double(height() - 1))));
    update();
}

void SignaturePad::mouseReleaseEvent(QMouseEvent*) {
    if (!drawing_) return;
    drawing_ = false;
    update();
    emit changed();
}

}  // namespace hm
