#include "presentation/features/clients/clients_list_screen.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/paginated_clients_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/search_filter_panel.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/responsive_card_grid.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/bulk_action_bar.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/features/clients/client_actions.h"
#include "presentation/features/clients/client_bulk_delete_report.h"
#include "presentation/features/clients/client_list_card.h"
#include "presentation/features/clients/client_source.h"
#include "presentation/features/clients/client_type_label.h"
#include "presentation/features/clients/clients_table.h"
#include "presentation/features/settings/related_settings_menu_button.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kFilterStatus = Glyph::visibility;
constexpr char16_t kFilterType = Glyph::people;
constexpr char16_t kFilterSource = 0xf1c4;  // source
constexpr char16_t kFilterTags = Glyph::labelOutline;

QToolButton* appBarButton(char16_t icon, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 22, hmColors(parent)[u"ink"]));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// "social_media" reads "Social Media": pieces between underscores, each starting with a capital.
QString prettifySource(const QString& value) {
    QStringList pieces;
    for (const QString& piece : value.split(u'_', Qt::SkipEmptyParts))
        pieces << piece.left(1).toUpper() + piece.mid(1);
    return pieces.join(u' ');
}

}  // namespace

ClientsListScreen::ClientsListScreen(state::ProviderContainer& container, ClientsListContext context,
                                     QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , context_(std::make_shared<ClientsListContext>(std::move(context)))
    , line_(new QLineEdit) {
    setObjectName(QStringLiteral("ClientsListScreen"));
    const AppLocalizations& t = uiTexts();
    line_->setObjectName(QStringLiteral("clientsSearch"));
    debounce_.setSingleShot(true);
    debounce_.setInterval(kSearchDebounceMs);
    connect(&debounce_, &QTimer::timeout, this,
            [this] { container_.notifier(paginatedClientsProvider)->setSearch(line_->text()); });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 12, 12, 8);
    bar->setSpacing(6);
    title_ = new QLabel(t.clients(), this);
    styleLabel(title_, TextRole::titleLarge, {}, 600);
    bar->addWidget(title_);
    badge_ = new QLabel(this);
    badge_->setObjectName(QStringLiteral("clientsTotalBadge"));
    const HmColors& colors = hmColors(this);
    badge_->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 9px; padding: 1px 8px;"
                       " font-size: 12px; font-weight: 600; }")
            .arg(AppColors::css(AppColors::withAlpha(colors[u"primary"], 0.12)),
                 AppColors::css(colors[u"primary"])));
    bar->addWidget(badge_);
    bar->addStretch(1);
    selectAllButton_ = new QPushButton(t.selectAll(), this);
    selectAllButton_->setFlat(true);
    selectAllButton_->setCursor(Qt::PointingHandCursor);
    connect(selectAllButton_, &QPushButton::clicked, this, &ClientsListScreen::selectAll);
    bar->addWidget(selectAllButton_);
    closeSelection_ = appBarButton(Glyph::close, t.close(), this);
    closeSelection_->setObjectName(QStringLiteral("closeSelection"));
    connect(closeSelection_, &QToolButton::clicked, this, &ClientsListScreen::endSelection);
    bar->addWidget(closeSelection_);
    searchToggle_ = appBarButton(Glyph::search, t.search(), this);
    searchToggle_->setObjectName(QStringLiteral("searchToggle"));
    connect(searchToggle_, &QToolButton::clicked, this, &ClientsListScreen::toggleSearch);
    bar->addWidget(searchToggle_);
    moreButton_ = appBarButton(Glyph::moreHoriz, t.options(), this);
    moreButton_->setObjectName(QStringLiteral("clientsMore"));
    connect(moreButton_, &QToolButton::clicked, this, &ClientsListScreen::showMoreMenu);
    bar->addWidget(moreButton_);
    RelatedSettingsMenuButton::Navigation navigation;
    navigation.push = [context = context_](const QString& route) { context->go(route); };
    settingsButton_ = new RelatedSettingsMenuButton(
        RelatedSettingsScreen::clients, context_->may(QStringLiteral("company.edit")), navigation, {}, this);
    settingsAllowed_ = !settingsButton_->isHidden();
    bar->addWidget(settingsButton_);
    outer->addLayout(bar);

    panelHost_ = new QVBoxLayout;
    panelHost_->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(panelHost_);
    contentHost_ = new QVBoxLayout;
    contentHost_->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(contentHost_, 1);

    fab_ = new QPushButton(glyphIcon(Glyph::add, 20, colors[u"on-primary"]), t.newClient(), this);
    fab_->setObjectName(QStringLiteral("newClientButton"));
    fab_->setCursor(Qt::PointingHandCursor);
    fab_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 16px;"
                       " padding: 14px 20px; font-weight: 600; }")
            .arg(AppColors::css(colors[u"primary"]), AppColors::css(colors[u"on-primary"])));
    connect(fab_, &QPushButton::clicked, this, [this] { context_->go(QStringLiteral("/clients/create")); });
    setProperty("hmFloatingActionButton", true);

    const ScreenViewPreferences prefs = container_.read(screenViewPreferencesProvider);
    modeStored_ = prefs.listModes.contains(ListViewScreen::clients);
    mode_ = prefs.listModeFor(ListViewScreen::clients, ListViewMode::table);

    listWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(paginatedClientsProvider, [this](const auto&) { render(); }));
    optionsWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(clientFilterOptionsProvider, [this](const auto&) {
            if (searchOpen_) rebuildSearchPanel();
        }));
    ListShortcutsWrapper::Callbacks keys;
    keys.newItem = [this] {
        if (context_->may(QStringLiteral("crm.create_clients")))
            context_->go(QStringLiteral("/clients/create"));
    };
    keys.search = [this] { toggleSearch(); };
    keys.refresh = [this] { container_.notifier(paginatedClientsProvider)->refresh(); };
    new ListShortcutsWrapper(this, std::move(keys));
    render();
}

