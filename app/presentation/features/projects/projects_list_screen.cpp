#include "presentation/features/projects/projects_list_screen.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/paginated_projects_state.h"
#include "data/state/crm/projects_state.h"
#include "presentation/common/actions/labeled_icon_action.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/responsive_card_grid.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_card.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/settings/related_settings_menu_button.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/shared/state/workflow_settings_state.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kFilterIcon = 0xe152;  // filter_list

QToolButton* barButton(char16_t icon, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 22, hmColors(parent)[u"ink"]));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget* centredLoader() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    return page;
}

bool isTrashable(const Project& project) {
    return project.stage == ProjectStage::cancelled || project.stage == ProjectStage::lost;
}

}  // namespace

ProjectsListHooks ProjectsListHooks::shell(state::ProviderContainer& container) {
    ProjectsListHooks hooks;
    hooks.push = [](const QString& location) {
        if (shellTargetRouter().push) shellTargetRouter().push(location);
    };
    hooks.may = [&container](const QString& permission) {
        const signin::AuthState auth = container.read(authProvider);
        return auth.user && auth.user->company && auth.user->company->hasPermission(permission);
    };
    hooks.confirm = [](QWidget* context, ConfirmationOptions options) {
        return ConfirmationDialog::show(context, std::move(options));
    };
    return hooks;
}

ProjectsListScreen::ProjectsListScreen(state::ProviderContainer& container, std::optional<QString> clientId,
                                       ProjectsListHooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), clientId_(std::move(clientId)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ProjectsListScreen"));
    if (clientId_ && clientId_->isEmpty()) clientId_.reset();
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    debounce_.setSingleShot(true);
    debounce_.setInterval(kSearchDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, &ProjectsListScreen::applyFilters);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 12, 12, 8);
    bar->setSpacing(6);
    auto* title = new QLabel(t.projects(), this);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    bar->addWidget(title);
    bar->addStretch(1);
    actions_ = new QHBoxLayout;
    actions_->setSpacing(4);
    bar->addLayout(actions_);
    outer->addLayout(bar);

    searchRow_ = new QWidget(this);
    auto* searchLayout = new QHBoxLayout(searchRow_);
    searchLayout->setContentsMargins(16, 0, 16, 8);
    search_ = new QLineEdit(searchRow_);
    search_->setObjectName(QStringLiteral("projectsSearch"));
    search_->setPlaceholderText(t.search());
    search_->addAction(glyphIcon(Glyph::search, 18, colors[u"muted"]), QLineEdit::LeadingPosition);
    clearAction_ =
        search_->addAction(glyphIcon(Glyph::close, 18, colors[u"muted"]), QLineEdit::TrailingPosition);
    clearAction_->setVisible(false);
    search_->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: %3px;"
                       " padding: 8px 6px; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"]))
            .arg(qRound(scaledRadius(this, 10))));
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        clearAction_->setVisible(!text.isEmpty());
        debounce_.start();
        render();
    });
    connect(clearAction_, &QAction::triggered, this, [this] {
        const QSignalBlocker quiet(search_);
        search_->clear();
        clearAction_->setVisible(false);
        debounce_.stop();
        applyFilters();
        render();
    });
    searchLayout->addWidget(search_);
    outer->addWidget(searchRow_);

    bodyHost_ = new QVBoxLayout;
    bodyHost_->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(bodyHost_, 1);

    fab_ = new QPushButton(glyphIcon(Glyph::add, 20, colors[u"on-primary"]), t.newProject(), this);
    fab_->setObjectName(QStringLiteral("newProjectButton"));
    fab_->setCursor(Qt::PointingHandCursor);
    fab_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 16px;"
                       " padding: 14px 20px; font-weight: 600; }")
            .arg(AppColors::css(colors[u"primary"]), AppColors::css(colors[u"on-primary"])));
    connect(fab_, &QPushButton::clicked, this, &ProjectsListScreen::openCreate);
    setProperty("hmFloatingActionButton", true);

    const auto redraw = [this](const auto&) { render(); };
    listWatch_ =
        std::make_unique<state::ProviderSubscription>(container_.listen(paginatedProjectsProvider, redraw));
    moneyWatch_ =
        std::make_unique<state::ProviderSubscription>(container_.listen(financialVisibilityProvider, redraw));
    settingsWatch_ =
        std::make_unique<state::ProviderSubscription>(container_.listen(userSettingsProvider, redraw));
    // The shared holder may still hold the list of an earlier visit: this screen always starts from page 1
    // with its own filters, once its first frame is up.
    QTimer::singleShot(0, this, [this] {
        initialized_ = true;
        applyFilters();
        render();
    });
    ListShortcutsWrapper::Callbacks keys;
    keys.newItem = [this] {
        if (hooks_.may && hooks_.may(QStringLiteral("projects.create"))) openCreate();
    };
    keys.refresh = [this] { refresh(); };
    new ListShortcutsWrapper(this, std::move(keys));
    render();
}

