#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/features/time_clock/resolve_review_dialog.h"
#include "presentation/features/time_clock/time_clock_punch_flow.h"

class QLabel;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state
class DateTime;
class HoursCalendar;
class TimeClockEntriesSection;
class TimeClockStatusCard;
struct TimeClockTimeText;
struct TimeEntryStatus;

// The worker's time clock: the state card with its punch buttons and running time, today's timeline, the
// device position and the latest entries; a reviewer also sees how many entries wait for review.
class TimeClockScreen : public QWidget {
public:
    struct Hooks {
        std::function<void(const QString& route)> push;
        TimeClockPunchFlow::Hooks punch = TimeClockPunchFlow::defaultHooks();
        // The resolve-review dialog; none when closed without a decision.
        std::function<std::optional<ResolveReviewDialog::Decision>(QWidget*, ResolveReviewDialog::Setup)>
            resolve;
    };
    TimeClockScreen(state::ProviderContainer& container, bool autoPunch, Hooks hooks,
                    QWidget* parent = nullptr);

    TimeClockPunchFlow* flow() const { return flow_; }
    TimeClockStatusCard* statusCard() const { return card_; }
    HoursCalendar* hoursCalendar() const { return calendar_; }
    // Settles a flagged entry from its day summary's banner, then reloads what shows it.
    QCoro::Task<void> resolveReview(TimeEntry entry);
    // One second of the screen: the counter and the button clocks follow the time.
    void tick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void watchHolders();
    void showStatus();
    void showDayView();
    void showLocation();
    void showReviewsBadge();
    void watchCalendar();
    void showCalendar();
    void showEntries();
    void arrange();
    TimeClockTimeText timeText() const;
    QString sinceLabel(const DateTime& instant) const;

    state::ProviderContainer& container_;
    Hooks hooks_;
    TimeClockPunchFlow* flow_;
    QTimer* ticker_;
    QToolButton* reviewsBadge_;
    QStackedWidget* body_;
    QWidget* content_;
    QVBoxLayout* left_;
    QVBoxLayout* right_;
    TimeClockStatusCard* card_;
    QWidget* dayView_;
    QVBoxLayout* dayColumn_;
    QWidget* locationCard_;
    QVBoxLayout* locationColumn_;
    TimeClockEntriesSection* entries_;
    HoursCalendar* calendar_;
    state::Watcher* calendarWatcher_;
    bool canReview_ = false;
    bool wide_ = false;
    bool arranged_ = false;
    QString userId_;
};

}  // namespace hm