ClientsListScreen::~ClientsListScreen() {
    debounce_.stop();
    if (listWatch_) listWatch_->close();
    if (optionsWatch_) optionsWatch_->close();
    if (!line_->parent()) delete line_;
}

ClientsTable* ClientsListScreen::table() const {
    return table_;
}

ResponsiveCardGrid* ClientsListScreen::cardsGrid() const {
    return grid_;
}

bool ClientsListScreen::hasActiveFilters() const {
    const auto notifier = container_.notifier(paginatedClientsProvider);
    return notifier->status() || notifier->type() || notifier->source() || !notifier->tagFilters().isEmpty();
}

void ClientsListScreen::refreshAppBar() {
    const auto value = container_.read(paginatedClientsProvider);
    const qint64 total = container_.notifier(paginatedClientsProvider)->total();
    const bool showTotal = value.hasValue() && !value.isLoading() && !value.hasError() && total > 0;
    badge_->setVisible(showTotal);
    if (showTotal) {
        badge_->setText(QString::number(total));
        badge_->setToolTip(QString::number(total) + u' ' + uiTexts().resultsFound());
    }
    selectAllButton_->setVisible(selectionMode_);
    closeSelection_->setVisible(selectionMode_);
    searchToggle_->setVisible(!selectionMode_);
    moreButton_->setVisible(!selectionMode_);
    settingsButton_->setVisible(!selectionMode_ && settingsAllowed_);
    searchToggle_->setIcon(glyphIcon(searchOpen_ ? Glyph::close : Glyph::search, 22, hmColors(this)[u"ink"]));
}

void ClientsListScreen::showMoreMenu() {
    const AppLocalizations& t = uiTexts();
    QMenu menu(this);
    menu.addAction(mode_ == ListViewMode::cards ? t.tableView() : t.gridView(), this, [this] {
        setViewMode(mode_ == ListViewMode::cards ? ListViewMode::table : ListViewMode::cards);
    });
    menu.addAction(t.refresh(), this, [this] { container_.notifier(paginatedClientsProvider)->refresh(); });
    menu.addAction(t.importFromPhone(), this,
                   [this] { navigateToImport(QStringLiteral("/clients/contact-import")); });
    menu.addAction(t.importCsv(), this, [this] { navigateToImport(QStringLiteral("/csv-import")); });
    menu.addAction(t.viewTrash(), this,
                   [this] { context_->go(QStringLiteral("/settings/trash?tab=clients")); });
    menu.exec(moreButton_->mapToGlobal(QPoint(0, moreButton_->height())));
}

