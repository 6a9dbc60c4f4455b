#pragma once

#include <QWidget>

class QVariantAnimation;

namespace hm {

// The placeholder of a loading list section: a light band sweeps over the child's grey shapes. Only the
// child's opaque pixels are coloured; the rest stays transparent.
class ShimmerLoading : public QWidget {
public:
    explicit ShimmerLoading(QWidget* child, QWidget* parent = nullptr);

    bool isAnimating() const;
    // The sweep's value, -2 .. 2.
    double value() const;
    // The gradient's start and end in pixels for a width and a sweep value (-1 the left edge, 1 the right).
    static std::pair<double, double> bandFor(double width, double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* child_;
    QVariantAnimation* sweep_;
};

}  // namespace hm