ProjectsListScreen::~ProjectsListScreen() {
    debounce_.stop();
    for (auto* watch : {&listWatch_, &moneyWatch_, &settingsWatch_, &workflowWatch_})
        if (*watch) (*watch)->close();
}

void ProjectsListScreen::applyFilters() {
    const QString text = search_->text().trimmed();
    const std::optional<QString> search = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    container_.notifier(paginatedProjectsProvider)->setFilters(clientId_, search, status_);
}

void ProjectsListScreen::refresh() {
    container_.notifier(paginatedProjectsProvider)->refresh();
}

void ProjectsListScreen::chooseStatus(std::optional<QString> status) {
    status_ = std::move(status);
    render();
    applyFilters();
}

bool ProjectsListScreen::hasNoJobsAtAll() const {
    const auto value = container_.read(paginatedProjectsProvider);
    return initialized_ && value.hasValue() && !value.isLoading() && value.value().isEmpty() && !status_ &&
           search_->text().isEmpty();
}

QString ProjectsListScreen::createRoute() const {
    QString route = QStringLiteral("/projects/create");
    if (clientId_) route += QStringLiteral("?clientId=") + *clientId_;
    return route;
}

void ProjectsListScreen::openCreate() {
    if (hooks_.push) hooks_.push(createRoute());
}

void ProjectsListScreen::openProject(const QString& id) {
    if (hooks_.push) hooks_.push(QStringLiteral("/projects/detail/") + id);
}