void ClientsListScreen::setViewMode(ListViewMode mode) {
    mode_ = mode;
    modeStored_ = true;
    container_.notifier(screenViewPreferencesProvider)->setListMode(ListViewScreen::clients, mode);
    render();
}

void ClientsListScreen::navigateToImport(const QString& route) {
    QPointer<ClientsListScreen> self(this);
    auto afterwards = [self] {
        if (!self) return;
        self->container_.notifier(paginatedClientsProvider)->refresh();
        self->container_.notifier(clientsProvider)->refresh();
    };
    if (context_->pushThen)
        context_->pushThen(route, afterwards);
    else if (shellTargetRouter().pushThen)
        shellTargetRouter().pushThen(route, afterwards);
}

void ClientsListScreen::toggleSearch() {
    searchOpen_ = !searchOpen_;
    if (!searchOpen_) {
        debounce_.stop();
        line_->clear();
        container_.notifier(paginatedClientsProvider)->clearFilters(true);
    }
    rebuildSearchPanel();
    refreshAppBar();
    if (searchOpen_) line_->setFocus();
}

void ClientsListScreen::onSearchChanged(const QString&) {
    debounce_.start();
}

void ClientsListScreen::rebuildSearchPanel() {
    // The search line outlives the panel: the panel is rebuilt on every chip change.
    line_->setParent(nullptr);
    if (panel_) {
        // A chip of this panel may be what asked for the rebuild.
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
    if (!searchOpen_) return;
    const AppLocalizations& t = uiTexts();
    const auto notifier = container_.notifier(paginatedClientsProvider);
    QList<QWidget*> chips;
    auto chip = [&chips](const QString& label, bool selected, std::function<void()> onTap) {
        chips << SearchFilterPanel::filterChip(label, std::move(onTap), selected);
    };
    auto toggle = [this](const std::optional<QString>& current, const QString& value,
                         QCoro::Task<> (PaginatedClientsNotifier::*setter)(std::optional<QString>)) {
        const auto n = container_.notifier(paginatedClientsProvider);
        ((*n).*setter)(current == value ? std::nullopt : std::optional<QString>(value));
        rebuildSearchPanel();
    };
    chips << SearchFilterPanel::groupIcon(kFilterStatus);
    for (const QString& status : {QStringLiteral("inactive"), QStringLiteral("all")}) {
        chip(status == u"inactive" ? t.inactive() : t.all(), notifier->status() == status,
             [toggle, status, current = notifier->status()] {
                 toggle(current, status, &PaginatedClientsNotifier::setStatus);
             });
    }
    chips << SearchFilterPanel::groupIcon(kFilterType);
    for (ClientType type : {ClientType::dealer, ClientType::customer}) {
        const QString value =
            type == ClientType::dealer ? QStringLiteral("dealer") : QStringLiteral("customer");
        chip(ClientTypeLabel::localized(type, t), notifier->type() == value,
             [toggle, value, current = notifier->type()] {
                 toggle(current, value, &PaginatedClientsNotifier::setType);
             });
    }
    const auto options = container_.read(clientFilterOptionsProvider);
    if (const ClientFilterOptions* choices = options.valueOrNull(); choices && !options.hasError()) {
        if (!choices->sources.isEmpty()) {
            chips << SearchFilterPanel::groupIcon(kFilterSource);
            for (const QString& source : choices->sources)
                chip(prettifySource(source), notifier->source() == source,
                     [toggle, source, current = notifier->source()] {
                         toggle(current, source, &PaginatedClientsNotifier::setSource);
                     });
        }
        if (!choices->tags.isEmpty()) {
            chips << SearchFilterPanel::groupIcon(kFilterTags);
            const QStringList active = notifier->tagFilters();
            for (const QString& tag : choices->tags) {
                chip(tag, active.contains(tag), [this, tag, active] {
                    QStringList next = active;
                    if (next.contains(tag))
                        next.removeAll(tag);
                    else
                        next << tag;
                    container_.notifier(paginatedClientsProvider)->setTags(next);
                    rebuildSearchPanel();
                });
            }
        }
    }
    const bool active = hasActiveFilters();
    if (active) {
        chip(t.clearAll(), false, [this] {
            container_.notifier(paginatedClientsProvider)->clearFilters(false);
            rebuildSearchPanel();
        });
    }
    SearchFilterPanelOptions panelOptions;
    panelOptions.line = line_;
    panelOptions.hint = t.searchClients();
    panelOptions.onChanged = [this](const QString& text) { onSearchChanged(text); };
    panelOptions.filters = chips;
    panelOptions.hasActiveFilters = active;
    panel_ = new SearchFilterPanel(std::move(panelOptions), this);
    line_->show();  // taken out of the old panel, it came back hidden
    panel_->applyWidth(window()->width());
    panelHost_->addWidget(panel_);
    panel_->show();
}

void ClientsListScreen::render() {
    clients_.clear();
    const auto value = container_.read(paginatedClientsProvider);
    if (const QList<Client>* loaded = value.valueOrNull()) clients_ = *loaded;
    refreshAppBar();
    QWidget* next = buildClientsContent();
    if (next != content_) {
        if (content_) {
            content_->hide();
            content_->deleteLater();
        }
        content_ = next;
        contentHost_->addWidget(content_);
        content_->show();
    }
    const bool noClientsYet =
        value.hasValue() && !value.isLoading() && clients_.isEmpty() && line_->text().isEmpty();
    fab_->setVisible(context_->may(QStringLiteral("crm.create_clients")) && !selectionMode_ && !noClientsYet);
    fab_->adjustSize();
    fab_->move(width() - fab_->width() - 24, height() - fab_->height() - 24);
    fab_->raise();
}

QWidget* ClientsListScreen::buildClientsContent() {
    const AppLocalizations& t = uiTexts();
    const auto value = container_.read(paginatedClientsProvider);
    const auto notifier = container_.notifier(paginatedClientsProvider);
    if (value.hasError() && !value.isLoading()) {
        ErrorStateOptions options;
        options.message = friendlyErrorMessage(value.error());
        options.onRetry = [this] { container_.notifier(paginatedClientsProvider)->refresh(); };
        return new ErrorState(std::move(options));
    }
    if (!value.hasValue()) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        return page;
    }
    if (clients_.isEmpty()) {
        EmptyStateOptions options;
        if (line_->text().isEmpty()) {
            options.icon = Glyph::people;
            options.title = t.noClientsYet();
            options.message = t.addYourFirstClient();
            if (context_->may(QStringLiteral("crm.create_clients"))) {
                options.actionLabel = t.newClient();
                options.onAction = [this] { context_->go(QStringLiteral("/clients/create")); };
            }
        } else {
            options.icon = Glyph::searchOff;
            options.title = t.noResultsFound();
            options.message = t.tryDifferentSearch();
        }
        return new EmptyState(std::move(options));
    }
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mode_ == ListViewMode::table ? buildTableView() : buildCardsView(), 1);
    if (notifier->isLoadingMore()) {
        auto* more = new AppLoader(20);
        more->setObjectName(QStringLiteral("loadingMore"));
        layout->addWidget(more, 0, Qt::AlignHCenter);
    }
    if (selectionMode_ && !selected_.isEmpty()) layout->addWidget(buildBottomActionBar());
    return page;
}

