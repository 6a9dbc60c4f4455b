#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class QVariantAnimation;

namespace hm {

// The tab at the right edge that stands for all folded timer bubbles; it peeks out until hovered.
class CollapsedTimersChip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBottom = 120;
    static constexpr QSize kSize{44, 56};

    explicit CollapsedTimersChip(QWidget* parent = nullptr);

    void setCount(int count);
    void setColor(const QColor& color);
    int count() const { return count_; }
    // How far the tab sits beyond the right edge: 42 % of its width at rest, none while hovered.
    double shift() const;

    std::function<void()> onExpand;

signals:
    void shiftChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void slideTo(double shown);

    int count_ = 0;
    QColor color_;
    double shown_ = 0;  // 0 at rest, 1 fully in
    QVariantAnimation* slide_ = nullptr;
};

}  // namespace hm
