#pragma once

#include <QColor>
#include <QWidget>

namespace hm {

// Content framed by a dashed, rounded outline (4-pixel dashes, 4-pixel gaps): the "drop or add here" look.
class DashedBorderBox : public QWidget {
public:
    DashedBorderBox(QWidget* content, const QColor& color, QWidget* parent = nullptr);
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace hm
