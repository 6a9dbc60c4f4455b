#include "presentation/features/projects_board/projects_kanban_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTimer>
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
#include "data/state/settings/card_preferences_state.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_card.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/projects_board/action_results_dialog.h"
#include "presentation/features/projects_board/kanban_board.h"
#include "presentation/features/projects_board/kanban_filter_bar.h"
#include "presentation/features/projects_board/kanban_more_menu.h"
#include "presentation/features/projects_board/move_stage_dialog.h"
#include "presentation/features/projects_board/project_list_tile.h"
#include "presentation/features/projects_board/project_search_dropdown.h"
#include "presentation/features/projects_board/project_table_columns.h"
#include "presentation/features/projects_board/top_scroll_indicator.h"
#include "presentation/features/projects_board/wip_limits_sheet.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/shared/state/workflow_settings_state.h"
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
constexpr char16_t kBoardFilterGlyph = 0xef4f;  // filter_alt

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
    hooks.showSuccess = [](QWidget* parent, const QString& message) {
        SnackBarHelper::showSuccess(parent, message);
    };
    hooks.showWarning = [](QWidget* parent, const QString& message) {
        SnackBarHelper::showWarning(parent, message);
    };
    hooks.confirmSoftDelete = [](QWidget* parent, QString title, QString message) {
        return ConfirmationDialog::showSoftDelete(parent, std::move(title), std::move(message));
    };
    hooks.runBulkDelete = [](QWidget* parent, QString title, QStringList ids,
                             std::function<QCoro::Task<bool>(QString)> deleteOne) {
        return runBulkDeleteWithProgress(parent, std::move(title), std::move(ids), std::move(deleteOne));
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
    connect(wipButton_, &QToolButton::clicked, this, &ProjectsKanbanScreen::showWipLimitsSheet);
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
    filtersButton_ = boardBarButton(kBoardFilterGlyph, t.filters(), muted, this);
    filtersButton_->setObjectName(QStringLiteral("kanbanFiltersToggle"));
    connect(filtersButton_, &QToolButton::clicked, this, &ProjectsKanbanScreen::toggleFilters);
    wideButtons_ = {wipButton_, cancelledButton_, filtersButton_, modeButton_, refresh};
    moreMenu_ = new KanbanMoreMenu([this](const QString& value) { chooseMoreEntry(value); }, this);
    for (QToolButton* button :
         {memberButton_, wipButton_, cancelledButton_, filtersButton_, modeButton_, refresh})
        bar->addWidget(button);
    bar->addWidget(moreMenu_);
    outer->addLayout(bar);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(20, 0, 16, 8);
    tools->setSpacing(12);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("kanbanSummary"));
    styleLabel(summary_, TextRole::bodyMedium, muted, 500);
    tools->addWidget(summary_, 1);
    search_ = new ProjectSearchDropdown(
        container_, [this](const Project& project) { openProject(project); }, this);
    search_->setMinimumWidth(320);
    tools->addWidget(search_);
    outer->addLayout(tools);

    filterBar_ = new KanbanFilterBar(container_, this);
    filterBar_->setVisible(false);
    outer->addWidget(filterBar_);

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
    boardPage_ = new QWidget(this);
    auto* boardColumn = new QVBoxLayout(boardPage_);
    boardColumn->setContentsMargins(0, 0, 0, 0);
    boardColumn->setSpacing(0);
    board_ = new KanbanBoard(std::move(actions), boardPage_);
    scrollIndicator_ = new TopScrollIndicator(board_->scrollArea()->horizontalScrollBar(), boardPage_);
    boardColumn->addWidget(scrollIndicator_);
    boardColumn->addWidget(board_, 1);
    stack_->addWidget(boardPage_);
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
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != 0) return;
        const QString id = item->data(Qt::UserRole).toString();
        const bool checked = item->checkState() == Qt::Checked;
        if (checked == selection_.contains(id)) return;
        selection_.toggle(id);
        QTimer::singleShot(0, this, &ProjectsKanbanScreen::selectionChanged);
    });
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const QStringList keys = tableColumns();
        if (section < 1 || section > keys.size()) return;
        const QString key = keys.at(section - 1);
        sortAscending_ = sortKey_ == key ? !sortAscending_ : true;
        sortKey_ = key;
        render();
    });
    // A cell opens its job, in selection mode too; only the checkbox selects.
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == 0) return;
        const QVariant id = table_->item(row, 0) ? table_->item(row, 0)->data(Qt::UserRole) : QVariant();
        for (const KanbanColumn& column : shownBoard())
            for (const Project& project : column.cards)
                if (project.id == id.toString()) return openProject(project);
    });
    stack_->addWidget(table_);
    buildSelectionBars();
    outer->addWidget(selectionBar_);
    outer->addLayout(stack_, 1);
    outer->addWidget(actionBar_);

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

    // Drawn on the next turn of the event loop: a drawing reads other holders, which must not be built from
    // inside another holder's notification, and several changes at once draw once.
    const auto redraw = [this](const auto&) { scheduleRender(); };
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
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(kanbanCardFieldsProvider, redraw)));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(kanbanCardStylesProvider, redraw)));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(projectTableColumnsProvider, redraw)));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(crmWorkflowSettingsProvider, redraw)));

    ListShortcutsWrapper::Callbacks keys;
    keys.newItem = [this] {
        if (hooks_.may && hooks_.may(QStringLiteral("projects.create"))) openCreate();
    };
    keys.refresh = [this] { invalidateKanban(); };
    keys.filters = [this] { toggleFilters(); };
    new ListShortcutsWrapper(this, std::move(keys));
    fitBarToWidth();
    render();
}

