#include "presentation/features/project_detail/project_detail_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/errors/app_exception_kinds.h"
#include "core/state/provider.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/state/ref.h"
#include "core/utils/detail_layout.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/projects_state.h"
#include "data/state/messaging/floating_project_chat_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/fixed_columns_layout.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/project_detail/customize_cards_dialog.h"
#include "presentation/features/project_detail/first_estimate_entry.h"
#include "presentation/features/project_detail/project_detail_card_factory.h"
#include "presentation/features/project_detail/project_detail_glyphs.h"
#include "presentation/features/project_detail/project_header_card.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/shared/state/detail_rows_layout.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/shell/hm_job_tab_strip.h"
#include "presentation/shell/hm_job_tabs.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

const state::Provider<bool> projectDetailRowsProvider(
    [](state::Ref& ref) { return detailRowsLayoutFor(ref, DetailScreen::project); },
    state::ProviderOptions{QStringLiteral("projectDetailRowsProvider"), true});

const QColor kJobBarColour(0x1F, 0x24, 0x28);

bool projectNotFound(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const NotFoundException&) {
        return true;
    } catch (...) {
        return false;
    }
}

QToolButton* jobBarButton(char16_t icon, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setProperty("hmVariant", QStringLiteral("icon"));
    button->setIcon(glyphIcon(icon, 22, Qt::white));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    return button;
}

QWidget* centredLoader() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addStretch(1);
    layout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    layout->addStretch(1);
    return box;
}

QWidget* projectJobCodeTag(const QString& code) {
    auto* tag = new QLabel(code.toUpper());
    tag->setObjectName(QStringLiteral("JobCodeTag"));
    tag->setTextFormat(Qt::PlainText);
    styleLabel(tag, TextRole::labelSmall, Qt::white, QFont::Bold);
    tag->setStyleSheet(
        QStringLiteral("QLabel#JobCodeTag { border: 1px solid white; border-radius: 4px;"
                       " padding: 2px 6px; color: white; }"));
    return tag;
}

}  // namespace

ProjectDetailScreen::ProjectDetailScreen(state::ProviderContainer& container, ProjectDetailRoute route,
                                         ProjectDetailHooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), route_(std::move(route)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ProjectDetailScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* head = new QWidget(this);
    head->setObjectName(QStringLiteral("ProjectDetailBar"));
    head->setAutoFillBackground(true);
    QPalette palette = head->palette();
    palette.setColor(QPalette::Window, kJobBarColour);
    head->setPalette(palette);
    auto* headColumn = new QVBoxLayout(head);
    headColumn->setContentsMargins(16, 8, 8, 0);
    headColumn->setSpacing(4);
    bar_ = new QWidget(head);
    barRow_ = new QHBoxLayout(bar_);
    barRow_->setContentsMargins(0, 0, 0, 0);
    barRow_->setSpacing(8);
    busyMark_ = new AppLoader(20, Qt::white, {}, bar_);
    busyMark_->setObjectName(QStringLiteral("ProjectDetailBusy"));
    busyMark_->setVisible(false);
    menuButton_ = jobBarButton(ProjectGlyph::moreVert, uiText(&L::more, "More"), bar_);
    menuButton_->setObjectName(QStringLiteral("ProjectDetailMenu"));
    connect(menuButton_, &QToolButton::clicked, this, [this] { showMenu(); });
    barRow_->addStretch(1);
    barRow_->addSpacing(16);
    barRow_->addWidget(busyMark_);
    barRow_->addSpacing(16);
    barRow_->addWidget(menuButton_);
    headColumn->addWidget(bar_);
    tabs_ = new HmJobTabStrip(HmJobTabs::labels(uiTexts()), uiText(&L::more, "More"), head);
    tabs_->setObjectName(QStringLiteral("ProjectDetailTabs"));
    headColumn->addWidget(tabs_);
    outer->addWidget(head);

    pages_ = new QStackedWidget(this);
    overview_ = new QScrollArea(pages_);
    overview_->setObjectName(QStringLiteral("ProjectDetailOverview"));
    overview_->setWidgetResizable(true);
    overview_->setFrameShape(QFrame::NoFrame);
    pages_->addWidget(overview_);
    // The other job tabs belong to their own screens; until they are placed they stay empty.
    for (int i = 1; i < HmJobTabs::length(); ++i) {
        auto* page = new QWidget(pages_);
        page->setObjectName(QStringLiteral("ProjectDetailTab_") + HmJobTabs::names().at(i));
        pages_->addWidget(page);
    }
    outer->addWidget(pages_, 1);
    connect(tabs_, &HmJobTabStrip::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    const int first = HmJobTabs::indexOf(route_.tab);
    tabs_->setCurrentIndex(first);
    pages_->setCurrentIndex(first);

    auto watch = [this](auto&& subscription) {
        watches_.push_back(std::make_unique<state::ProviderSubscription>(std::move(subscription)));
    };
    const auto rerender = [this](const auto&) { render(); };
    watch(container_.listen(projectDetailsBundleProvider(route_.id), rerender));
    watch(container_.listen(projectDetailPreferencesProvider, rerender));
    watch(container_.listen(financialVisibilityProvider, rerender));
    watch(container_.listen(userSettingsProvider, rerender));
    watch(container_.listen(projectDetailRowsProvider, rerender));
    render();

    // Opening a job always fetches its bundle and activities again, even when the holders have values.
    const QPointer<ProjectDetailScreen> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self) return;
        self->container_.invalidate(projectDetailsBundleProvider(self->route_.id));
        self->container_.invalidate(projectScheduledActivitiesProvider(self->route_.id));
    });
}

