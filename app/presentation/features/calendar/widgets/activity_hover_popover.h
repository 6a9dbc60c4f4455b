#pragma once

#include <QFrame>
#include <functional>

#include "data/models/scheduling/scheduled_activity.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The summary beside a calendar card while the pointer rests on it: type and time, job, live state,
// client, site, people, material and the job's areas the activity covers, the notes, and the office's
// internal notes, which are read only now. A frameless window that never takes the keyboard focus; it
// reports the pointer entering and leaving it so the card can keep it open.
class ActivityHoverPopover : public QFrame {
public:
    ActivityHoverPopover(state::ProviderContainer& container, ScheduledActivity activity, QWidget* parent);

    std::function<void()> onPointerEntered;
    std::function<void()> onPointerLeft;

    // The areas of the job that the activity covers: every area when it names none.
    static QList<JobAreaSummary> coveredAreas(const ScheduledActivity& activity);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showInternalNotes();

    state::ProviderContainer& container_;
    ScheduledActivity activity_;
    QWidget* notesSection_;
    state::Watcher* watcher_;
};

}  // namespace hm
