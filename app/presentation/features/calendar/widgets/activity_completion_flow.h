#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace hm {

struct ScheduledActivity;
struct InstallSignOff;
namespace state {
class ProviderContainer;
}

// The completion dialog's answer: both absent means complete with nothing else.
struct ActivityCompletionResult {
    std::optional<QString> followUpTaskId;
    std::optional<QString> projectStage;
    bool operator==(const ActivityCompletionResult&) const = default;
};

// The questions and sheets of the completion flow. Tests answer them instead of a person; a missing entry
// falls back to the real dialog or sheet. Three-way answers: yes, no, or none when dismissed.
struct CompletionFlowSteps {
    // Yes signs now, no skips the sign-off.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*)> askInstallSignOff;
    // Yes when the form was submitted, no when it was closed, none when dismissed.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, state::ProviderContainer&, InstallSignOff)>
        installSignOffForm;
    // Yes documents the repair, no skips it.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*)> askRepairDocumentation;
    std::function<QCoro::Task<>(QWidget*, state::ProviderContainer&, ScheduledActivity)> repairSheet;
    // Yes collects the signature, no goes on without it.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*)> askSignature;
    // True only when the sheet closed after the signature was stored.
    std::function<QCoro::Task<bool>(QWidget*, state::ProviderContainer&, ScheduledActivity)> collectSignature;
    std::function<QCoro::Task<std::optional<ActivityCompletionResult>>(QWidget*, state::ProviderContainer&,
                                                                       ScheduledActivity, bool stagePrompt)>
        completionDialog;
};
void setCompletionFlowSteps(CompletionFlowSteps steps);
// The steps in force, the real dialogs filling what was not set.
CompletionFlowSteps completionFlowSteps();

// Completes an activity with the steps its type and the company's calendar settings call for (install
// sign-off, repair documentation, customer signature, the completion dialog), then sends the completion.
// Yes: completed. No: the completion request failed. None: a step was cancelled or `view` went away, and
// nothing was completed. Every step shows its own messages.
QCoro::Task<std::optional<bool>> runActivityCompletionFlow(ScheduledActivity activity, QWidget* view,
                                                           state::ProviderContainer& container);

// Yes when no sign-off is needed or an accepted one exists or was just collected; no when skipped or not
// accepted; none when dismissed, unreadable or `view` went away.
QCoro::Task<std::optional<bool>> ensureInstallSignOff(QString activityId, QWidget* view, bool isInstall,
                                                      state::ProviderContainer& container);

// Whether the company asks this activity's type for the customer's signature (settings that cannot be read
// ask).
QCoro::Task<bool> companyAsksSignatureOnCompletion(state::ProviderContainer& container,
                                                   ScheduledActivity activity);

// A two-button question of the visit: yes, no, or none when dismissed.
QCoro::Task<std::optional<bool>> askActivityQuestion(QWidget* view, QString title, QString message,
                                                     QString noLabel, QString yesLabel, char16_t icon);

// The sheet that captures the customer's signature and stores it on the activity; true only when it closed
// after the signature was stored. A failed save stays in the sheet with the pad as drawn.
QCoro::Task<bool> collectActivitySignature(QWidget* view, state::ProviderContainer& container,
                                           ScheduledActivity activity);

}  // namespace hm