void ProjectsListScreen::renderHeader() {
    const AppLocalizations& t = uiTexts();
    while (QLayoutItem* item = actions_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    const bool none = hasNoJobsAtAll();
    searchRow_->setVisible(!none);
    if (!none) {
        auto* filter = barButton(kFilterIcon, t.filter(), this);
        filter->setObjectName(QStringLiteral("projectsStatusFilter"));
        filter->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(filter);
        const QList<std::pair<QString, std::optional<QString>>> entries{
            {t.all(), std::nullopt},
            {t.requisitionStatusDraft(), QStringLiteral("draft")},
            {t.orderStatusActive(), QStringLiteral("active")},
            {t.orderStatusCompleted(), QStringLiteral("completed")},
            {t.statusCancelled(), QStringLiteral("cancelled")},
        };
        for (const auto& [label, value] : entries)
            menu->addAction(label, this, [this, value = value] { chooseStatus(value); });
        filter->setMenu(menu);
        actions_->addWidget(filter);
        auto* reload = barButton(Glyph::refresh, t.refresh(), this);
        reload->setObjectName(QStringLiteral("projectsRefresh"));
        connect(reload, &QToolButton::clicked, this, &ProjectsListScreen::refresh);
        actions_->addWidget(reload);
        auto* map = new LabeledIconAction(Glyph::map, t.jobMap(), [this] {
            if (hooks_.push) hooks_.push(QStringLiteral("/projects/job-map"));
        });
        map->setObjectName(QStringLiteral("projectsJobMap"));
        actions_->addWidget(map);
    }
    auto* trash = new LabeledIconAction(Glyph::deleteIcon, t.viewTrash(), [this] {
        if (hooks_.push) hooks_.push(QStringLiteral("/settings/trash?tab=projects"));
    });
    trash->setObjectName(QStringLiteral("projectsTrash"));
    actions_->addWidget(trash);
    RelatedSettingsMenuButton::Navigation navigation;
    navigation.push = [this](const QString& route) {
        if (hooks_.push) hooks_.push(route);
    };
    const bool mayEditCompany = hooks_.may && hooks_.may(QStringLiteral("company.edit"));
    actions_->addWidget(
        new RelatedSettingsMenuButton(RelatedSettingsScreen::projects, mayEditCompany, navigation));
}

void ProjectsListScreen::render() {
    const auto value = container_.read(paginatedProjectsProvider);
    projects_.clear();
    if (const QList<Project>* loaded = value.valueOrNull()) projects_ = *loaded;
    if (!workflowWatch_ && std::any_of(projects_.begin(), projects_.end(),
                                       [](const Project& p) { return p.totalValue.value_or(0) > 0; })) {
        // Job values hide by a company switch, asked for only once a job has a value to show.
        workflowWatch_ = std::make_unique<state::ProviderSubscription>(
            container_.listen(crmWorkflowSettingsProvider, [this](const auto&) { render(); }));
    }
    renderHeader();
    QWidget* next = buildBody();
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    body_ = next;
    bodyHost_->addWidget(body_);
    body_->show();
    const bool loadedList = initialized_ && value.hasValue() && !value.isLoading() && !value.hasError();
    fab_->setVisible(loadedList && !projects_.isEmpty() && hooks_.may &&
                     hooks_.may(QStringLiteral("projects.create")));
    placeFab();
    if (grid_) askForMoreWhenShort();
}

QWidget* ProjectsListScreen::buildBody() {
    const AppLocalizations& t = uiTexts();
    const auto value = container_.read(paginatedProjectsProvider);
    grid_ = nullptr;
    if (!initialized_ || value.isLoading()) return centredLoader();
    if (value.hasError()) {
        ErrorStateOptions options;
        options.message = friendlyErrorMessage(value.error());
        options.onRetry = [this] { refresh(); };
        return new ErrorState(std::move(options));
    }
    if (projects_.isEmpty()) {
        EmptyStateOptions options;
        options.icon = Glyph::folder;
        options.title = t.noProjectsYet();
        options.message = t.createYourFirstProject();
        if (hooks_.may && hooks_.may(QStringLiteral("projects.create"))) {
            options.actionLabel = t.newProject();
            options.onAction = [this] { openCreate(); };
        }
        auto* empty = new EmptyState(std::move(options));
        empty->setObjectName(QStringLiteral("projectsEmpty"));
        return empty;
    }
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildGrid(), 1);
    if (container_.notifier(paginatedProjectsProvider)->isLoadingMore()) {
        auto* more = new AppLoader(20);
        more->setObjectName(QStringLiteral("loadingMore"));
        layout->addWidget(more, 0, Qt::AlignHCenter);
    }
    return page;
}

QWidget* ProjectsListScreen::buildGrid() {
    const ResponsiveCardGrid* old = body_ ? body_->findChild<ResponsiveCardGrid*>() : nullptr;
    const int previous = old ? old->verticalScrollBar()->value() : 0;
    ProjectCardMoney money;
    money.visible = container_.read(financialVisibilityProvider);
    if (workflowWatch_) {
        const auto workflow = container_.read(crmWorkflowSettingsProvider);
        if (const CrmWorkflowSettings* settings = workflow.valueOrNull())
            money.hideProjectValues = settings->hideProjectValues;
    }
    const auto userSettings = container_.read(userSettingsProvider);
    if (const UserSettings* settings = userSettings.valueOrNull())
        money.format = FormatSettings{settings->locale, settings->currency, settings->timeFormat};
    ResponsiveCardGridOptions options;
    options.itemCount = int(projects_.size());
    options.minCardWidth = 380;
    options.maxColumns = 5;
    options.padding = QMargins(16, 8, 16, 16);
    options.gap = 12;
    options.itemBuilder = [this, money](int index) -> QWidget* {
        ProjectCardOptions card;
        card.project = projects_[index];
        card.money = money;
        const QString id = card.project.id;
        card.onTap = [this, id] { openProject(id); };
        const auto tile = std::make_shared<QPointer<QWidget>>();
        card.onMenu = [this, project = card.project, tile](const QPoint& at) {
            showTileMenu(project, at, *tile);
        };
        auto* built = new ProjectCard(std::move(card));
        *tile = built;
        return built;
    };
    grid_ = new ResponsiveCardGrid(std::move(options));
    QScrollBar* bar = grid_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int position) {
        if (restoring_ || bar->maximum() <= 0) return;
        if (bar->maximum() - position < kLoadMoreDistance)
            container_.notifier(paginatedProjectsProvider)->loadNextPage();
    });
    if (previous > 0) {
        QPointer<ResponsiveCardGrid> grid(grid_);
        QTimer::singleShot(0, this, [this, grid, previous] {
            if (!grid) return;
            restoring_ = true;
            grid->verticalScrollBar()->setValue(previous);
            restoring_ = false;
        });
    }
    return grid_;
}

