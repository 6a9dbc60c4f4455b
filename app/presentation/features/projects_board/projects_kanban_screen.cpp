#include "presentation/features/projects_board/projects_kanban_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/async/poller.h"
#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/job_board_state.h"
#include "data/state/crm/kanban_filters_state.h"
#include "data/state/crm/kanban_stages_state.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "data/state/crm/pending_kanban_moves_state.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_card.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/projects_board/action_results_dialog.h"
#include "presentation/features/projects_board/kanban_board.h"
#include "presentation/features/projects_board/move_stage_dialog.h"
#include "presentation/features/projects_board/project_search_dropdown.h"
#include "presentation/features/projects_board/project_table_columns.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr char16_t kBoardSpeedGlyph = 0xe9e4;   // speed
constexpr char16_t kBoardCancelGlyph = 0xe5c9;  // cancel
constexpr char16_t kBoardKanbanGlyph = 0xeb7f;  // view_kanban
constexpr char16_t kBoardListGlyph = 0xe896;    // list
constexpr char16_t kBoardTableGlyph = 0xe265;   // table_chart
constexpr char16_t kBoardPersonGlyph = 0xe7fd;  // person

QToolButton* boardBarButton(char16_t icon, const QString& tip, const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 22, color));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

ProjectsKanbanHooks ProjectsKanbanHooks::shell(state::ProviderContainer& container) {
    ProjectsKanbanHooks hooks;
    hooks.push = [](const QString& location) {
        if (shellTargetRouter().push) shellTargetRouter().push(location);
    };
    hooks.may = [&container](const QString& permission) {
        const signin::AuthState auth = container.read(authProvider);
        return auth.user && auth.user->company && auth.user->company->hasPermission(permission);
    };
    hooks.askOptions = [&container](QWidget* parent, MoveStageRequest request) {
        return MoveStageDialog::ask(parent, container, std::move(request));
    };
    hooks.showResults = [](QWidget* parent, const std::vector<ActionResult>& results) {
        ActionResultsDialog::showResults(parent, results);
    };
    hooks.showError = [](QWidget* parent, const QString& message) {
        SnackBarHelper::showError(parent, message);
    };
    return hooks;
}

