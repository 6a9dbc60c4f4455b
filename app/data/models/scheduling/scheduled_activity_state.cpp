// The values the activity screens derive from a ScheduledActivity; none is stored.
#include <QDate>
#include <QDateTime>
#include <algorithm>

#include "core/time/clock.h"
#include "data/json/json_reader.h"
#include "data/models/scheduling/clock_preference.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {
namespace {

using S = ScheduledActivityStatus;

QDate today() {
    return Clock::instance().now().toLocalTime().date();
}

DateTime nowInstant() {
    return DateTime::fromQDateTime(Clock::instance().now());
}

// The day as held: a time read with a zone counts by its UTC date, one without by its local date.
QDate calendarDay(const DateTime& value) {
    return QDate(value.year(), value.month(), value.day());
}

qint64 wholeSeconds(std::chrono::microseconds span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

}  // namespace

quint32 activityStatusColor(ScheduledActivityStatus status) {
    switch (status) {
        case S::notStarted:
            return 0xFF9E9E9E;
        case S::autoSchedule:
            return 0xFFFFC107;
        case S::scheduled:
            return 0xFF2196F3;
        case S::confirmed:
        case S::completed:
            return 0xFF2B7A48;
        case S::inProgress:
            return 0xFFFF9800;
        case S::cancelled:
            return 0xFFBF2E28;
        case S::unassigned:
            return 0xFF7B1FA2;
    }
    return 0xFF9E9E9E;
}

ActivityStateLook activityStateLook(ActivityCurrentState state) {
    using A = ActivityCurrentState;
    switch (state) {
        case A::cancelled:
            return {0xFFBF2E28, "cancel", false};
        case A::completed:
            return {0xFF2B7A48, "check_circle", false};
        case A::working:
            return {0xFFFF9800, "engineering", false};
        case A::onSite:
            return {0xFF009688, "flag", false};
        case A::inTransit:
            return {0xFF2196F3, "local_shipping", false};
        case A::overdue:
            return {0xFFBF2E28, "warning_amber", false};
        case A::confirmed:
            return {0xFF2B7A48, "check_circle", false};
        case A::unconfirmed:
            return {0xFFFFC107, "help_outline", true};
        case A::inProgress:
            return {0xFFFF9800, "play_arrow", false};
        case A::scheduled:
            break;
    }
    return {0xFF9E9E9E, "schedule", false};
}

ActivityCurrentState ScheduledActivity::currentState() const {
    using A = ActivityCurrentState;
    if (status == S::cancelled) return A::cancelled;
    if (status == S::completed || checkedOutAt) return A::completed;
    if (checkedInAt) return A::working;
    if (arrivedAt) return A::onSite;
    if (travelStartedAt) return A::inTransit;
    if (isOverdue()) return A::overdue;
    if (status == S::confirmed) return A::confirmed;
    if (status == S::inProgress) return A::inProgress;
    if (awaitsConfirmation()) return A::unconfirmed;
    return A::scheduled;
}

bool ScheduledActivity::isOverdue() const {
    if (isCarriedOverDay || !scheduledDate) return false;
    if (status == S::completed || status == S::cancelled) return false;
    if (status == S::confirmed && !typeTracksTime) return false;
    return calendarDay(*scheduledDate) < today();
}

bool ScheduledActivity::canToggleConfirmation() const {
    return scheduledDate && status != S::completed && status != S::cancelled && status != S::inProgress &&
           !checkedInAt && !travelStartedAt;
}

bool ScheduledActivity::awaitsConfirmation() const {
    return status != S::confirmed && canToggleConfirmation();
}

bool ScheduledActivity::isUnassigned() const {
    return !assignedUser && participants.empty();
}

std::vector<User> ScheduledActivity::assignees() const {
    if (!participants.empty()) return participants;
    if (assignedUser) return {*assignedUser};
    return {};
}

std::chrono::seconds ScheduledActivity::totalPausedDuration() const {
    qint64 seconds = totalPausedSeconds;
    if (pausedAt && !checkedOutAt) seconds += wholeSeconds(nowInstant() - *pausedAt);
    return std::chrono::seconds(seconds);
}

std::chrono::seconds ScheduledActivity::workedDuration() const {
    if (!checkedInAt) return std::chrono::seconds(0);
    const DateTime end = checkedOutAt ? *checkedOutAt : nowInstant();
    const qint64 worked = wholeSeconds(end - *checkedInAt) - totalPausedDuration().count();
    return std::chrono::seconds(std::clamp<qint64>(worked, 0, qint64(1) << 31));
}

std::optional<QString> ScheduledActivity::formattedTime() const {
    if (!scheduledTime) return std::nullopt;
    return ClockPreference::span(*scheduledTime, endTime, durationMinutes);
}

QString ScheduledActivity::fullAddress() const {
    QStringList parts;
    for (const auto* part : {&address, &addressLine2, &city, &state, &zipCode})
        if (*part && !(*part)->isEmpty()) parts << **part;
    return parts.join(QStringLiteral(", "));
}

QString ScheduledActivity::typeKeyOrName() const {
    return typeKey ? *typeKey : enumNameText(type);
}

bool ScheduledActivity::crewTravels() const {
    if (type == ScheduledActivityType::fabrication || type == ScheduledActivityType::pickup) return false;
    if (!typeRequiresTravel) return false;
    return typeTracksTime;
}

bool ScheduledActivity::isToday() const {
    return scheduledDate && calendarDay(*scheduledDate) == today();
}

QStringList ScheduledActivity::googleEventIds() const {
    QStringList ids;
    if (!googleEventMap) return ids;
    for (const auto& [key, value] : googleEventMap->get().items()) {
        if (!value.is_object()) continue;
        const auto it = value.find("event_id");
        if (it != value.end() && it->is_string()) ids << JsonReader::textForm(*it);
    }
    return ids;
}

}  // namespace hm