ProjectsKanbanScreen::~ProjectsKanbanScreen() {
    if (poller_->watchers() > 0) poller_->removeWatcher();
    for (auto& watch : watches_) watch->close();
}

void ProjectsKanbanScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (poller_->watchers() == 0) poller_->addWatcher();
    fitBarToWidth();
    placeFab();
}

void ProjectsKanbanScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (poller_->watchers() > 0) poller_->removeWatcher();
}

void ProjectsKanbanScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitBarToWidth();
    placeFab();
}

void ProjectsKanbanScreen::fitBarToWidth() {
    const bool wide = window()->width() >= 600;
    for (QToolButton* button : wideButtons_) button->setVisible(wide);
    moreMenu_->setVisible(!wide);
}

void ProjectsKanbanScreen::chooseMoreEntry(const QString& value) {
    if (value == u"view_kanban") return setViewMode(ProjectViewMode::kanban);
    if (value == u"view_list") return setViewMode(ProjectViewMode::list);
    if (value == u"view_table") return setViewMode(ProjectViewMode::table);
    if (value == u"filters") return toggleFilters();
    if (value == u"cancelled") return container_.notifier(kanbanFiltersProvider)->toggleShowCancelled();
    // The sheet holds the switch; choosing the entry only opens it.
    if (value == u"wip") return showWipLimitsSheet();
    if (value == u"refresh") return invalidateKanban();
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
    filtersButton_->setIcon(glyphIcon(kBoardFilterGlyph, 22,
                                      showFilters_                 ? colors[u"primary"]
                                      : filters.hasActiveFilters() ? colors[u"signal"]
                                                                   : colors[u"muted"]));
    const ProjectViewMode mode = viewMode();
    const char16_t modeGlyph = mode == ProjectViewMode::kanban ? kBoardKanbanGlyph
                               : mode == ProjectViewMode::list ? kBoardListGlyph
                                                               : kBoardTableGlyph;
    modeButton_->setIcon(
        glyphIcon(modeGlyph, 22, mode == ProjectViewMode::kanban ? colors[u"ink"] : colors[u"primary"]));
    fab_->setVisible(hooks_.may && hooks_.may(QStringLiteral("projects.create")) && !selection_.active());
    moreMenu_->setState(
        {mode, showFilters_, filters.hasActiveFilters(), filters.showCancelled, filters.wipLimitsEnabled});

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
    updateSelectionBars(mode, count > 0);
    if (mode == ProjectViewMode::kanban) {
        KanbanBoardData data;
        data.stages = visibleStages();
        data.jobsByStage = board;
        data.overlay = container_.read(optimisticKanbanProvider);
        data.pending = container_.read(pendingKanbanMovesProvider);
        data.wipLimitsEnabled = filters.wipLimitsEnabled;
        data.look = cardLook();
        board_->setData(data);
        stack_->setCurrentWidget(boardPage_);
    } else if (mode == ProjectViewMode::list) {
        renderList(board);
    } else {
        renderTable(board);
    }
}

KanbanCardLook ProjectsKanbanScreen::cardLook() const {
    KanbanCardLook look;
    look.money.visible = container_.read(financialVisibilityProvider);
    const auto workflow = container_.read(crmWorkflowSettingsProvider);
    if (const CrmWorkflowSettings* settings = workflow.valueOrNull())
        look.money.hideProjectValues = settings->hideProjectValues;
    const auto userSettings = container_.read(userSettingsProvider);
    if (const UserSettings* settings = userSettings.valueOrNull())
        look.money.format = FormatSettings{settings->locale, settings->currency, settings->timeFormat};
    const auto fields = container_.read(kanbanCardFieldsProvider);
    if (fields.hasValue()) look.fields = fields.value();
    const auto styles = container_.read(kanbanCardStylesProvider);
    if (styles.hasValue()) look.styles = styles.value();
    state::ProviderContainer* container = &container_;
    look.activityChrome = [container](ScheduledActivityType type, const std::optional<QString>& key) {
        return ActivityTypeChrome{activity_look::activityColorFor(*container, type, key),
                                  activity_look::activityIconFor(*container, type, key),
                                  activity_look::activityTypeLabelFor(*container, type, key)};
    };
    return look;
}