ProjectsKanbanScreen::ProjectsKanbanScreen(state::ProviderContainer& container, ProjectsKanbanHooks hooks,
                                           QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ProjectsKanbanScreen"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const QPointer<ProjectsKanbanScreen> self(this);
    KanbanMoveHooks moveHooks;
    moveHooks.shown = [self] { return !self.isNull() && self->isVisible(); };
    if (hooks_.askOptions)
        moveHooks.askOptions = [self, ask = hooks_.askOptions](MoveStageRequest request) {
            return ask(self.data(), std::move(request));
        };
    moveHooks.showError = [self, show = hooks_.showError](const QString& message) {
        if (self && show) show(self.data(), message);
    };
    moveHooks.showResults = [self, show = hooks_.showResults](const std::vector<ActionResult>& results) {
        if (self && show) show(self.data(), results);
    };
    moves_ = std::make_unique<KanbanMoveHelper>(container_, std::move(moveHooks));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 12, 12, 4);
    bar->setSpacing(4);
    auto* title = new QLabel(t.projects(), this);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    bar->addWidget(title);
    bar->addStretch(1);
    const QColor muted = colors[u"muted"];
    memberButton_ = boardBarButton(kBoardPersonGlyph, t.allProjects(), muted, this);
    memberButton_->setObjectName(QStringLiteral("kanbanMemberFilter"));
    connect(memberButton_, &QToolButton::clicked, this, &ProjectsKanbanScreen::showMemberMenu);
    wipButton_ = boardBarButton(kBoardSpeedGlyph, t.wipLimits(), muted, this);
    wipButton_->setObjectName(QStringLiteral("kanbanWipToggle"));
    connect(wipButton_, &QToolButton::clicked, this,
            [this] { container_.notifier(kanbanFiltersProvider)->toggleWipLimits(); });
    cancelledButton_ = boardBarButton(kBoardCancelGlyph, t.showCancelled(), muted, this);
    cancelledButton_->setObjectName(QStringLiteral("kanbanCancelledToggle"));
    connect(cancelledButton_, &QToolButton::clicked, this,
            [this] { container_.notifier(kanbanFiltersProvider)->toggleShowCancelled(); });
    modeButton_ = boardBarButton(kBoardKanbanGlyph, t.listView(), muted, this);
    modeButton_->setObjectName(QStringLiteral("kanbanViewMode"));
    modeButton_->setPopupMode(QToolButton::InstantPopup);
    auto* modes = new QMenu(modeButton_);
    const struct {
        ProjectViewMode mode;
        char16_t glyph;
        QString label;
    } modeEntries[] = {{ProjectViewMode::kanban, kBoardKanbanGlyph, t.kanbanView()},
                       {ProjectViewMode::list, kBoardListGlyph, t.listView()},
                       {ProjectViewMode::table, kBoardTableGlyph, t.tableView()}};
    for (const auto& entry : modeEntries) {
        QAction* action = modes->addAction(glyphIcon(entry.glyph, 18, muted), entry.label);
        connect(action, &QAction::triggered, this, [this, mode = entry.mode] { setViewMode(mode); });
    }
    modeButton_->setMenu(modes);
    auto* refresh = boardBarButton(Glyph::refresh, t.refresh(), muted, this);
    refresh->setObjectName(QStringLiteral("kanbanRefresh"));
    connect(refresh, &QToolButton::clicked, this, &ProjectsKanbanScreen::invalidateKanban);
    for (QToolButton* button : {memberButton_, wipButton_, cancelledButton_, modeButton_, refresh})
        bar->addWidget(button);
    outer->addLayout(bar);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(20, 0, 16, 8);
    tools->setSpacing(12);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("kanbanSummary"));
    styleLabel(summary_, TextRole::bodyMedium, muted, 500);
    tools->addWidget(summary_, 1);
    bulkMove_ = new QPushButton(glyphIcon(Glyph::swap, 18, colors[u"primary"]), t.moveToStageLabel(), this);
    bulkMove_->setObjectName(QStringLiteral("kanbanBulkMove"));
    bulkMove_->setCursor(Qt::PointingHandCursor);
    bulkMove_->setVisible(false);
    connect(bulkMove_, &QPushButton::clicked, this, [this] {
        QMenu menu(this);
        for (const KanbanStage& target : visibleStages())
            menu.addAction(getIconFromName(target.icon(), 16, QColor::fromRgba(target.color())),
                           kanbanStageDisplayName(target), this, [this, target] { moveSelected(target); });
        menu.exec(bulkMove_->mapToGlobal(QPoint(0, bulkMove_->height())));
    });
    tools->addWidget(bulkMove_);
    search_ = new ProjectSearchDropdown(
        container_, [this](const Project& project) { openProject(project); }, this);
    search_->setMinimumWidth(320);
    tools->addWidget(search_);
    outer->addLayout(tools);

    stack_ = new QStackedLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("kanbanStatus"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    styleLabel(status_, TextRole::bodyMedium, muted);
    stack_->addWidget(status_);
    KanbanColumnActions actions;
    actions.open = [this](const Project& project) { openProject(project); };
    actions.move = [this](const Project& project, const KanbanStage& stage) {
        moves_->moveKanbanProject(project, stage);
    };
    actions.reorder = [this](const QString& key, int oldIndex, int newIndex) {
        moves_->reorderKanbanProject(key, oldIndex, newIndex);
    };
    actions.menu = [this](const Project& project, const KanbanStage& stage, const QPoint& at) {
        showCardMenu(project, stage, at);
    };
    board_ = new KanbanBoard(std::move(actions), this);
    stack_->addWidget(board_);
    auto* listScroll = new QScrollArea(this);
    listScroll->setWidgetResizable(true);
    listScroll->setFrameShape(QFrame::NoFrame);
    listPage_ = new QWidget(listScroll);
    listLayout_ = new QVBoxLayout(listPage_);
    listLayout_->setContentsMargins(16, 4, 16, 16);
    listLayout_->setSpacing(8);
    listScroll->setWidget(listPage_);
    stack_->addWidget(listScroll);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("kanbanTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
        const int count = int(selectedProjects().size());
        bulkMove_->setVisible(count > 0 && table_->isVisible());
        bulkMove_->setText(uiTexts().itemsSelected(count) + QStringLiteral(" \u00B7 ") +
                           uiTexts().moveToStageLabel());
    });
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        sortAscending_ = sortColumn_ == section ? !sortAscending_ : true;
        sortColumn_ = section;
        render();
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const QVariant id = table_->item(row, 0) ? table_->item(row, 0)->data(Qt::UserRole) : QVariant();
        for (const KanbanColumn& column : shownBoard())
            for (const Project& project : column.cards)
                if (project.id == id.toString()) return openProject(project);
    });
    stack_->addWidget(table_);
    outer->addLayout(stack_, 1);

    auto* fab = new QPushButton(glyphIcon(Glyph::add, 20, colors[u"on-primary"]), t.newProject(), this);
    fab->setObjectName(QStringLiteral("newProjectButton"));
    fab->setCursor(Qt::PointingHandCursor);
    fab->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 16px;"
                       " padding: 14px 20px; font-weight: 600; }")
            .arg(AppColors::css(colors[u"primary"]), AppColors::css(colors[u"on-primary"])));
    connect(fab, &QPushButton::clicked, this, &ProjectsKanbanScreen::openCreate);
    fab_ = fab;
    setProperty("hmFloatingActionButton", true);

    Poller::Options polling;
    polling.name = QStringLiteral("projectsBoard");
    polling.interval = std::chrono::milliseconds(kPollMs);
    polling.readAtFirstStart = false;
    poller_ = new Poller(
        [self]() -> QCoro::Task<Poller::Answer> {
            if (self) self->refreshFromServer();
            co_return Poller::Answer{};
        },
        polling, this);

    const auto redraw = [this](const auto&) { render(); };
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(kanbanStagesListProvider, redraw)));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(projectsByKanbanStageProvider, redraw)));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(optimisticKanbanProvider, redraw)));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(pendingKanbanMovesProvider, redraw)));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(kanbanFiltersProvider, redraw)));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(screenViewPreferencesProvider, redraw)));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(financialVisibilityProvider, redraw)));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(boardHasMoreJobsProvider, redraw)));

    ListShortcutsWrapper::Callbacks keys;
    keys.newItem = [this] {
        if (hooks_.may && hooks_.may(QStringLiteral("projects.create"))) openCreate();
    };
    keys.refresh = [this] { invalidateKanban(); };
    new ListShortcutsWrapper(this, std::move(keys));
    render();
}

