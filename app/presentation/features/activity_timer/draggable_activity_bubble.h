#pragma once

#include <QPointF>
#include <QWidget>
#include <chrono>
#include <functional>

#include "data/models/scheduling/scheduled_activity.h"
#include "data/state/activity_timer/activity_timer_face.h"
#include "presentation/features/activity_timer/activity_bubble_look.h"

class QLabel;
class QTimer;
class QVariantAnimation;

namespace hm {

// One activity's stopwatch floating over the window: a pill that ticks every second and pulses while the
// work runs, or, once tapped, a card with the job, a large timer and the "Details" / "Complete Job" actions.
// The overlay places it from bottomOffset()/rightOffset(); the user can drag the pill around.
class DraggableActivityBubble : public QWidget {
    Q_OBJECT
public:
    DraggableActivityBubble(const ScheduledActivity& activity, const ActivityBubbleLook& look,
                            int initialBottom, QWidget* parent = nullptr);
    ~DraggableActivityBubble() override;

    // New data from the list: a different activity restarts the clock; an undragged bubble follows its row.
    void update(const ScheduledActivity& activity, const ActivityBubbleLook& look, int initialBottom);
    void setRightInset(int inset);
    // Moves the bubble as a drag would, `delta` in window pixels (x right, y down).
    void dragBy(QPointF delta);
    void setExpanded(bool expanded);
    void tick();

    const ScheduledActivity& activity() const { return activity_; }
    bool isExpanded() const { return expanded_; }
    bool isDragged() const { return dragged_; }
    bool isPulsing() const;
    bool isOvertime() const;
    double bottomOffset() const { return bottom_; }
    double rightOffset() const { return (expanded_ ? 16 : right_) + rightInset_; }
    QString formattedTime() const { return ActivityTimerFace::formatted(elapsed_); }
    QColor currentColor() const;

    std::function<void()> onCollapse;
    std::function<void(const ScheduledActivity&)> onDetails;
    std::function<void(const ScheduledActivity&)> onComplete;

signals:
    void placementChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startTimer();
    void syncPulse();
    void rebuildCard();
    QSize pillSize() const;
    QRect closeRect() const;

    ScheduledActivity activity_;
    ActivityBubbleLook look_;
    int initialBottom_ = 0;
    int rightInset_ = 0;
    double bottom_ = 0;
    double right_ = 16;
    bool dragged_ = false;
    bool expanded_ = false;
    std::chrono::seconds elapsed_{0};
    QTimer* timer_ = nullptr;
    QVariantAnimation* pulse_ = nullptr;
    QWidget* card_ = nullptr;
    QLabel* cardTime_ = nullptr;
    QLabel* cardTimeIcon_ = nullptr;
    QPointF pressPos_;
    bool pressMoved_ = false;
    bool pressOnClose_ = false;
};

}  // namespace hm
