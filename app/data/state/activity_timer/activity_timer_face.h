#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <vector>

#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// What a floating timer bubble shows for one activity in progress at a given moment: the time worked so
// far, whether it is paused or over its planned duration, and who is on the crew. Kept apart from the
// widget so that the ticking rules can be checked without painting.
class ActivityTimerFace {
public:
    // Bubbles stack upwards from here, one row each.
    static constexpr int kFirstBottom = 90;
    static constexpr int kRowStep = 52;
    static constexpr quint32 kOvertimeColor = 0xFFBF2E28;
    static constexpr const char* kCollapsedPref = "floating_activity_timers_collapsed";

    // Without a check-in the clock runs from the start (zero without one); after it, the worked duration.
    static std::chrono::seconds elapsed(const ScheduledActivity& activity, const QDateTime& now);
    static bool isPaused(const ScheduledActivity& activity);
    // Planned minutes strictly below the whole worked minutes: 60 planned turn red at 61:00. Never while
    // paused.
    static bool isOvertime(const ScheduledActivity& activity, std::chrono::seconds elapsed);
    // "04:07" below an hour, "01:04:07" from one hour; hours are never cut ("100:00:00").
    static QString formatted(std::chrono::seconds elapsed);
    // The assigned user, then the participants, each id once.
    static std::vector<User> crew(const ScheduledActivity& activity);
    static int initialBottom(int index) { return kFirstBottom + kRowStep * index; }

    // The bubble's distances from the bottom and right edges after a drag, kept inside the window. In a
    // window too small for both limits the lower limit wins, so the bubble never leaves the left or top.
    struct Offsets {
        double bottom = 0;
        double right = 0;
        bool operator==(const Offsets&) const = default;
    };
    static Offsets dragged(Offsets from, double dx, double dy, int windowWidth, int windowHeight);
};

}  // namespace hm
