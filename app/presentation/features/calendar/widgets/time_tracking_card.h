#pragma once

#include <QFrame>
#include <QString>
#include <functional>

#include "data/models/scheduling/scheduled_activity.h"

class QLabel;
class QTimer;
class QVBoxLayout;

namespace hm {

// The actions of the visit's next field step; an absent start-travel action means the type does not travel.
struct TimeTrackingActions {
    std::function<void()> startTravel;
    std::function<void()> checkIn;
    std::function<void()> checkOut;
    std::function<void()> pause;
    std::function<void()> resume;
};

// The visit's timing: travel, arrival, check-in and out, breaks, a live clock of the worked time, planned
// against worked, and the button of the next field step. The clock ticks every second only while checked
// in and not checked out.
class TimeTrackingCard : public QFrame {
    Q_OBJECT
public:
    TimeTrackingCard(ScheduledActivity activity, TimeTrackingActions actions, QWidget* parent = nullptr);

    void setActivity(ScheduledActivity activity);
    bool clockRunning() const;
    // The live clock's text ("01:30:05"); empty when no clock is shown.
    QString clockText() const;
    // Recomputes the clock from "now" (the timer's tick).
    void tick();

    static QString formatHms(qint64 seconds);
    static QString formatDuration(qint64 minutes);
    static QString formatClock(qint64 seconds);

private:
    void rebuild();

    ScheduledActivity activity_;
    TimeTrackingActions actions_;
    QTimer* timer_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
    QLabel* clock_ = nullptr;
    QLabel* pausedLine_ = nullptr;
};

}  // namespace hm
