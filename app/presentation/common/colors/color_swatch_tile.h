#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace hm {

// One colour to pick: a rounded square or a circle of the colour, marked with a ring, a glow and a check
// mark while selected. The change between the two looks animates.
class ColorSwatchTile : public QWidget {
    Q_OBJECT
public:
    enum class Shape { roundedSquare, circle };

    struct Options {
        QColor color;
        bool isSelected = false;
        std::function<void()> onTap = {};
        int size = 36;
        Shape shape = Shape::roundedSquare;
        std::optional<QColor> selectedBorderColor = std::nullopt;  // the theme's accent when none
    };

    explicit ColorSwatchTile(Options options, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return options_.isSelected; }
    QColor color() const { return options_.color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Options options_;
    double selection_ = 0;  // 0 plain, 1 fully marked; animated in between
    QVariantAnimation* animation_;
};

}  // namespace hm