QStringList ProjectsKanbanScreen::tableColumns() const {
    const state::AsyncValue<QList<ProjectTableColumnPref>> chosen =
        container_.read(projectTableColumnsProvider);
    // While the user's columns load, or when they cannot be read, the table keeps its default columns.
    if (!chosen.hasValue()) return defaultProjectTableColumns();
    QStringList keys;
    for (const ProjectTableColumnPref& column : chosen.value())
        if (column.visible) keys << column.key;
    return keys;
}

void ProjectsKanbanScreen::renderList(const KanbanColumns& board) {
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    const ProjectCardMoney money = cardLook().money;
    for (const KanbanColumn& column : board)
        for (const Project& project : column.cards) {
            ProjectListTileOptions options;
            options.project = project;
            options.money = money;
            options.selected = selection_.contains(project.id);
            options.selectionMode = selection_.active();
            options.onTap = [this, project] {
                if (!selection_.active()) return openProject(project);
                selection_.toggle(project.id);
                QTimer::singleShot(0, this, &ProjectsKanbanScreen::selectionChanged);
            };
            // A long press starts the selection with this job; in selection mode taps do the picking.
            options.onLongPress = [this, id = project.id] {
                if (selection_.active()) return;
                selection_.longPress(id);
                QTimer::singleShot(0, this, &ProjectsKanbanScreen::selectionChanged);
            };
            listLayout_->addWidget(new ProjectListTile(std::move(options), listPage_));
        }
    listLayout_->addStretch(1);
    stack_->setCurrentIndex(2);
}

void ProjectsKanbanScreen::renderTable(const KanbanColumns& board) {
    const QStringList keys = tableColumns();
    QList<Project> rows;
    for (const KanbanColumn& column : board) rows += column.cards;
    // A remembered sort key applies only while its column is shown.
    const int sorted = sortKey_ ? int(keys.indexOf(*sortKey_)) : -1;
    if (sorted >= 0) {
        const QString key = *sortKey_;
        std::stable_sort(rows.begin(), rows.end(), [&](const Project& a, const Project& b) {
            const int order =
                compareProjectColumnValues(projectColumnSortValue(key, a), projectColumnSortValue(key, b));
            return sortAscending_ ? order < 0 : order > 0;
        });
    }
    const bool moneyVisible = container_.read(financialVisibilityProvider);
    const QSignalBlocker quiet(table_);
    table_->clear();
    table_->setColumnCount(int(keys.size()) + 1);
    table_->setRowCount(int(rows.size()));
    QStringList headers{QString()};
    for (const QString& key : keys) headers << projectColumnLabel(key);
    table_->setHorizontalHeaderLabels(headers);
    table_->horizontalHeader()->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0)
        table_->horizontalHeader()->setSortIndicator(
            sorted + 1, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    const QColor overdue = QColor::fromRgba(0xFFBF2E28);
    const QColor approaching = QColor::fromRgba(0xFF8C5A00);
    for (int row = 0; row < rows.size(); ++row) {
        const Project& project = rows.at(row);
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(selection_.contains(project.id) ? Qt::Checked : Qt::Unchecked);
        check->setData(Qt::UserRole, project.id);
        table_->setItem(row, 0, check);
        for (int col = 0; col < keys.size(); ++col) {
            const QString& key = keys.at(col);
            auto* item = new QTableWidgetItem(projectColumnText(key, project, moneyVisible));
            if (key == u"total_value") {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                QFont bold = item->font();
                bold.setWeight(QFont::DemiBold);
                item->setFont(bold);
                if (moneyVisible && project.estimatedValue.value_or(0) > 0)
                    item->setForeground(QColor::fromRgba(0xFF2B7A48));
            } else if (key == u"deadline" && project.deadline) {
                if (project.isOverdue) {
                    item->setForeground(overdue);
                    QFont bold = item->font();
                    bold.setWeight(QFont::DemiBold);
                    item->setFont(bold);
                } else if (project.isDeadlineApproaching) {
                    item->setForeground(approaching);
                }
            }
            table_->setItem(row, col + 1, item);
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
    // Never deleted without the user's word: without a way to ask, nothing is deleted.
    if (!hooks_.confirmSoftDelete) co_return;
    QString question = t.confirmDeleteProject();
    if (project.reservedPiecesCount >= 1)
        question += t.reservedPiecesWillBeReleasedWarning(int(project.reservedPiecesCount));
    auto ask = hooks_.confirmSoftDelete(this, t.deleteProject(), question);
    const std::optional<bool> answer = co_await std::move(ask);
    if (answer != true || !self) co_return;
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

void ProjectsKanbanScreen::scheduleRender() {
    if (renderQueued_) return;
    renderQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        renderQueued_ = false;
        render();
    });
}

void ProjectsKanbanScreen::toggleFilters() {
    showFilters_ = !showFilters_;
    filterBar_->setVisible(showFilters_);
    render();
}

void ProjectsKanbanScreen::showWipLimitsSheet() {
    auto* sheet = new WipLimitsSheet(container_, hooks_.push, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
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
