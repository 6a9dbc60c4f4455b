#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "presentation/features/calendar/widgets/schedule_info_result.h"

class QWidget;

namespace hm {

struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// The questions the quick actions ask; tests answer them instead of a person.
struct QuickViewPrompts {
    std::function<QCoro::Task<std::optional<ScheduleInfoResult>>(
        QWidget*, QDate, std::optional<qint64> minutes, std::optional<QString> time)>
        schedule;
    std::function<QCoro::Task<std::optional<QString>>(QWidget*, QString notes)> notes;
    std::function<QCoro::Task<std::optional<QList<qint64>>>(QWidget*, state::ProviderContainer&,
                                                            ScheduledActivity, QList<qint64> chosen)>
        participants;
    // The reason for a cancellation ("" for none), or none when the user backs out.
    std::function<QCoro::Task<std::optional<QString>>(QWidget*)> cancellationReason;
    std::function<QCoro::Task<bool>(QWidget*)> confirmReopen;
};
// Missing answers fall back to the real dialogs.
void setQuickViewPrompts(QuickViewPrompts prompts);
const QuickViewPrompts& quickViewPrompts();

// The schedule button's text: "Schedule", or the date, the time and the length joined by " · ".
QString quickScheduleLabel(const ScheduledActivity& activity);

// The quick changes the calendar's cards and the quick view share. Each shows its own outcome while
// `context` is still there, and never throws.
QCoro::Task<> quickEditSchedule(QWidget* context, state::ProviderContainer& container,
                                ScheduledActivity activity);
QCoro::Task<> quickAssignParticipants(QWidget* context, state::ProviderContainer& container,
                                      ScheduledActivity activity);
QCoro::Task<> quickEditNotes(QWidget* context, state::ProviderContainer& container,
                             ScheduledActivity activity);

}  // namespace hm
