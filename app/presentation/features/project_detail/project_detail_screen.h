#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/project/project_details_bundle.h"
#include "presentation/features/project_detail/project_card_context.h"
#include "presentation/features/project_detail/project_detail_layout.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QHBoxLayout;

namespace hm {

namespace state {
class ProviderSubscription;
}
class HmJobTabStrip;
class AppLoader;

// What the route hands the job page.
struct ProjectDetailRoute {
    QString id;
    bool openChat = false;        // "openChat=true": the floating chat on the team conversation
    bool openClientChat = false;  // "openClientChat=true": on the client conversation
    QString tab;                  // the job tab to show first
    QString date;                 // for the daily-log tab
};

// The job page: the job's dark bar with its tabs, and on the overview the header, the stage strip and
// warnings and the cards the user chose, in columns by the width. Everything comes from the job's details
// bundle and the cards' own holders; after a change it reloads them instead of editing.
class ProjectDetailScreen : public QWidget {
public:
    ProjectDetailScreen(state::ProviderContainer& container, ProjectDetailRoute route,
                        ProjectDetailHooks hooks, QWidget* parent = nullptr);
    ~ProjectDetailScreen() override;

    int currentTab() const;
    void selectTab(const QString& name);
    bool isWide() const { return wide_; }
    int columns() const { return columns_; }
    bool isBusy() const { return busy_; }
    // The page menu's values for the loaded job and the user's rights; empty before the job is loaded.
    QStringList menuValues() const;
    void runMenuAction(const QString& value);
    ProjectPageFacts facts() const;
    std::optional<Project> loadedProject() const;
    ProjectActionScope scope() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void renderBar(const std::optional<Project>& project);
    QWidget* overviewBody(const ProjectDetailsBundle& bundle);
    QWidget* wideBody(const ProjectCardContext& context, const ProjectPageFacts& facts, int width);
    QWidget* narrowBody(const ProjectCardContext& context, const ProjectPageFacts& facts);
    QWidget* headerBlock(const ProjectCardContext& context, bool withDimensions, QWidget* parent);
    QWidget* deleteButton(QWidget* parent);
    // The "Create estimate" entry, or none when the job does not need its first estimate.
    QWidget* firstEstimateEntry(const ProjectCardContext& context, QWidget* parent);
    ProjectCardContext cardContext(const ProjectDetailsBundle& bundle);
    void openFloatingChat(const Project& project);
    void showMenu();
    void setBusy(bool busy);
    bool canDelete() const;

    state::ProviderContainer& container_;
    ProjectDetailRoute route_;
    ProjectDetailHooks hooks_;
    QWidget* bar_;
    QHBoxLayout* barRow_;
    QWidget* title_ = nullptr;
    AppLoader* busyMark_;
    QToolButton* menuButton_;
    HmJobTabStrip* tabs_;
    QStackedWidget* pages_;
    QScrollArea* overview_;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
    std::optional<ProjectDetailsBundle> shown_;
    bool estimatesWatchStarted_ = false;
    bool estimatesWatched_ = false;
    bool chatOpened_ = false;
    bool clientChatOpened_ = false;
    bool busy_ = false;
    bool wide_ = false;
    int columns_ = 1;
};

}  // namespace hm
