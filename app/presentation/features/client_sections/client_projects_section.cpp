#include "presentation/features/client_sections/client_projects_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/projects_state.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/expandable_project_card.h"
#include "presentation/features/client_sections/section_glyphs.h"
#include "presentation/features/client_sections/section_widgets.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

ProjectsListKey listKey(const QString& clientId) {
    return ProjectsListKey{QString(), clientId, 0};
}

QString jobName(const Project& project) {
    return project.title && !project.title->isEmpty()
               ? *project.title
               : uiText(&AppLocalizations::untitledProject, "Untitled Job");
}

}  // namespace

ClientProjectsSection::ClientProjectsSection(state::ProviderContainer& container, qint64 clientId,
                                             QWidget* parent, std::function<void()> addJob,
                                             PermissionCheck permitted)
    : QWidget(parent)
    , container_(container)
    , clientId_(QString::number(clientId))
    , addJob_(std::move(addJob))
    , permitted_(permitted ? std::move(permitted) : signedInPermissions(container)) {
    setObjectName(QStringLiteral("ClientProjectsSection"));
    auto* content = new QWidget(this);
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(10);
    SectionCardOptions options;
    options.title = uiText(&AppLocalizations::projects, "Jobs");
    options.icon = Glyph::folder;
    auto* trailing = new QWidget(this);
    auto* trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    addButton_ = headerIconButton(
        Glyph::add, uiText(&AppLocalizations::newProject, "New Job"),
        [this] {
            if (addJob_) addJob_();
        },
        trailing);
    addButton_->setObjectName(QStringLiteral("NewJobButton"));
    addButton_->setVisible(bool(addJob_));
    trailingRow->addWidget(addButton_);
    options.trailing = trailing;
    auto* card = new SectionCard(options, content, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, projectsListProvider(listKey(clientId_)), [this](const auto&) { render(); });
}

void ClientProjectsSection::setAddJobAction(std::function<void()> addJob) {
    const bool changed = bool(addJob) != bool(addJob_);
    addJob_ = std::move(addJob);
    addButton_->setVisible(bool(addJob_));
    if (changed) render();
}

bool ClientProjectsSection::canDeleteJobs() const {
    return permitted_(QStringLiteral("projects.delete"));
}

QString ClientProjectsSection::deleteMessage(const Project& project) {
    const AppLocalizations& texts = uiTexts();
    QString message = texts.confirmDeleteProjectName(jobName(project));
    if (project.reservedPiecesCount >= 1)
        message += texts.reservedPiecesWillBeReleasedWarning(int(project.reservedPiecesCount));
    return message;
}

void ClientProjectsSection::render() {
    clearLayoutLater(body_);
    QWidget* content = body_->parentWidget();
    const auto projects = container_.read(projectsListProvider(listKey(clientId_)));
    const QList<Project>* list = projects.valueOrNull();
    if (!list && projects.hasError()) {
        body_->addWidget(
            centeredErrorLine(uiText(&AppLocalizations::errorLoadingProjects, "Error loading jobs"),
                              QStringLiteral("ProjectsError"), content));
        return;
    }
    if (!list) {
        body_->addWidget(centeredLoader(content));
        return;
    }
    if (list->isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = SectionGlyph::folderOff;
        empty.iconSize = 64;
        empty.title = uiText(&AppLocalizations::noProjectsForClient, "No jobs for this client");
        if (addJob_) {
            empty.actionLabel = uiText(&AppLocalizations::newProject, "New Job");
            empty.actionIcon = Glyph::add;
            empty.onAction = [this] {
                if (addJob_) addJob_();
            };
        }
        body_->addWidget(new EmptyState(empty, content));
        return;
    }
    const bool mayDelete = canDeleteJobs();
    for (const Project& project : *list) {
        const QString id = project.id;
        std::function<void()> onDelete;
        if (mayDelete) onDelete = [this, project] { confirmDelete(project); };
        body_->addWidget(new ExpandableProjectCard(
            container_, project, [id] { navigateFromShell(QStringLiteral("/projects/detail/") + id, true); },
            std::move(onDelete), content));
    }
}

QCoro::Task<> ClientProjectsSection::confirmDelete(Project project) {
    QPointer<ClientProjectsSection> self(this);
    const QString title = uiText(&AppLocalizations::deleteProject, "Delete Job");
    const QString message = deleteMessage(project);
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(this, title, message);
    if (answer != true || !self) co_return;
    state::ProviderContainer& container = container_;
    const QString clientId = clientId_;
    const std::shared_ptr<ProjectsNotifier> notifier = container.notifier(projectsProvider);
    const bool deleted = co_await notifier->deleteProject(project.id);
    // A refused delete needs no word here: the job stays listed and the notifier restored its own list.
    if (!deleted) co_return;
    container.invalidate(projectsListProvider(listKey(clientId)));
    if (self) SnackBarHelper::showSuccess(self, uiText(&AppLocalizations::projectDeleted, "Job deleted!"));
}

}  // namespace hm