ProjectDetailScreen::~ProjectDetailScreen() {
    for (auto& subscription : watches_) subscription->close();
}

int ProjectDetailScreen::currentTab() const {
    return tabs_->currentIndex();
}

void ProjectDetailScreen::selectTab(const QString& name) {
    const int index = HmJobTabs::indexOf(name);
    tabs_->setCurrentIndex(index);
    pages_->setCurrentIndex(index);
}

std::optional<Project> ProjectDetailScreen::loadedProject() const {
    if (!shown_) return std::nullopt;
    return shown_->project;
}

ProjectActionScope ProjectDetailScreen::scope() const {
    return ProjectActionScope{&container_, route_.id, hooks_, const_cast<ProjectDetailScreen*>(this)};
}

bool ProjectDetailScreen::canDelete() const {
    const std::optional<AuthCompany> company =
        hooks_.company ? hooks_.company() : std::optional<AuthCompany>();
    return company && company->hasPermission(QStringLiteral("projects.delete"));
}

ProjectPageFacts ProjectDetailScreen::facts() const {
    ProjectPageFacts facts;
    facts.prefs = container_.read(projectDetailPreferencesProvider);
    if (const std::optional<AuthCompany> company =
            hooks_.company ? hooks_.company() : std::optional<AuthCompany>())
        facts.disabledModules = company->disabledModules;
    if (shown_) {
        facts.hasPhases = !shown_->project.phases.empty();
        facts.hasDimensions = shown_->project.lengthCm || shown_->project.widthCm;
    }
    return facts;
}

void ProjectDetailScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const bool wide = width >= kProjectDetailWideFrom;
    const int columns = projectDetailColumns(width, container_.read(projectDetailRowsProvider));
    if (title_) {
        if (auto* title = dynamic_cast<HmJobBarTitle*>(title_)) title->setNarrow(width < 600);
    }
    if (shown_ && (wide != wide_ || (wide && columns != columns_))) render();
}

void ProjectDetailScreen::setBusy(bool busy) {
    busy_ = busy;
    busyMark_->setVisible(busy);
}

void ProjectDetailScreen::renderBar(const std::optional<Project>& project) {
    if (title_) {
        barRow_->removeWidget(title_);
        title_->deleteLater();
    }
    QString text = uiText(&L::projectDetails, "Job Details");
    QWidget* codeTag = nullptr;
    if (project) {
        text = localizedTitle(*project, projectTexts());
        if (project->code && !project->code->isEmpty()) codeTag = projectJobCodeTag(*project->code);
    }
    auto* title = new HmJobBarTitle(text, codeTag, bar_);
    title->setObjectName(QStringLiteral("ProjectDetailTitle"));
    title->titleLabel()->setStyleSheet(QStringLiteral("color: white;"));
    title->setNarrow(width() < 600);
    title_ = title;
    barRow_->insertWidget(0, title_, 1);
    menuButton_->setVisible(project.has_value());
}

