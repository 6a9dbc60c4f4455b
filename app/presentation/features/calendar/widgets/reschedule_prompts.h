#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/models/scheduling/cascade_plan.h"

class QWidget;

namespace hm {

struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// What the user chose in the cascade dialog: move the followers (keeping their spacing or by the
// company's standard flow), with the confirmed ones they ticked.
struct CascadeChoice {
    QString mode = QStringLiteral("preserve_gaps");
    QStringList includeConfirmedIds;
};

// The questions a move from the calendar may ask before it is sent. Tests answer them instead of a
// person through setRescheduleQuestions.
struct RescheduleQuestions {
    // The reason for the change: the text on "Save", none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QWidget* context)> reason;
    // The cascade: a choice to move the chain, none to leave the followers where they are; `dismissed`
    // is set when the dialog was closed without a choice.
    std::function<QCoro::Task<std::optional<CascadeChoice>>(QWidget* context, CascadePlan plan,
                                                            QString typeLabel, bool* dismissed)>
        cascade;
};
void setRescheduleQuestions(RescheduleQuestions questions);

// "" at once when the company does not ask for a reason (or its settings are not loaded); otherwise the
// trimmed reason, or none when the user cancels.
QCoro::Task<std::optional<QString>> askRescheduleReasonIfRequired(QWidget* context,
                                                                  state::ProviderContainer& container);

// Offers to move the job's following activities with this one. False when the day does not change, the
// preview fails or there are no followers, or the user keeps them as they are: the caller then sends the
// plain move. True when the offer took the move over: the chain was moved (and said so), or the dialog
// was dismissed, which cancels the move.
QCoro::Task<bool> maybeOfferCascade(ScheduledActivity activity, bool clearTime, QWidget* context,
                                    QDate newDate, std::optional<QString> newTime,
                                    state::ProviderContainer& container);

}  // namespace hm
