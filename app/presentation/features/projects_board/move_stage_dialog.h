#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <memory>
#include <optional>

#include "data/state/crm/stage_email_state.h"
#include "presentation/features/projects_board/kanban_move_helper.h"
#include "presentation/features/projects_board/move_stage_choices.h"

class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What the dialog needs of the application; tests replace each.
struct MoveStageDialogHooks {
    // Whether the signed-in user may change the company's stages.
    std::function<bool()> mayEditCompany;
    // Saves the stage's new automatic actions; false when the backend refused or never answered.
    std::function<QCoro::Task<bool>(QString stageId, std::vector<JsonValue> actions)> saveDefaults;
    std::function<void(QWidget*, const QString&)> showMessage;
    std::function<void(const QString&)> push;
    std::function<void(const QString&, std::function<void()>)> pushThen;
    // Shows the rendered client e-mail of the target stage.
    std::function<void(QWidget*, NotificationPreviewKey)> showNotificationPreview;

    static MoveStageDialogHooks shell(state::ProviderContainer& container);
};

// Confirms one stage move and decides what the target stage's automatic actions do for it: a switch per
// action (client e-mail, team notification, activities, field update, tasks, deposit, contract, review
// request) taken from the backend's preview, their recipients, and whether the choices become the
// stage's defaults. Confirming gives the move's options; cancelling gives nothing.
class MoveStageDialog : public QDialog {
public:
    MoveStageDialog(state::ProviderContainer& container, MoveStageRequest request, MoveStageDialogHooks hooks,
                    QWidget* parent = nullptr);
    ~MoveStageDialog() override;

    static constexpr int kWideFrom = 600;

    // Opens the dialog over `parent` and waits for the user's answer.
    static QCoro::Task<std::optional<StageAutomationOptions>> ask(QWidget* parent,
                                                                  state::ProviderContainer& container,
                                                                  MoveStageRequest request);

    const MoveStageChoices& choices() const { return choices_; }
    MoveStageChoices& editChoices() { return choices_; }
    const std::optional<StageAutomationOptions>& chosenOptions() const { return chosen_; }
    QPushButton* moveButton() const { return move_; }
    // Saves the stage's defaults when asked to and there are changes, then closes with the options.
    QCoro::Task<> confirm();
    // Rebuilds the sections from the choices.
    void rebuild();

private:
    void takePreview();
    QWidget* section(const QString& title, const QString& detail, bool* flag, bool configured,
                     QWidget* extra = nullptr);
    QWidget* emailListEditor(QStringList* emails);
    QWidget* emailSection();
    QWidget* teamPicker();
    QWidget* activitiesList();
    QWidget* fieldPicker();

    state::ProviderContainer& container_;
    MoveStageRequest request_;
    MoveStageDialogHooks hooks_;
    MoveStageChoices choices_;
    std::optional<StageAutomationOptions> chosen_;
    QStringList taskTitles_;
    std::optional<double> depositAmount_;
    std::optional<StageTransitionPreview> preview_;
    bool showAutomation_ = true;
    bool moving_ = false;
    QVBoxLayout* body_;
    QWidget* sections_ = nullptr;
    QPushButton* move_;
    std::unique_ptr<state::ProviderSubscription> previewWatch_;
    std::unique_ptr<state::ProviderSubscription> teamWatch_;
};

}  // namespace hm