void ProjectDetailScreen::render() {
    const state::AsyncValue<ProjectDetailsBundle> state =
        container_.read(projectDetailsBundleProvider(route_.id));
    // A reload, or a failed reload, keeps the last job on screen.
    if (const ProjectDetailsBundle* bundle = state.valueOrNull()) shown_ = *bundle;
    const int keptScroll = overview_->verticalScrollBar()->value();
    renderBar(loadedProject());
    QWidget* body = nullptr;
    if (shown_) {
        openFloatingChat(shown_->project);
        body = overviewBody(*shown_);
    } else if (state.hasError() && projectNotFound(state.error())) {
        EmptyStateOptions options;
        options.icon = Glyph::searchOff;
        options.iconColor = AppTheme::current().scheme.onSurfaceVariant;
        options.title = uiText(&L::projectNotFound, "Job not found");
        options.message = uiText(&L::projectNotFoundDescription,
                                 "This job may have been deleted or is no longer available.");
        options.actionLabel = uiText(&L::goBack, "Go Back");
        options.actionIcon = Glyph::arrowBack;
        options.onAction = [this] {
            if (hooks_.leave) hooks_.leave();
        };
        body = new EmptyState(options);
    } else if (state.hasError()) {
        EmptyStateOptions options;
        options.icon = Glyph::errorOutline;
        options.iconColor = AppTheme::current().scheme.error;
        options.title = uiText(&L::errorLoading, "Error loading");
        options.message = friendlyErrorMessage(state.error());
        options.actionLabel = uiText(&L::retry, "Retry");
        options.actionIcon = Glyph::refresh;
        options.onAction = [this] { project_actions::refreshData(scope()); };
        body = new EmptyState(options);
    } else {
        body = centredLoader();
    }
    body->setObjectName(QStringLiteral("ProjectDetailBody"));
    QWidget* old = overview_->takeWidget();
    if (old) old->deleteLater();
    overview_->setWidget(body);
    if (shown_) overview_->verticalScrollBar()->setValue(keptScroll);
}

ProjectCardContext ProjectDetailScreen::cardContext(const ProjectDetailsBundle& bundle) {
    ProjectCardContext context;
    context.container = &container_;
    context.project = bundle.project;
    context.summary = bundle.summary;
    context.quotes = bundle.quotes;
    context.scope = scope();
    const ProjectActionScope actionScope = context.scope;
    context.moveStage = [actionScope](QString key, QString stageName,
                                      std::optional<StageAutomationOptions> options) {
        project_actions::moveToStage(actionScope, std::move(key), std::move(options), std::move(stageName));
    };
    const QPointer<ProjectDetailScreen> self(this);
    context.switchTab = [self](const QString& name) {
        if (self) self->selectTab(name);
    };
    return context;
}

QWidget* ProjectDetailScreen::overviewBody(const ProjectDetailsBundle& bundle) {
    const ProjectCardContext context = cardContext(bundle);
    const ProjectPageFacts pageFacts = facts();
    const int available = width();
    wide_ = available >= kProjectDetailWideFrom;
    columns_ = wide_ ? projectDetailColumns(available, container_.read(projectDetailRowsProvider)) : 1;
    return wide_ ? wideBody(context, pageFacts, available) : narrowBody(context, pageFacts);
}

QWidget* ProjectDetailScreen::headerBlock(const ProjectCardContext& context, bool withDimensions,
                                          QWidget* parent) {
    QWidget* header = new ProjectHeaderCard(context, parent);
    if (!withDimensions) return header;
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    header->setParent(block);
    column->addWidget(header);
    column->addWidget(buildProjectDimensionsCard(context.project, container_, block));
    return block;
}

QWidget* ProjectDetailScreen::firstEstimateEntry(const ProjectCardContext& context, QWidget* parent) {
    const Project& project = context.project;
    if (project.stage != ProjectStage::lead && project.stage != ProjectStage::design) return nullptr;
    if (!context.quotes.empty()) return nullptr;
    // Only a job that could need its first estimate asks for its accounting estimates. The watch starts after
    // this build, so its first answer rebuilds the page instead of arriving in the middle of it.
    if (!estimatesWatchStarted_) {
        estimatesWatchStarted_ = true;
        const QPointer<ProjectDetailScreen> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self) return;
            self->watches_.push_back(std::make_unique<state::ProviderSubscription>(
                self->container_.listen(projectEstimatesProvider(self->route_.id),
                                        [raw = self.data()](const auto&) { raw->render(); })));
            self->estimatesWatched_ = true;
            self->render();
        });
    }
    if (!estimatesWatched_) return nullptr;
    const auto estimates = container_.read(projectEstimatesProvider(route_.id));
    if (!firstEstimateEntryShows(project, context.quotes, estimates)) return nullptr;
    return new FirstEstimateEntry(project.id, hooks_.push, parent);
}

