#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/project/stage_transition_preview.h"
#include "data/models/quotes/workflow_email_template.h"
#include "presentation/features/projects_board/kanban_move_helper.h"

class QVBoxLayout;

namespace hm {

struct MoveStageChoices;

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What the client e-mail part of the move dialog needs of the dialog around it.
struct MoveStageEmailHooks {
    std::function<void(const QString&)> push;
    // Pushes a screen and calls back once it was closed.
    std::function<void(const QString&, std::function<void()>)> pushThen;
    // Closes the move dialog without moving the job.
    std::function<void()> cancelMove;
    // Opens the rendered notification for a template (none: the stage's default).
    std::function<void(std::optional<QString> templateId, std::optional<QString> templateSlug)> preview;
    std::function<void()> rebuild;
};

// The contents of the client e-mail switch of the move dialog while it is on. For a stage that e-mails
// the client: where the e-mail goes, its subject, a warning when the subject needs an estimate the job does
// not have, and buttons to preview the e-mail and edit its template. For a stage that does not: a one-off
// e-mail with a choice of the company's stage-change templates.
class MoveStageEmailSection : public QWidget {
public:
    MoveStageEmailSection(state::ProviderContainer& container, MoveStageChoices& choices,
                          const MoveStageRequest& request, std::optional<StageTransitionPreview> preview,
                          MoveStageEmailHooks hooks, QWidget* parent = nullptr);
    ~MoveStageEmailSection() override;

    // The address the stage's e-mail goes to: the notification's, else the send action's, else the
    // client's the dialog knows.
    static QString destination(const StageTransitionPreview& preview,
                               const std::optional<QString>& clientEmail);
    // The subject asks for an estimate number ("Quote #") and the job has no estimate.
    static bool missingEstimate(const StageTransitionPreview& preview);
    // Templates for a stage change or for any use, in list order, one per slug.
    static QList<WorkflowEmailTemplateOption> eligibleTemplates(
        const QList<WorkflowEmailTemplateOption>& all);

private:
    void buildDetails(const StageTransitionPreview& preview);
    void buildOneOff();
    QWidget* destinationLines(const QString& address);
    QWidget* squareButton(char16_t glyph, const QString& tip, std::function<void()> action);

    state::ProviderContainer& container_;
    MoveStageChoices& choices_;
    MoveStageRequest request_;
    MoveStageEmailHooks hooks_;
    QVBoxLayout* layout_;
    std::unique_ptr<state::ProviderSubscription> templatesWatch_;
};

}  // namespace hm
