#include "presentation/common/markup/photo_markup_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "presentation/common/markup/photo_markup_screen.h"

namespace hm {

PhotoMarkupCanvas::PhotoMarkupCanvas(PhotoMarkupScreen* screen) : QWidget(screen), screen_(screen) {
    setObjectName(QStringLiteral("markup-canvas"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
}

void PhotoMarkupCanvas::setImage(const QImage& image) {
    image_ = image;
    update();
}

QRectF PhotoMarkupCanvas::photoRect() const {
    if (image_.isNull() || width() <= 0 || height() <= 0) return {};
    QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

QPointF PhotoMarkupCanvas::relative(const QPointF& position) const {
    const QRectF box = photoRect();
    return relativePosition(position - box.topLeft(), box.size());
}

void PhotoMarkupCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF box = photoRect();
    if (box.isEmpty()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, image_);
    painter.translate(box.topLeft());
    paintMarks(painter, box.size(), screen_->shownMarks());
}

void PhotoMarkupCanvas::mousePressEvent(QMouseEvent* event) {
    pressedOnPhoto_ = photoRect().contains(event->position());
    if (pressedOnPhoto_ && screen_->tool() == MarkTool::arrow)
        screen_->beginArrow(relative(event->position()));
}

void PhotoMarkupCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (pressedOnPhoto_ && screen_->tool() == MarkTool::arrow)
        screen_->moveArrow(relative(event->position()));
}

void PhotoMarkupCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressedOnPhoto_) return;
    pressedOnPhoto_ = false;
    if (screen_->tool() == MarkTool::arrow) {
        screen_->moveArrow(relative(event->position()));
        screen_->endArrow();
    } else if (photoRect().contains(event->position())) {
        screen_->tap(relative(event->position()));
    }
}

}  // namespace hm