ProjectsKanbanScreen::~ProjectsKanbanScreen() {
    if (poller_->watchers() > 0) poller_->removeWatcher();
    for (auto& watch : watches_) watch->close();
}

void ProjectsKanbanScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (poller_->watchers() == 0) poller_->addWatcher();
    placeFab();
}

void ProjectsKanbanScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (poller_->watchers() > 0) poller_->removeWatcher();
}

void ProjectsKanbanScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeFab();
}

void ProjectsKanbanScreen::placeFab() {
    fab_->adjustSize();
    fab_->move(width() - fab_->width() - 24, height() - fab_->height() - 24);
    fab_->raise();
}

ProjectViewMode ProjectsKanbanScreen::viewMode() const {
    return container_.read(screenViewPreferencesProvider).projectViewMode;
}

void ProjectsKanbanScreen::setViewMode(ProjectViewMode mode) {
    container_.notifier(screenViewPreferencesProvider)->setProjectViewMode(mode);
}

void ProjectsKanbanScreen::refreshFromServer() {
    if (!container_.read(pendingKanbanMovesProvider).isEmpty()) return;
    container_.invalidate(allProjectsProvider);
    container_.invalidate(projectsKanbanProvider);
    container_.invalidate(projectsByKanbanStageProvider);
}

