#pragma once

#include <QWidget>
#include <optional>

class QScrollBar;
class QVariantAnimation;

namespace hm {

// A thin bar above the board showing how wide the board is and which part the window shows. It follows
// the board's sideways scroll bar; clicking it jumps there, dragging its thumb scrolls the board. While the
// board fits in the window it takes no space.
class TopScrollIndicator : public QWidget {
public:
    explicit TopScrollIndicator(QScrollBar* board, QWidget* parent = nullptr);

    static constexpr int kMargin = 16;
    static constexpr int kMinThumb = 48;

    // The thumb's share of the track and how far the board is scrolled (0 left, 1 right).
    double thumbFraction() const { return thumbFraction_; }
    double scrollFraction() const { return scrollFraction_; }
    // The thumb's left edge and width in the indicator's coordinates.
    QRect thumbRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void follow();
    int trackWidth() const;
    int thumbWidth() const;
    void animateTo(int value);

    QScrollBar* board_;
    QVariantAnimation* animation_;
    double thumbFraction_ = 1.0;
    double scrollFraction_ = 0.0;
    bool hovered_ = false;
    // A drag in progress: where the pointer started and the board's offset then.
    std::optional<std::pair<double, int>> drag_;
    bool moved_ = false;
};

}  // namespace hm
