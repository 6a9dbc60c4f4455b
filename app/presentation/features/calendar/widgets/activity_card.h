#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "data/models/scheduling/scheduled_activity.h"
#include "presentation/features/calendar/layout/activity_card_lines.h"

class QTimer;

namespace hm {

// One activity on the calendar, filling the box it is given: the type's colour, then as many lines as fit.
// It can be dragged (plain press and move) to another slot or day; a click opens the activity.
// Resting the pointer on it for a moment shows its summary beside it (see `Hooks::makePopover`); a linked
// Google event adds a small badge that opens the event's page in the outside browser.
class ActivityCard : public QWidget {
public:
    // The in-app drag carries the activity id under this type only.
    static constexpr const char* kMimeType = "application/x-hollowmere-activity-id";

    struct Hooks {
        std::function<void()> onOpen{};
        std::function<void()> onDragStarted{};
        std::function<void()> onDragEnded{};
        // The summary shown beside the card while the pointer rests on it; none: no summary.
        std::function<QWidget*(QWidget* parent)> makePopover{};
    };
    static constexpr int kPopoverShowDelayMs = 350;
    static constexpr int kPopoverHideDelayMs = 120;

    ActivityCard(ScheduledActivity activity, QColor color, ActivityCardText text, Hooks hooks,
                 QWidget* parent = nullptr);

    const ScheduledActivity& activity() const { return activity_; }
    QStringList shownLines() const { return activityCardLines(text_, height()); }
    QWidget* popover() const { return popover_; }
    // The pointer rules of the summary, also driven by tests.
    void pointerEntered();
    void pointerLeft();
    // The corner box of the Google link badge; empty without a link.
    QRect linkBadgeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startDrag();
    void restartHoverTimer(int delayMs, std::function<void()> then);
    void showPopover();
    void hidePopover();

    ScheduledActivity activity_;
    QColor color_;
    ActivityCardText text_;
    Hooks hooks_;
    QPoint pressPos_;
    bool pressed_ = false;
    bool dragging_ = false;
    QTimer* hoverTimer_ = nullptr;
    QPointer<QWidget> popover_;
    bool pointerOverPopover_ = false;
};

}  // namespace hm
