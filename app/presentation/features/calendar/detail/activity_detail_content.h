#pragma once

#include <QWidget>
#include <functional>

#include "data/models/scheduling/scheduled_activity.h"
#include "presentation/features/calendar/detail/activity_detail_rules.h"

class QVBoxLayout;

namespace hm {

class TimeTrackingCard;
namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The body of the activity page: every card of the activity, in one list below 900 pixels, in rows or in
// two (from 900) or three (from 1200) columns on wider windows. Cards receive their data and actions
// from here.
class ActivityDetailContent : public QWidget {
    Q_OBJECT
public:
    ActivityDetailContent(state::ProviderContainer& container, ScheduledActivity activity,
                          std::function<void()> onReschedule, QWidget* parent = nullptr);

    void setActivity(ScheduledActivity activity, std::function<void()> onReschedule);
    ActivityDetailLayout layoutShown() const { return shown_; }
    TimeTrackingCard* timeTrackingCard() const { return timeTracking_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QWidget* checklistCard();
    QWidget* photosCard();
    QWidget* signatureCard();
    QWidget* timeTracking();

    state::ProviderContainer& container_;
    ScheduledActivity activity_;
    std::function<void()> onReschedule_;
    state::Watcher* watcher_;
    QVBoxLayout* column_;
    QWidget* page_ = nullptr;
    TimeTrackingCard* timeTracking_ = nullptr;
    ActivityDetailLayout shown_ = ActivityDetailLayout::narrow;
    bool built_ = false;
};

}  // namespace hm
