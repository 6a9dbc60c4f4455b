#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "data/models/scheduling/scheduled_activity.h"
#include "presentation/features/calendar/layout/activity_card_lines.h"

namespace hm {

// One activity on the calendar, filling the box it is given: the type's colour, then as many lines as fit.
// It can be dragged (plain press and move) to another slot or day; a click opens the activity.
class ActivityCard : public QWidget {
public:
    // The in-app drag carries the activity id under this type only.
    static constexpr const char* kMimeType = "application/x-hollowmere-activity-id";

    struct Hooks {
        std::function<void()> onOpen{};
        std::function<void()> onDragStarted{};
        std::function<void()> onDragEnded{};
    };

    ActivityCard(ScheduledActivity activity, QColor color, ActivityCardText text, Hooks hooks,
                 QWidget* parent = nullptr);

    const ScheduledActivity& activity() const { return activity_; }
    QStringList shownLines() const { return activityCardLines(text_, height()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startDrag();

    ScheduledActivity activity_;
    QColor color_;
    ActivityCardText text_;
    Hooks hooks_;
    QPoint pressPos_;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace hm