QWidget* ProjectDetailScreen::deleteButton(QWidget* parent) {
    if (!canDelete()) return nullptr;
    auto* button = new QPushButton(uiText(&L::deleteProject, "Delete Job"), parent);
    button->setObjectName(QStringLiteral("ProjectDetailDelete"));
    button->setProperty("hmVariant", QStringLiteral("textDanger"));
    button->setFlat(true);
    button->setProperty("hmVariant", QStringLiteral("text"));
    const QColor error = AppTheme::current().scheme.error;
    button->setIcon(glyphIcon(Glyph::deleteOutline, 20, error));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: none; padding: 8px 12px; }")
            .arg(error.name()));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [this] { runMenuAction(QStringLiteral("delete")); });
    return button;
}

QWidget* ProjectDetailScreen::wideBody(const ProjectCardContext& context, const ProjectPageFacts& pageFacts,
                                       int width) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    if (QWidget* entry = firstEstimateEntry(context, body)) {
        column->addWidget(entry);
        column->addSpacing(16);
    }
    QList<QWidget*> children;
    for (const ProjectPageItem& item : wideProjectPageItems(pageFacts, columns_)) {
        switch (item.kind) {
            case ProjectPageItem::Kind::header:
                children << headerBlock(context, pageFacts.hasDimensions, body);
                break;
            case ProjectPageItem::Kind::emptySlot:
            case ProjectPageItem::Kind::dimensions:
                children << new EmptySlot(body);
                break;
            case ProjectPageItem::Kind::card: {
                QWidget* card = makeProjectCard(item.card, context, body);
                children << (card ? card : new EmptySlot(body));
                break;
            }
        }
    }
    auto* grid = new FixedColumnsLayout(columns_, 16, children, body);
    const bool rows = container_.read(projectDetailRowsProvider);
    if (rows) grid->setMaximumWidth(1040);
    column->addWidget(grid, 0, rows ? Qt::AlignHCenter : Qt::Alignment());
    const QList<ProjectDetailCardId> tail = wideProjectPageTail(pageFacts, columns_);
    QList<QWidget*> tailCards;
    for (ProjectDetailCardId id : tail)
        if (QWidget* card = makeProjectCard(id, context, body)) tailCards << card;
    if (!tailCards.isEmpty()) {
        column->addSpacing(16);
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        for (QWidget* card : tailCards) row->addWidget(card, 1);
        column->addLayout(row);
    }
    if (QWidget* button = deleteButton(body)) {
        column->addSpacing(24);
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addSpacing(80);
    column->addStretch(1);
    Q_UNUSED(width);
    return body;
}

QWidget* ProjectDetailScreen::narrowBody(const ProjectCardContext& context,
                                         const ProjectPageFacts& pageFacts) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    if (QWidget* entry = firstEstimateEntry(context, body)) column->addWidget(entry);
    for (const ProjectPageItem& item : narrowProjectPageItems(pageFacts)) {
        QWidget* widget = nullptr;
        if (item.kind == ProjectPageItem::Kind::header)
            widget = headerBlock(context, false, body);
        else if (item.kind == ProjectPageItem::Kind::dimensions)
            widget = buildProjectDimensionsCard(context.project, container_, body);
        else if (item.kind == ProjectPageItem::Kind::card)
            widget = makeProjectCard(item.card, context, body);
        if (widget) column->addWidget(widget);
    }
    if (QWidget* button = deleteButton(body)) {
        column->addSpacing(8);
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addSpacing(80);
    column->addStretch(1);
    return body;
}

void ProjectDetailScreen::openFloatingChat(const Project& project) {
    const bool wantsTeam = route_.openChat && !chatOpened_;
    const bool wantsClient = route_.openClientChat && !clientChatOpened_;
    if (!wantsTeam && !wantsClient) return;
    const bool clientConversation = wantsClient;
    chatOpened_ = chatOpened_ || route_.openChat;
    clientChatOpened_ = clientChatOpened_ || route_.openClientChat;
    FloatingProjectChatRequest request;
    request.projectId = project.id;
    request.title = localizedTitle(project, projectTexts());
    if (!project.clientId.isEmpty()) request.clientId = project.clientId;
    request.projectCode = project.code;
    request.initialTab = clientConversation ? 1 : 0;
    const QPointer<ProjectDetailScreen> self(this);
    QTimer::singleShot(0, this, [self, request] {
        if (self) self->container_.notifier(floatingProjectChatProvider)->open(request);
    });
}

