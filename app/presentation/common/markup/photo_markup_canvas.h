#pragma once

#include <QImage>
#include <QWidget>

namespace hm {

class PhotoMarkupScreen;

// The photo, fitted into the widget with its own proportions, under the marks; pointer input on the photo
// becomes taps and arrow drags in relative coordinates.
class PhotoMarkupCanvas : public QWidget {
public:
    explicit PhotoMarkupCanvas(PhotoMarkupScreen* screen);

    void setImage(const QImage& image);
    // Where the photo sits inside the widget.
    QRectF photoRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF relative(const QPointF& position) const;

    PhotoMarkupScreen* screen_;
    QImage image_;
    bool pressedOnPhoto_ = false;
};

}  // namespace hm