void ProjectsKanbanScreen::invalidateKanban() {
    moves_->invalidateKanbanData();
}

QList<KanbanStage> ProjectsKanbanScreen::visibleStages() const {
    const state::AsyncValue<QList<KanbanStage>> stages = container_.read(kanbanStagesListProvider);
    if (!stages.hasValue()) return {};
    const bool showCancelled = container_.read(kanbanFiltersProvider).showCancelled;
    QList<KanbanStage> visible;
    for (const KanbanStage& stage : stages.value())
        if (stage.isActive && stage.isVisibleOnBoard && (!stage.isCancelled || showCancelled))
            visible.append(stage);
    return visible;
}

KanbanColumns ProjectsKanbanScreen::shownBoard() const {
    KanbanColumns board;
    const std::optional<OptimisticKanbanState> overlay = container_.read(optimisticKanbanProvider);
    if (overlay) {
        board = overlay->projectsByStage;
    } else {
        const state::AsyncValue<KanbanColumns> server = container_.read(projectsByKanbanStageProvider);
        if (server.hasValue()) board = server.value();
    }
    return board;
}

void ProjectsKanbanScreen::render() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const KanbanFilters filters = container_.read(kanbanFiltersProvider);
    wipButton_->setIcon(
        glyphIcon(kBoardSpeedGlyph, 22, filters.wipLimitsEnabled ? colors[u"primary"] : colors[u"muted"]));
    cancelledButton_->setIcon(
        glyphIcon(kBoardCancelGlyph, 22, filters.showCancelled ? colors[u"danger"] : colors[u"muted"]));
    memberButton_->setIcon(
        glyphIcon(kBoardPersonGlyph, 22, filters.assignedUserId ? colors[u"primary"] : colors[u"muted"]));
    const ProjectViewMode mode = viewMode();
    const char16_t modeGlyph = mode == ProjectViewMode::kanban ? kBoardKanbanGlyph
                               : mode == ProjectViewMode::list ? kBoardListGlyph
                                                               : kBoardTableGlyph;
    modeButton_->setIcon(
        glyphIcon(modeGlyph, 22, mode == ProjectViewMode::kanban ? colors[u"ink"] : colors[u"primary"]));
    fab_->setVisible(hooks_.may && hooks_.may(QStringLiteral("projects.create")));

    const state::AsyncValue<QList<KanbanStage>> stages = container_.read(kanbanStagesListProvider);
    const state::AsyncValue<KanbanColumns> server = container_.read(projectsByKanbanStageProvider);
    if (stages.hasError() && !stages.hasValue()) {
        status_->setText(friendlyErrorMessage(stages.error()));
        stack_->setCurrentWidget(status_);
        return;
    }
    if (server.hasError() && !server.hasValue()) {
        status_->setText(friendlyErrorMessage(server.error()));
        stack_->setCurrentWidget(status_);
        return;
    }
    if (!stages.hasValue() || !server.hasValue()) {
        status_->clear();
        status_->setPixmap(glyphPixmap(Glyph::sync, 32, colors[u"muted"]));
        stack_->setCurrentWidget(status_);
        return;
    }
    const KanbanColumns board = shownBoard();
    int count = 0;
    double total = 0;
    for (const KanbanColumn& column : board)
        for (const Project& project : column.cards) {
            ++count;
            total += project.totalValue.value_or(project.estimatedValue.value_or(0));
        }
    const bool moneyVisible = container_.read(financialVisibilityProvider);
    // A company with more jobs than the board's one page reads "200+": the board shows only the first page.
    const bool more = container_.read(boardHasMoreJobsProvider);
    const QString counted = QString::number(count) + (more ? QStringLiteral("+") : QString());
    summary_->setText(QStringLiteral("%1 %2 \u00B7 %3")
                          .arg(counted, t.projects().toLower(),
                               moneyVisible ? QLocale().toCurrencyString(total) : QStringLiteral("***")));
    summary_->setProperty("hasMoreJobs", more);
    if (mode == ProjectViewMode::kanban) {
        KanbanBoardData data;
        data.stages = visibleStages();
        data.jobsByStage = board;
        data.overlay = container_.read(optimisticKanbanProvider);
        data.pending = container_.read(pendingKanbanMovesProvider);
        data.wipLimitsEnabled = filters.wipLimitsEnabled;
        data.money.visible = moneyVisible;
        board_->setData(data);
        stack_->setCurrentWidget(board_);
    } else if (mode == ProjectViewMode::list) {
        renderList(board);
    } else {
        renderTable(board);
    }
}

