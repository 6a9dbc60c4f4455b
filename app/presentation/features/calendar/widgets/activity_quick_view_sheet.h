#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

#include "data/models/scheduling/scheduled_activity.h"

class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// What a tap on a calendar card opens: the activity's summary with its live state and the office's quick
// actions (confirm, unconfirm, complete, cancel, reopen; date, time and length; notes; people), and the
// ways to its own page and its job's. It shows the card's copy at once and the fresh detail once loaded,
// and redraws whenever an action has the detail read again.
class ActivityQuickViewSheet : public QWidget {
public:
    ActivityQuickViewSheet(state::ProviderContainer& container, ScheduledActivity activity,
                           std::function<void()> close, QWidget* parent = nullptr);

    using QWidget::show;
    static QCoro::Task<> show(QWidget* context, state::ProviderContainer& container,
                              ScheduledActivity activity);

    const ScheduledActivity& shown() const { return shown_; }
    // The state chip's menu entries, in order: "complete", "confirm", "unconfirm", "cancel".
    static QStringList stateMenuChoices(const ScheduledActivity& activity);
    void runStateChoice(const QString& choice);
    void cancelFromQuickView();
    void reopenFromQuickView();

private:
    void redraw();

    state::ProviderContainer& container_;
    ScheduledActivity given_;
    ScheduledActivity shown_;
    std::function<void()> close_;
    QVBoxLayout* body_;
    state::Watcher* watcher_;
};

}  // namespace hm