void ProjectsListScreen::askForMoreWhenShort() {
    // Cards that do not fill the view leave nothing to scroll, so no scroll could ever reach the end:
    // the next page is asked for at once until the view fills or the last page is in.
    QPointer<ResponsiveCardGrid> grid(grid_);
    QTimer::singleShot(0, this, [this, grid] {
        if (!grid || !grid->isVisible() || grid->verticalScrollBar()->maximum() > 0) return;
        const auto notifier = container_.notifier(paginatedProjectsProvider);
        if (!notifier->isLoadingMore() && notifier->currentPage() < notifier->lastPage())
            notifier->loadNextPage();
    });
}

QStringList ProjectsListScreen::menuEntries(const Project& project) const {
    QStringList entries{QStringLiteral("open")};
    if (hooks_.may && hooks_.may(QStringLiteral("projects.edit"))) entries << QStringLiteral("edit");
    if (isTrashable(project) && hooks_.may && hooks_.may(QStringLiteral("projects.delete")))
        entries << QStringLiteral("trash");
    return entries;
}

void ProjectsListScreen::showTileMenu(const Project& project, const QPoint& globalPosition, QWidget* tile) {
    const AppLocalizations& t = uiTexts();
    QPointer<QWidget> shown(tile);
    QMenu menu(this);
    for (const QString& value : menuEntries(project)) {
        if (value == u"open") menu.addAction(new AppPopupMenuItem(Glyph::openInNew, t.open(), value, &menu));
        if (value == u"edit") menu.addAction(new AppPopupMenuItem(Glyph::edit, t.edit(), value, &menu));
        if (value == u"trash") {
            menu.addSeparator();
            menu.addAction(AppPopupMenuItem::destructive(Glyph::deleteIcon, t.moveToTrash(), value, &menu));
        }
    }
    QAction* chosen = menu.exec(globalPosition);
    if (!chosen) return;
    chooseMenuEntry(project, chosen->data().toString(), shown);
}

QCoro::Task<> ProjectsListScreen::chooseMenuEntry(Project project, QString value, QPointer<QWidget> tile) {
    if (!tile) co_return;
    QPointer<ProjectsListScreen> self(this);
    if (value == u"open") {
        openProject(project.id);
        co_return;
    }
    if (value == u"edit") {
        if (hooks_.push) hooks_.push(QStringLiteral("/projects/edit/") + project.id);
        co_return;
    }
    if (value != u"trash" || !hooks_.confirm) co_return;
    const AppLocalizations& t = uiTexts();
    const QString title = localizedTitle(project, projectTexts());
    ConfirmationOptions options;
    options.type = ConfirmationDialogType::destructive;
    options.title = t.moveToTrashQuestion();
    options.message = t.confirmMoveToTrash(title);
    options.confirmLabel = t.moveToTrash();
    const std::optional<bool> answer = co_await hooks_.confirm(this, options);
    // Cards are rebuilt whenever the list republishes, so from here on the screen stands for the tile.
    if (answer != true || !self) co_return;
    // The holders outlive this screen; the request and the reload go on when it closes meanwhile.
    state::ProviderContainer& container = container_;
    const std::shared_ptr<ProjectsNotifier> projects = container.notifier(projectsProvider);
    const bool moved = co_await projects->deleteProject(project.id);
    container.notifier(paginatedProjectsProvider)->refresh();
    if (!self) co_return;
    if (moved)
        SnackBarHelper::showSuccess(this, t.movedToTrash(title));
    else
        SnackBarHelper::showError(this, t.errorDeleting(title));
}

void ProjectsListScreen::placeFab() {
    fab_->adjustSize();
    fab_->move(width() - fab_->width() - 24, height() - fab_->height() - 24);
    fab_->raise();
}

void ProjectsListScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeFab();
}

}  // namespace hm
