#pragma once

#include <QFrame>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/project/project.h"
#include "presentation/features/project_detail/stage_strip_model.h"
#include "presentation/features/projects_board/kanban_move_helper.h"

class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What the strip asks of the page; tests replace the dialog.
struct StageIndicatorHooks {
    // A confirmed move: the target's key, its shown name and, for company stages, the dialog's choices.
    std::function<void(QString key, QString stageName, std::optional<StageAutomationOptions>)> onMoveStage;
    std::function<QCoro::Task<std::optional<StageAutomationOptions>>(QWidget*, MoveStageRequest)>
        askMoveOptions;
    std::function<void(const QString&)> push;
};

// Where the job stands in the company's stages: the percentage, a bar, a scrolling row of stage chips and
// the "Move" menu. Moves to company stages pass through the move-stage dialog. When the company's stages
// cannot be read it falls back to the built-in pipeline, whose moves need no dialog.
class StageIndicator : public QFrame {
public:
    StageIndicator(state::ProviderContainer& container, Project project, StageIndicatorHooks hooks,
                   QWidget* parent = nullptr);
    ~StageIndicator() override;

    const StageStripModel& model() const { return model_; }
    bool showsLegacyStrip() const { return legacy_; }
    bool leftArrowShown() const;
    bool rightArrowShown() const;
    // The stage action of a tapped chip (by its strip position).
    void tapChip(int index);
    // Opens the dialog for a target and moves on confirmation.
    void moveTo(const KanbanStage& target);

private:
    void render();
    QWidget* companyStrip();
    QWidget* legacyStrip();
    QWidget* moveMenuButton(QWidget* parent);
    QWidget* legacyMoveMenuButton(QWidget* parent);
    void updateArrows();
    void showStageInfo(const KanbanStage& stage);

    state::ProviderContainer& container_;
    Project project_;
    StageIndicatorHooks hooks_;
    std::unique_ptr<state::ProviderSubscription> watch_;
    StageStripModel model_;
    bool legacy_ = false;
    bool centred_ = false;
    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
    QScrollArea* chips_ = nullptr;
    QToolButton* left_ = nullptr;
    QToolButton* right_ = nullptr;
};

}  // namespace hm
