#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace hm {

struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// The one flow after an activity is dropped or given a new date on the calendar: the move is sent; a
// schedule warning is listed and, confirmed, sent again with "force_schedule"; the outcome is shown. The
// calendar reloads in every case. Messages and dialogs appear only while `context` is still shown.
struct CalendarRescheduleRequest {
    QDate newDate;
    std::optional<QString> newTime;  // "HH:mm"
    bool clearTime = false;
};
QCoro::Task<> applyCalendarActivityReschedule(QWidget* context, state::ProviderContainer& container,
                                              ScheduledActivity activity, CalendarRescheduleRequest request);

}  // namespace hm