void ProjectsKanbanScreen::renderList(const KanbanColumns& board) {
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    ProjectCardMoney money;
    money.visible = container_.read(financialVisibilityProvider);
    for (const KanbanColumn& column : board)
        for (const Project& project : column.cards) {
            ProjectCardOptions options;
            options.project = project;
            options.money = money;
            options.onTap = [this, project] { openProject(project); };
            listLayout_->addWidget(new ProjectCard(std::move(options), listPage_));
        }
    listLayout_->addStretch(1);
    stack_->setCurrentIndex(2);
}

void ProjectsKanbanScreen::renderTable(const KanbanColumns& board) {
    const QStringList keys = defaultProjectTableColumns();
    QList<Project> rows;
    for (const KanbanColumn& column : board) rows += column.cards;
    if (sortColumn_ >= 0 && sortColumn_ < keys.size()) {
        const QString key = keys.at(sortColumn_);
        std::stable_sort(rows.begin(), rows.end(), [&](const Project& a, const Project& b) {
            const int order =
                compareProjectColumnValues(projectColumnSortValue(key, a), projectColumnSortValue(key, b));
            return sortAscending_ ? order < 0 : order > 0;
        });
    }
    const bool moneyVisible = container_.read(financialVisibilityProvider);
    table_->clear();
    table_->setColumnCount(int(keys.size()));
    table_->setRowCount(int(rows.size()));
    QStringList headers;
    for (const QString& key : keys) headers << projectColumnLabel(key);
    table_->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < rows.size(); ++row) {
        for (int col = 0; col < keys.size(); ++col) {
            auto* item = new QTableWidgetItem(projectColumnText(keys.at(col), rows.at(row), moneyVisible));
            if (col == 0) item->setData(Qt::UserRole, rows.at(row).id);
            table_->setItem(row, col, item);
        }
    }
    table_->resizeColumnsToContents();
    stack_->setCurrentWidget(table_);
}

void ProjectsKanbanScreen::openProject(const Project& project) {
    if (hooks_.push) hooks_.push(QStringLiteral("/projects/detail/") + project.id);
}

void ProjectsKanbanScreen::openCreate() {
    if (hooks_.push) hooks_.push(QStringLiteral("/projects/create"));
}

void ProjectsKanbanScreen::showCardMenu(const Project& project, const KanbanStage& stage, const QPoint& at) {
    const AppLocalizations& t = uiTexts();
    QMenu menu(this);
    menu.addAction(t.open(), this, [this, project] { openProject(project); });
    QMenu* moveTo = menu.addMenu(t.moveToStageLabel());
    for (const KanbanStage& target : visibleStages()) {
        if (target.id == stage.id || !stage.canMoveTo(target.id)) continue;
        moveTo->addAction(getIconFromName(target.icon(), 16, QColor::fromRgba(target.color())),
                          kanbanStageDisplayName(target), this,
                          [this, project, target] { moves_->moveKanbanProject(project, target); });
    }
    moveTo->setEnabled(!moveTo->isEmpty());
    if (hooks_.may && hooks_.may(QStringLiteral("projects.delete"))) {
        menu.addSeparator();
        menu.addAction(glyphIcon(Glyph::deleteOutline, 18, hmColors(this)[u"danger"]), t.delete_(), this,
                       [this, project] { deleteProject(project); });
    }
    menu.exec(at);
}