void ClientsListScreen::watchScroll(QScrollBar* bar, int pixelsPerStep) {
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, pixelsPerStep](int position) {
        if (restoring_ || bar->maximum() <= 0) return;
        if ((bar->maximum() - position) * pixelsPerStep < kLoadMoreDistance)
            container_.notifier(paginatedClientsProvider)->loadNextPage();
    });
}

QWidget* ClientsListScreen::buildCardsView() {
    const int previous = grid_ ? grid_->verticalScrollBar()->value() : 0;
    ResponsiveCardGridOptions options;
    options.itemCount = int(clients_.size());
    options.minCardWidth = 380;
    options.maxColumns = 5;
    options.padding = QMargins(16, 8, 16, 16);
    options.gap = 12;
    options.itemBuilder = [this](int index) -> QWidget* {
        const Client& client = clients_[index];
        const QString id = client.id;
        ClientListCardOptions card;
        card.client = client;
        card.search = line_->text();
        card.selected = selected_.contains(id);
        card.selectionMode = selectionMode_;
        card.accountingConnected = context_->hasAccounting();
        card.onTap = [this, id] {
            if (selectionMode_)
                toggleSelected(id);
            else
                openDetail(id);
        };
        card.onLongPress = [this, id] {
            selectionMode_ = true;
            setSelected(id, true);
        };
        // The card's own tap is its view action, so "View" in selection mode toggles the selection.
        card.actions = std::make_shared<ClientActions>(container_, context_, client, card.onTap);
        return new ClientListCard(std::move(card));
    };
    grid_ = new ResponsiveCardGrid(std::move(options));
    watchScroll(grid_->verticalScrollBar());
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

std::shared_ptr<const ClientActions> ClientsListScreen::clientActionsFor(const Client& client) {
    const QString id = client.id;
    return std::make_shared<ClientActions>(container_, context_, client, [this, id] { openDetail(id); });
}

QWidget* ClientsListScreen::buildTableView() {
    if (!table_) {
        ClientsTable::Hooks hooks;
        hooks.onRowTap = [this](int row) {
            if (row < clients_.size()) openDetail(clients_[row].id);
        };
        hooks.onRowChecked = [this](int row, bool checked) {
            if (row >= clients_.size()) return;
            if (checked) selectionMode_ = true;
            setSelected(clients_[row].id, checked);
        };
        hooks.onHeaderChecked = [this](bool all) {
            for (const Client& client : clients_) {
                if (all && !selected_.contains(client.id)) selected_ << client.id;
                if (!all) selected_.removeAll(client.id);
            }
            selectionMode_ = all;
            render();
        };
        hooks.onMenu = [this](int row, const QPoint& pos) {
            if (row < clients_.size()) clientActionsFor(clients_[row])->showContextMenu(table_, pos);
        };
        hooks.isSelected = [this](const QString& id) { return selected_.contains(id); };
        hooks.accountingConnected = [this] { return context_->hasAccounting(); };
        table_ = new ClientsTable(std::move(hooks));
        QTableView* view = table_->table()->view();
        watchScroll(view->verticalScrollBar(), view->verticalScrollMode() == QAbstractItemView::ScrollPerItem
                                                   ? VirtualTable::kRowHeight
                                                   : 1);
        watchScroll(view->horizontalScrollBar());
    }
    table_->show();  // moved out of the previous page, it came back hidden
    restoring_ = true;
    table_->setClients(&clients_);
    restoring_ = false;
    return table_;
}

QWidget* ClientsListScreen::buildBottomActionBar() {
    const AppLocalizations& t = uiTexts();
    QList<BulkMenuEntry> entries{{QStringLiteral("new_project"), t.newProject(), Glyph::add, false}};
    if (context_->may(QStringLiteral("crm.delete_clients"))) {
        entries << BulkMenuEntry{QStringLiteral("-"), QString(), 0, false}
                << BulkMenuEntry{QStringLiteral("delete"), t.deleteSelected(), Glyph::deleteOutline, true};
    }
    auto* menu = new BulkActionMenu(t.bulkActions(), entries,
                                    [this](const QString& value) { handleBulkAction(value); });
    auto* bar = new BulkActionBar(t.itemsSelected(int(selected_.size())), {menu});
    bar->setObjectName(QStringLiteral("clientsBulkBar"));
    return bar;
}

void ClientsListScreen::toggleSelected(const QString& id) {
    setSelected(id, !selected_.contains(id));
}

void ClientsListScreen::setSelected(const QString& id, bool on) {
    if (on && !selected_.contains(id)) selected_ << id;
    if (!on) selected_.removeAll(id);
    if (selected_.isEmpty()) selectionMode_ = false;
    render();
}

void ClientsListScreen::selectAll() {
    QStringList ids;
    for (const Client& client : clients_) ids << client.id;
    if (selected_.size() == ids.size())
        selected_.clear();
    else
        selected_ = ids;
    render();
}

void ClientsListScreen::endSelection() {
    selectionMode_ = false;
    selected_.clear();
    render();
}

void ClientsListScreen::openDetail(const QString& id) {
    context_->go(QStringLiteral("/clients/detail/") + id);
}

namespace {

QCoro::Task<bool> deleteOne(std::shared_ptr<ClientsNotifier> notifier, QString id, bool detach) {
    co_return co_await notifier->deleteClient(id, detach);
}

}  // namespace

QCoro::Task<> ClientsListScreen::handleBulkAction(QString value) {
    QPointer<ClientsListScreen> self(this);
    if (value == u"new_project") {
        if (selected_.size() == 1)
            context_->go(QStringLiteral("/projects/create?clientId=") + selected_.first());
        co_return;
    }
    if (value != u"delete") co_return;
    const AppLocalizations& t = uiTexts();
    const QStringList ids = selected_;
    const QString title = t.deleteSelected();
    qint64 jobs = 0;
    QStringList withJobs;
    for (const Client& client : clients_) {
        if (!ids.contains(client.id)) continue;
        jobs += client.projectsCount;
        if (client.projectsCount > 0) withJobs << client.id;
    }
    const std::shared_ptr<const ClientsListContext> context = context_;
    bool detach = false;
    if (jobs < 1) {
        const QString message = t.confirmBatchDelete(int(ids.size()));
        std::optional<bool> answer;
        if (context->confirmDelete)
            answer = co_await context->confirmDelete(this, title, message);
        else
            answer = co_await ConfirmationDialog::showDelete(this, title, message);
        if (answer != true) co_return;
    } else {
        if (!context->chooseJobsFate) co_return;
        const QString message = t.deleteClientsWithProjectsQuestion(int(jobs));
        const std::optional<bool> choice = co_await context->chooseJobsFate(this, withJobs, message, title);
        if (!choice) co_return;
        detach = *choice;
    }
    if (!self) co_return;
    const std::shared_ptr<ClientsNotifier> notifier = container_.notifier(clientsProvider);
    auto deleteItem = [notifier, detach](QString id) { return deleteOne(notifier, std::move(id), detach); };
    BulkDeleteOutcome outcome;
    if (context->runBulkDelete)
        outcome = co_await context->runBulkDelete(this, title, ids, deleteItem);
    else
        outcome = co_await runBulkDeleteWithProgress(this, title, ids, deleteItem);
    if (!self) co_return;
    if (outcome.ok > 0) container_.notifier(paginatedClientsProvider)->refresh();
    endSelection();
    const ClientBulkDeleteReport report = ClientBulkDeleteReport::of(outcome);
    switch (report.kind) {
        case ClientBulkDeleteReport::Kind::success:
            SnackBarHelper::showSuccess(this, report.text);
            break;
        case ClientBulkDeleteReport::Kind::warning:
            SnackBarHelper::showWarning(this, report.text);
            break;
        case ClientBulkDeleteReport::Kind::error:
            SnackBarHelper::showError(this, report.text);
            break;
        case ClientBulkDeleteReport::Kind::none:
            break;
    }
}

void ClientsListScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (panel_) panel_->applyWidth(window()->width());
    fab_->move(width() - fab_->width() - 24, height() - fab_->height() - 24);
}

void ClientsListScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (modeStored_) return;
    // Nothing stored: the width decides, once, when the window is known.
    modeStored_ = true;
    const ListViewMode mode = defaultListMode(window()->width());
    if (mode != mode_) {
        mode_ = mode;
        render();
    }
}

}  // namespace hm