QStringList ProjectDetailScreen::menuValues() const {
    if (!shown_) return {};
    QStringList values{QStringLiteral("refresh"),        QStringLiteral("edit"),
                       QStringLiteral("duplicate"),      QStringLiteral("print_job_header"),
                       QStringLiteral("copy_link"),      QStringLiteral("generate_invoice"),
                       QStringLiteral("customize_cards")};
    if (hooks_.splitPhases) values << QStringLiteral("split_phases");
    if (canDelete()) values << QStringLiteral("delete");
    return values;
}

void ProjectDetailScreen::showMenu() {
    if (!shown_) return;
    const Project& project = shown_->project;
    QMenu menu(menuButton_);
    for (const QString& value : menuValues()) {
        QAction* item = nullptr;
        if (value == u"refresh")
            item = new AppPopupMenuItem(Glyph::refresh, uiText(&L::refresh, "Refresh"), value, &menu);
        else if (value == u"edit")
            item = new AppPopupMenuItem(Glyph::edit, uiText(&L::edit, "Edit"), value, &menu);
        else if (value == u"duplicate")
            item = new AppPopupMenuItem(Glyph::contentCopy, uiText(&L::duplicate, "Duplicate"), value, &menu);
        else if (value == u"print_job_header")
            item = new AppPopupMenuItem(Glyph::assignment, uiText(&L::printJobHeader, "Print Job Header"),
                                        value, &menu);
        else if (value == u"copy_link")
            item = new AppPopupMenuItem(ProjectGlyph::link, uiText(&L::copyLink, "Copy link"), value, &menu);
        else if (value == u"generate_invoice")
            item = new AppPopupMenuItem(Glyph::receipt, uiText(&L::generateInvoice, "Generate Invoice"),
                                        value, &menu);
        else if (value == u"customize_cards")
            item = new AppPopupMenuItem(Glyph::tune, uiText(&L::customizeCards, "Customize Cards"), value,
                                        &menu);
        else if (value == u"split_phases")
            item =
                new AppPopupMenuItem(ProjectGlyph::callSplit,
                                     project.phases.empty() ? uiText(&L::splitIntoPhases, "Split into phases")
                                                            : uiText(&L::addPhase, "Add phase"),
                                     value, &menu);
        else if (value == u"delete")
            item = AppPopupMenuItem::destructive(Glyph::deleteOutline, uiText(&L::delete_, "Delete"), value,
                                                 &menu);
        if (item) menu.addAction(item);
    }
    QAction* chosen = menu.exec(menuButton_->mapToGlobal(QPoint(0, menuButton_->height())));
    if (chosen) runMenuAction(chosen->data().toString());
}

void ProjectDetailScreen::runMenuAction(const QString& value) {
    if (!shown_) return;
    const Project project = shown_->project;
    const ProjectActionScope actionScope = scope();
    if (value == u"refresh") {
        project_actions::refreshData(actionScope);
    } else if (value == u"edit") {
        if (hooks_.pushThen)
            hooks_.pushThen(QStringLiteral("/projects/edit/") + project.id,
                            [actionScope] { project_actions::refreshData(actionScope); });
    } else if (value == u"duplicate") {
        project_actions::duplicate(actionScope, project, localizedTitle(project, projectTexts()));
    } else if (value == u"print_job_header") {
        const QPointer<ProjectDetailScreen> self(this);
        project_actions::printJobHeader(actionScope, [self](bool busy) {
            if (self) self->setBusy(busy);
        });
    } else if (value == u"copy_link") {
        project_actions::copyLink(actionScope);
    } else if (value == u"generate_invoice") {
        project_actions::generateInvoice(actionScope, project);
    } else if (value == u"customize_cards") {
        showCustomizeCardsDialog(container_, hooks_.company ? hooks_.company() : std::optional<AuthCompany>(),
                                 this);
    } else if (value == u"split_phases") {
        if (!hooks_.splitPhases) return;
        auto dialog = hooks_.splitPhases(this, project);
        Q_UNUSED(dialog);
    } else if (value == u"delete") {
        project_actions::deleteProject(actionScope, project.reservedPiecesCount);
    }
}

}  // namespace hm