QCoro::Task<> ProjectsKanbanScreen::deleteProject(Project project) {
    const AppLocalizations& t = uiTexts();
    const QPointer<ProjectsKanbanScreen> self(this);
    if (hooks_.confirm) {
        ConfirmationOptions options;
        options.type = ConfirmationDialogType::destructive;
        options.title = t.deleteProject();
        options.message = t.confirmDeleteProjectName(localizedTitle(project, projectTexts()));
        options.confirmLabel = t.delete_();
        const std::optional<bool> answer = co_await hooks_.confirm(this, options);
        if (answer != true || !self) co_return;
    }
    QString failure;
    try {
        co_await moves_->deleteKanbanProject(project);
    } catch (const std::exception& error) {
        failure = friendlyErrorMessage(error);
    }
    if (!self) co_return;
    if (!failure.isEmpty()) {
        if (hooks_.showError) hooks_.showError(this, failure);
    } else if (hooks_.showSuccess) {
        hooks_.showSuccess(this, t.projectDeleted());
    }
}

QList<Project> ProjectsKanbanScreen::selectedProjects() const {
    QList<Project> chosen;
    const KanbanColumns board = shownBoard();
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        const QTableWidgetItem* item = table_->item(row, 0);
        if (!item) continue;
        const QString id = item->data(Qt::UserRole).toString();
        for (const KanbanColumn& column : board)
            for (const Project& project : column.cards)
                if (project.id == id) chosen << project;
    }
    return chosen;
}

QCoro::Task<> ProjectsKanbanScreen::moveSelected(KanbanStage stage) {
    const QList<Project> chosen = selectedProjects();
    const QPointer<ProjectsKanbanScreen> self(this);
    // One after another, each with its own dialog, so each job's automation is decided for that job.
    for (const Project& project : chosen) {
        if (!self) co_return;
        co_await self->moves_->moveKanbanProject(project, stage);
    }
    if (self) self->table_->clearSelection();
}

void ProjectsKanbanScreen::showMemberMenu() {
    const AppLocalizations& t = uiTexts();
    const signin::AuthState auth = container_.read(authProvider);
    const std::optional<QString> current = container_.read(kanbanFiltersProvider).assignedUserId;
    QMenu menu(this);
    const auto choose = [this](std::optional<QString> id) {
        container_.notifier(kanbanFiltersProvider)->setAssignedUserId(id);
    };
    QAction* all = menu.addAction(t.allProjects(), this, [choose] { choose(std::nullopt); });
    all->setCheckable(true);
    all->setChecked(!current);
    if (auth.user) {
        const QString me = auth.user->id;
        QAction* mine = menu.addAction(t.onlyMine(), this, [choose, me] { choose(me); });
        mine->setCheckable(true);
        mine->setChecked(current == me);
        const QString companyId = auth.user->company ? auth.user->company->id : QString();
        const state::AsyncValue<QList<TeamMember>> team = container_.read(teamMembersProvider(companyId));
        if (team.hasValue()) {
            bool first = true;
            for (const TeamMember& member : team.value()) {
                if (member.userId == me || member.isPending || !member.user) continue;
                if (first) menu.addSeparator();
                first = false;
                QAction* entry =
                    menu.addAction(member.user->name, this, [choose, id = member.userId] { choose(id); });
                entry->setCheckable(true);
                entry->setChecked(current == member.userId);
            }
        }
    }
    menu.exec(memberButton_->mapToGlobal(QPoint(0, memberButton_->height())));
}

}  // namespace hm
