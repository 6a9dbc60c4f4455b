#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/models/scheduling/cascade_plan.h"
#include "presentation/features/calendar/widgets/cascade_reschedule_result.h"

class QWidget;

namespace hm {

struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// What the cascade offer shows: the dry run's plan for the move of one activity.
struct CascadeOffer {
    QString activityId;
    CascadePlan plan;
    QDate newDate;
    std::optional<QString> newTime;  // "HH:mm"
    QString typeLabel;
};

// The questions a move may ask before it is sent. Tests answer them instead of a person through
// setRescheduleQuestions.
struct RescheduleQuestions {
    // The reason for the change: the trimmed text on "Confirm", none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QWidget* context)> reason;
    // The cascade: the user's answer ("Keep as is" answers apply false), none when the dialog was closed
    // without a choice.
    std::function<QCoro::Task<std::optional<CascadeRescheduleResult>>(
        QWidget* context, state::ProviderContainer& container, CascadeOffer offer)>
        cascade;
};
void setRescheduleQuestions(RescheduleQuestions questions);

// "" at once when the company does not ask for a reason (or its settings are not loaded yet: nothing is
// awaited); otherwise the trimmed reason, or none when the user cancels.
QCoro::Task<std::optional<QString>> askRescheduleReasonIfRequired(QWidget* context,
                                                                  state::ProviderContainer& container);

// Offers to move the job's following activities with this one. False when the day does not change, the
// preview fails or there are no followers, or the user keeps them as they are: the caller then sends the
// plain move (with its reason question and warning retry). True when the offer took the move over: the
// chain was moved or its failure shown, or the dialog was dismissed, which cancels the move.
QCoro::Task<bool> maybeOfferCascade(ScheduledActivity activity, bool clearTime, QWidget* context,
                                    QDate newDate, std::optional<QString> newTime,
                                    state::ProviderContainer& container);

}  // namespace hm
