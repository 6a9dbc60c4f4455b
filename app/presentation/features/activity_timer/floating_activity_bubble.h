#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "data/models/scheduling/scheduled_activity.h"
#include "presentation/features/activity_timer/activity_bubble_look.h"

namespace hm {

class CollapsedTimersChip;
class DraggableActivityBubble;

// Wraps the whole window content and floats one stopwatch bubble per activity in progress above it, or a
// single tab at the right edge once the user folded them away (a choice kept in the preferences store).
// The list of activities comes from outside through setActivities (the active-activities list, empty
// while it loads or after an error); the actions go out through the callbacks.
class FloatingActivityBubble : public QWidget {
    Q_OBJECT
public:
    explicit FloatingActivityBubble(QWidget* child, QWidget* parent = nullptr);

    void setActivities(const std::vector<ScheduledActivity>& activities);
    // Width taken at the right by the docked support panel.
    void setRightInset(int inset);
    void setLookFn(ActivityBubbleLookFn lookFn) { lookFn_ = std::move(lookFn); }
    bool isCollapsed() const { return collapsed_; }
    void setCollapsed(bool collapsed);

    std::vector<DraggableActivityBubble*> bubbles() const;
    CollapsedTimersChip* chip() const { return chip_; }

    // "Details": go to the activity's page (the caller owns the router).
    std::function<void(const ScheduledActivity&)> onDetails;
    // "Complete Job": run the completion flow; the caller reloads the list when it finished the activity.
    std::function<void(const ScheduledActivity&)> onComplete;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void rebuild();
    void place();

    QWidget* child_ = nullptr;
    std::vector<ScheduledActivity> activities_;
    std::map<QString, DraggableActivityBubble*> bubbles_;
    CollapsedTimersChip* chip_ = nullptr;
    ActivityBubbleLookFn lookFn_ = &ActivityBubbleLook::fallbackFor;
    int rightInset_ = 0;
    bool collapsed_ = false;
};

}  // namespace hm
