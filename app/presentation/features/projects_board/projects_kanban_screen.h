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
#include "presentation/common/table/bulk_delete.h"
#include "presentation/features/projects_board/board_selection.h"
#include "presentation/features/projects_board/kanban_column_view.h"
#include "presentation/features/projects_board/kanban_move_helper.h"
#include "presentation/shared/state/screen_view_preferences.h"

class QFrame;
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
class KanbanMoreMenu;
class KanbanFilterBar;
class TopScrollIndicator;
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
    // The archive question before a deletion (title, message); true only for a confirmation.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, QString, QString)> confirmSoftDelete;
    // Runs the deletions one after another under a progress dialog the user may cancel.
    std::function<QCoro::Task<BulkDeleteOutcome>(QWidget*, QString, QStringList,
                                                 std::function<QCoro::Task<bool>(QString)>)>
        runBulkDelete;
    std::function<void(QWidget*, const QString&)> showWarning;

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
    TopScrollIndicator* scrollIndicator() const { return scrollIndicator_; }
    KanbanFilterBar* filterBar() const { return filterBar_; }
    ProjectSearchDropdown* search() const { return search_; }
    QLabel* summary() const { return summary_; }
    // Shown instead of the five separate bar buttons while the window is narrower than 600 px.
    KanbanMoreMenu* moreMenu() const { return moreMenu_; }
    // The bar buttons that give way to the more menu in narrow windows.
    QList<QToolButton*> wideBarButtons() const { return wideButtons_; }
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
    // The selected jobs in selection order, each the first shown card of that job; hidden ones are left out.
    QList<Project> selectedProjects() const;
    // Moves the selected jobs to `stage` one after another, each through the move dialog.
    QCoro::Task<> moveSelected(KanbanStage stage);
    // Asks, removes the selected jobs from the board at once, deletes them one by one and reports.
    QCoro::Task<> deleteSelected();
    BoardSelection& selection() { return selection_; }
    // Redraws after the selection changed.
    void selectionChanged();
    QWidget* selectionBar() const { return selectionBar_; }
    QWidget* actionBar() const { return actionBar_; }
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
    void scheduleRender();
    // What every card is drawn with: money, the user's card layout and the company's field styles.
    KanbanCardLook cardLook() const;
    // The table's column keys: the user's visible columns, the defaults until they are read.
    QStringList tableColumns() const;
    void renderList(const KanbanColumns& board);
    void renderTable(const KanbanColumns& board);
    void openProject(const Project& project);
    void openCreate();
    void buildSelectionBars();
    void updateSelectionBars(ProjectViewMode mode, bool hasRows);
    QSet<QString> shownIds() const;
    void showCardMenu(const Project& project, const KanbanStage& stage, const QPoint& at);
    void showMemberMenu();
    void toggleFilters();
    void showWipLimitsSheet();
    void placeFab();
    // Five buttons on a window at least 600 px wide, the more menu below that.
    void fitBarToWidth();
    void chooseMoreEntry(const QString& value);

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
    QToolButton* filtersButton_;
    QList<QToolButton*> wideButtons_;
    KanbanMoreMenu* moreMenu_;
    KanbanFilterBar* filterBar_;
    QWidget* boardPage_;
    TopScrollIndicator* scrollIndicator_;
    bool showFilters_ = false;
    bool renderQueued_ = false;
    QStackedLayout* stack_;
    QLabel* status_;
    KanbanBoard* board_;
    QWidget* listPage_;
    QVBoxLayout* listLayout_;
    QTableWidget* table_;
    QWidget* fab_;
    BoardSelection selection_;
    QFrame* selectionBar_ = nullptr;
    QLabel* selectionCount_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    QFrame* actionBar_ = nullptr;
    QLabel* actionCount_ = nullptr;
    QPushButton* moveTo_ = nullptr;
    std::optional<QString> sortKey_;
    bool sortAscending_ = true;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
};

}  // namespace hm
