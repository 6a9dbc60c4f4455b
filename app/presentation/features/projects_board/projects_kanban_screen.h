#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/project/kanban_stage.h"
#include "data/state/crm/kanban_columns.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/features/projects_board/kanban_move_helper.h"
#include "presentation/shared/state/screen_view_preferences.h"

class QLabel;
class QPushButton;
class QStackedLayout;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

class KanbanBoard;
class ProjectSearchDropdown;
class Poller;

// What the jobs board needs of the application around it; tests replace each.
struct ProjectsKanbanHooks {
    std::function<void(const QString&)> push;
    std::function<bool(const QString&)> may;
    std::function<QCoro::Task<std::optional<StageAutomationOptions>>(QWidget*, MoveStageRequest)> askOptions;
    std::function<void(QWidget*, const std::vector<ActionResult>&)> showResults;
    std::function<void(QWidget*, const QString&)> showError;
    std::function<void(QWidget*, const QString&)> showSuccess;
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, ConfirmationOptions)> confirm;

    static ProjectsKanbanHooks shell(state::ProviderContainer& container);
};

// The jobs board ("/projects/kanban"): the company's jobs by stage as columns, a list or a table, with a
// summary, a job search and the board filters. It polls the board every 15 s while shown (not while a stage
// move waits for the backend) and at once when the application comes back to the foreground.
class ProjectsKanbanScreen : public QWidget {
public:
    ProjectsKanbanScreen(state::ProviderContainer& container, ProjectsKanbanHooks hooks,
                         QWidget* parent = nullptr);
    ~ProjectsKanbanScreen() override;

    static constexpr int kPollMs = 15000;

    KanbanBoard* board() const { return board_; }
    QTableWidget* table() const { return table_; }
    ProjectSearchDropdown* search() const { return search_; }
    QLabel* summary() const { return summary_; }
    KanbanMoveHelper& moves() { return *moves_; }
    Poller* poller() const { return poller_; }
    ProjectViewMode viewMode() const;
    void setViewMode(ProjectViewMode mode);
    // The polling refresh: reloads the board's jobs unless a stage move waits for the backend.
    void refreshFromServer();
    // The full refresh: drops the overlay, reloads the jobs and the stages.
    void invalidateKanban();
    // Asks, then deletes the job through the optimistic board; a failure is shown.
    QCoro::Task<> deleteProject(Project project);
    // The jobs selected in the table, in the table's order.
    QList<Project> selectedProjects() const;
    // Moves the selected jobs to `stage` one after another, each through the move dialog.
    QCoro::Task<> moveSelected(KanbanStage stage);
    QPushButton* bulkMoveButton() const { return bulkMove_; }
    // The stages the board shows: active, on the board, and cancelled ones only when asked for.
    QList<KanbanStage> visibleStages() const;
    // The overlay's board when there is one, else the server's.
    KanbanColumns shownBoard() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void renderList(const KanbanColumns& board);
    void renderTable(const KanbanColumns& board);
    void openProject(const Project& project);
    void openCreate();
    void showCardMenu(const Project& project, const KanbanStage& stage, const QPoint& at);
    void showMemberMenu();
    void placeFab();

    state::ProviderContainer& container_;
    ProjectsKanbanHooks hooks_;
    std::unique_ptr<KanbanMoveHelper> moves_;
    Poller* poller_;
    QLabel* summary_;
    ProjectSearchDropdown* search_;
    QToolButton* memberButton_;
    QToolButton* wipButton_;
    QToolButton* cancelledButton_;
    QToolButton* modeButton_;
    QStackedLayout* stack_;
    QLabel* status_;
    KanbanBoard* board_;
    QWidget* listPage_;
    QVBoxLayout* listLayout_;
    QTableWidget* table_;
    QWidget* fab_;
    QPushButton* bulkMove_;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
};

}  // namespace hm
