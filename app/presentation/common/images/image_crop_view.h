#pragma once

#include <QImage>
#include <QWidget>
#include <array>

namespace hm {

class DotControl;

// Shows a picture under a square crop frame with a round guide; the picture is moved by dragging and
// zoomed with the wheel, and always covers the frame.
class ImageCropView : public QWidget {
public:
    explicit ImageCropView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // The frame in view coordinates: the largest centred square with 32 pixels around it.
    QRectF frame() const;
    // The part of the picture under the frame, in picture pixels.
    QRect cropRect() const;
    double scale() const { return scale_; }
    // Zooms by one wheel notch per unit of `steps` around the frame's centre.
    void zoom(double steps);
    void pan(const QPointF& delta);

    // The picture's pixels under `frame` when the picture's top-left corner sits at `topLeft` and one
    // picture pixel is `scale` view pixels; kept inside the picture.
    static QRect cropRectFor(const QSize& image, const QRectF& frame, const QPointF& topLeft, double scale);

    static constexpr double kScrollZoomSensitivity = 0.05;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double coverScale() const;
    void keepCovered();
    void placeDots();

    QImage image_;
    double scale_ = 1;
    double zoom_ = 1;
    QPointF center_;  // the picture's centre in view coordinates
    QPointF lastMouse_;
    std::array<DotControl*, 4> dots_{};
};

}  // namespace hm
