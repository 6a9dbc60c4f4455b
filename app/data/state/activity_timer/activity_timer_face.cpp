#include "data/state/activity_timer/activity_timer_face.h"

#include <algorithm>

namespace hm {

std::chrono::seconds ActivityTimerFace::elapsed(const ScheduledActivity& activity, const QDateTime& now) {
    if (activity.checkedInAt) return activity.workedDuration();
    if (!activity.startedAt) return std::chrono::seconds{0};
    const qint64 secs = activity.startedAt->toQDateTime().secsTo(now);
    return std::chrono::seconds{std::max<qint64>(0, secs)};
}

bool ActivityTimerFace::isPaused(const ScheduledActivity& activity) {
    return activity.pausedAt.has_value() && !activity.checkedOutAt.has_value();
}

bool ActivityTimerFace::isOvertime(const ScheduledActivity& activity, std::chrono::seconds elapsed) {
    if (isPaused(activity) || !activity.durationMinutes) return false;
    return *activity.durationMinutes < elapsed.count() / 60;
}

QString ActivityTimerFace::formatted(std::chrono::seconds elapsed) {
    const qint64 total = std::max<qint64>(0, elapsed.count());
    const qint64 hours = total / 3600;
    const qint64 minutes = (total / 60) % 60;
    const qint64 seconds = total % 60;
    auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (hours > 0) return two(hours) + u':' + two(minutes) + u':' + two(seconds);
    return two(minutes) + u':' + two(seconds);
}

std::vector<User> ActivityTimerFace::crew(const ScheduledActivity& activity) {
    std::vector<User> out;
    auto add = [&out](const User& user) {
        const bool known =
            std::any_of(out.begin(), out.end(), [&](const User& u) { return u.id == user.id; });
        if (!known) out.push_back(user);
    };
    if (activity.assignedUser) add(*activity.assignedUser);
    for (const User& user : activity.participants) add(user);
    return out;
}

ActivityTimerFace::Offsets ActivityTimerFace::dragged(Offsets from, double dx, double dy, int windowWidth,
                                                      int windowHeight) {
    // Apply the upper limit first so that, when a tiny window inverts the range, the lower one decides.
    Offsets out{from.bottom - dy, from.right - dx};
    out.bottom = std::max(10.0, std::min(out.bottom, double(windowHeight - 100)));
    out.right = std::max(10.0, std::min(out.right, double(windowWidth - 70)));
    return out;
}

}  // namespace hm
