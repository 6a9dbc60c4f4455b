#pragma once

#include <QWidget>

namespace hm {

// The round handle at a corner of the crop frame: 20 pixels across, a white ring and a soft shadow.
class DotControl : public QWidget {
public:
    explicit DotControl(const QColor& color, QWidget* parent = nullptr);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace hm
