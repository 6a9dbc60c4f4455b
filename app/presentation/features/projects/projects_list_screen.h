#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/project/project.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/layout/responsive_card_grid.h"

class QLineEdit;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What the jobs list needs of the application around it, replaceable so tests can record it.
struct ProjectsListHooks {
    std::function<void(const QString&)> push;
    // The signed-in user's company permission; false without a user or company.
    std::function<bool(const QString&)> may;
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, ConfirmationOptions)> confirm;

    // The application's router, the session in `container` and the confirmation dialog.
    static ProjectsListHooks shell(state::ProviderContainer& container);
};

// The company's jobs (or one client's) as a paged card grid with a debounced search, a status filter and
// a per-job menu. The paged jobs holder keeps the list; this screen sets its filters on its first frame,
// asks for further pages near the end of the scroll and shows what the holder publishes.
class ProjectsListScreen : public QWidget {
public:
    ProjectsListScreen(state::ProviderContainer& container, std::optional<QString> clientId,
                       ProjectsListHooks hooks, QWidget* parent = nullptr);
    ~ProjectsListScreen() override;

    static constexpr int kSearchDebounceMs = 400;
    static constexpr int kLoadMoreDistance = 300;

    QLineEdit* searchLine() const { return search_; }
    ResponsiveCardGrid* grid() const { return grid_; }
    QPushButton* floatingButton() const { return fab_; }
    bool isInitialized() const { return initialized_; }
    std::optional<QString> statusFilter() const { return status_; }
    // A status of the filter menu ("draft", "active", "completed", "cancelled"), none for all.
    void chooseStatus(std::optional<QString> status);
    // The company has no job at all: the loaded list is empty with neither search nor status.
    bool hasNoJobsAtAll() const;
    // The route of a new job, with the client when the list is one client's.
    QString createRoute() const;
    // The values of the job's menu entries, in order ("open", "edit", "trash").
    QStringList menuEntries(const Project& project) const;
    // Acts on a menu entry; `tile` is the card it was chosen on, and nothing happens once it is gone.
    QCoro::Task<> chooseMenuEntry(Project project, QString value, QPointer<QWidget> tile);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void renderHeader();
    QWidget* buildBody();
    QWidget* buildGrid();
    void applyFilters();
    void refresh();
    void openCreate();
    void openProject(const QString& id);
    void showTileMenu(const Project& project, const QPoint& globalPosition, QWidget* tile);
    void askForMoreWhenShort();
    void placeFab();

    state::ProviderContainer& container_;
    std::optional<QString> clientId_;
    ProjectsListHooks hooks_;
    std::optional<QString> status_;
    bool initialized_ = false;
    bool restoring_ = false;
    QList<Project> projects_;
    QTimer debounce_;
    QHBoxLayout* actions_;
    QWidget* searchRow_;
    QLineEdit* search_;
    QAction* clearAction_;
    QVBoxLayout* bodyHost_;
    QPointer<QWidget> body_;
    QPointer<ResponsiveCardGrid> grid_;
    QPushButton* fab_;
    std::unique_ptr<state::ProviderSubscription> listWatch_;
    std::unique_ptr<state::ProviderSubscription> moneyWatch_;
    std::unique_ptr<state::ProviderSubscription> settingsWatch_;
    std::unique_ptr<state::ProviderSubscription> workflowWatch_;
};

}  // namespace hm
