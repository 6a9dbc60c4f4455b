#include "presentation/features/accounts/accounts_list_screen.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QToolButton>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/utils/phone_formatter.h"
#include "data/state/crm/account_types_state.h"
#include "data/state/crm/accounts_state.h"
#include "presentation/common/banners/info_banner.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/search_filter_panel.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/responsive_card_grid.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/bulk_action_bar.h"
#include "presentation/common/table/bulk_delete.h"
#include "presentation/common/table/select_all_checkbox.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/features/accounts/account_card.h"
#include "presentation/features/accounts/account_menu.h"
#include "presentation/features/accounts/account_type_label.h"
#include "presentation/shared/shell/app_scaffold.h"
#include "presentation/shared/state/screen_view_preferences.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kTableRows = 0xf101;  // table_rows
constexpr char16_t kGridView = 0xe9b0;   // grid_view
constexpr char16_t kMerge = 0xe252;      // merge_type
constexpr char16_t kSelectAll = 0xe162;  // select_all
constexpr char16_t kToggle = 0xe9f6;     // toggle_on

QToolButton* barButton(char16_t icon, const QString& tip, QWidget* context) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 22, hmColors(context)[u"ink"]));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    return button;
}

enum Column { kSelect, kName, kType, kStatus, kEmail, kPhone, kCity, kClients, kMenu };

}  // namespace

AccountsListScreen::AccountsListScreen(state::ProviderContainer& container, AccountNavigation navigation,
                                       QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , nav_(std::move(navigation))
    , header_(new QHBoxLayout)
    , panelHost_(new QVBoxLayout)
    , bodyHost_(new QVBoxLayout)
    , fab_(new QPushButton(this)) {
    setObjectName(QStringLiteral("accountsListScreen"));
    setProperty("hmFloatingActionButton", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_->setContentsMargins(16, 12, 12, 8);
    layout->addLayout(header_);
    InfoBannerOptions banner;
    banner.message =
        uiText(&L::accountsDescription,
               "Accounts represent partner businesses or professionals (builders, contractors, "
               "dealers, architects) who refer clients to you. Link clients to accounts to track "
               "where your jobs come from.");
    banner.type = InfoBannerType::info;
    banner.dismissalKey = QStringLiteral("accounts_description");
    auto* bannerBox = new QVBoxLayout;
    bannerBox->setContentsMargins(16, 0, 16, 8);
    bannerBox->addWidget(new InfoBanner(banner));
    layout->addLayout(bannerBox);
    layout->addLayout(panelHost_);
    layout->addLayout(bodyHost_, 1);

    fab_->setObjectName(QStringLiteral("accountsNewButton"));
    fab_->setText(uiText(&L::newAccount, "New Account"));
    fab_->setIcon(glyphIcon(Glyph::add, 20, hmColors(this)[u"on-primary"]));
    fab_->setCursor(Qt::PointingHandCursor);
    fab_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 16px;"
                                       " padding: 12px 20px; font-weight: 600; }")
                            .arg(hmColors(this)[u"primary"].name(), hmColors(this)[u"on-primary"].name()));
    connect(fab_, &QPushButton::clicked, this, [this] { navigateToCreate(); });

    accountsWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(accountsProvider, [this](const auto&) { renderBody(); }));
    modeWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(screenViewPreferencesProvider, [this](const auto&) { render(); }));
    ListShortcutsWrapper::Callbacks keys;
    keys.newItem = [this] {
        if (fab_->isVisibleTo(this)) navigateToCreate();
    };
    keys.search = [this] { toggleSearch(); };
    keys.refresh = [this] { refresh(); };
    new ListShortcutsWrapper(this, std::move(keys));
    render();
}

AccountsListScreen::~AccountsListScreen() {
    for (auto* watch : {accountsWatch_.get(), typesWatch_.get(), modeWatch_.get()})
        if (watch) watch->close();
}

QList<Account> AccountsListScreen::shownAccounts() const {
    const auto value = container_.read(accountsProvider);
    const QList<Account>* accounts = value.valueOrNull();
    return accounts ? list_.filter(*accounts) : QList<Account>();
}

void AccountsListScreen::render() {
    renderHeader();
    renderPanel();
    renderBody();
}

void AccountsListScreen::toggleSearch() {
    showSearch_ = !showSearch_;
    if (!showSearch_) {
        list_.setSearchQuery(QString());
        typesWatch_.reset();
    } else {
        typesWatch_ = std::make_unique<state::ProviderSubscription>(
            container_.listen(accountTypesProvider, [this](const auto&) { renderPanel(); }));
    }
    render();
}

void AccountsListScreen::renderHeader() {
    clearLayoutLater(header_);
    if (QToolButton* menu = AppScaffold::mobileMenuButton(this)) header_->addWidget(menu);
    auto* title = new QLabel(uiText(&L::accounts, "Accounts"));
    styleLabel(title, TextRole::headlineSmall, {}, QFont::DemiBold);
    header_->addWidget(title, 1);
    if (list_.isSelectionMode()) {
        auto* selectAll = new QPushButton(glyphIcon(kSelectAll, 18, hmColors(this)[u"primary"]),
                                          uiText(&L::selectAll, "Select all"));
        selectAll->setObjectName(QStringLiteral("accountsSelectAll"));
        selectAll->setFlat(true);
        connect(selectAll, &QPushButton::clicked, this, [this] {
            list_.selectAllShown(accountIds(shownAccounts()));
            render();
        });
        header_->addWidget(selectAll);
        auto* close = barButton(Glyph::close, uiText(&L::close, "Close"), this);
        close->setObjectName(QStringLiteral("accountsCloseSelection"));
        connect(close, &QToolButton::clicked, this, [this] {
            list_.endSelection();
            render();
        });
        header_->addWidget(close);
        return;
    }
    auto* search = showSearch_ ? barButton(Glyph::close, uiText(&L::close, "Close"), this)
                               : barButton(Glyph::search, uiText(&L::search, "Search"), this);
    search->setObjectName(QStringLiteral("accountsSearchButton"));
    connect(search, &QToolButton::clicked, this, [this] { toggleSearch(); });
    header_->addWidget(search);
    auto* more = barButton(Glyph::moreHoriz, uiText(&L::more, "More"), this);
    more->setObjectName(QStringLiteral("accountsMoreButton"));
    connect(more, &QToolButton::clicked, this, [this] { showMoreMenu(); });
    header_->addWidget(more);
}

void AccountsListScreen::showMoreMenu() {
    const ListViewMode mode = watchListMode(container_, this, ListViewScreen::accounts);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(mode == ListViewMode::cards
                        ? new AppPopupMenuItem(kTableRows, uiText(&L::tableView, "Table"),
                                               QStringLiteral("view_mode"), menu)
                        : new AppPopupMenuItem(kGridView, uiText(&L::gridView, "Grid"),
                                               QStringLiteral("view_mode"), menu));
    menu->addAction(new AppPopupMenuItem(kMerge, uiText(&L::groupImportedContacts, "Group imported contacts"),
                                         QStringLiteral("group"), menu));
    menu->addAction(new AppPopupMenuItem(Glyph::refresh, uiText(&L::refresh, "Refresh"),
                                         QStringLiteral("refresh"), menu));
    QPointer<AccountsListScreen> self(this);
    connect(menu, &QMenu::triggered, this, [self, mode](QAction* action) {
        if (!self) return;
        const QString value = action->data().toString();
        if (value == u"view_mode") {
            self->container_.notifier(screenViewPreferencesProvider)
                ->toggleListMode(ListViewScreen::accounts, mode);
        } else if (value == u"group") {
            self->nav_.pushForAnswer(QStringLiteral("/accounts/group-contacts"), {}, [self](const std::any&) {
                if (self) self->refresh();
            });
        } else if (value == u"refresh") {
            self->refresh();
        }
    });
    menu->popup(QCursor::pos());
}

void AccountsListScreen::refresh() {
    container_.notifier(accountsProvider)->refresh();
}

void AccountsListScreen::renderPanel() {
    clearLayoutLater(panelHost_);
    searchLine_ = nullptr;
    if (!showSearch_) return;
    const HmColors& colors = hmColors(this);
    Q_UNUSED(colors);
    QList<QWidget*> chips;
    chips << SearchFilterPanel::groupIcon(Glyph::business);
    const auto types = container_.read(accountTypesProvider);
    if (const QList<AccountTypeItem>* list = types.valueOrNull(); list && !types.hasError()) {
        for (const AccountTypeItem& type : *list) {
            if (!type.isActive) continue;
            const QString slug = type.slug;
            chips << SearchFilterPanel::filterChip(
                accountTypeItemLabel(type),
                [this, slug] {
                    list_.toggleTypeFilter(slug);
                    render();
                },
                list_.typeFilter() == slug);
        }
    }
    chips << SearchFilterPanel::groupIcon(kToggle);
    for (const auto& [value, label] :
         {std::pair{QStringLiteral("active"), uiText(&L::active, "ACTIVE")},
          std::pair{QStringLiteral("inactive"), uiText(&L::inactive, "Inactive")}}) {
        const QString status = value;
        chips << SearchFilterPanel::filterChip(
            label,
            [this, status] {
                list_.toggleStatusFilter(status);
                render();
            },
            list_.statusFilter() == status);
    }
    if (list_.hasFilters()) {
        chips << SearchFilterPanel::filterChip(
            uiText(&L::clearAll, "Clear all"),
            [this] {
                list_.clearFilters();
                render();
            },
            false);
    }
    SearchFilterPanelOptions options;
    options.hint = uiText(&L::searchAccounts, "Search accounts...");
    options.filters = chips;
    options.hasActiveFilters = list_.hasFilters();
    options.onChanged = [this](const QString& text) {
        list_.setSearchQuery(text);
        renderHeader();
        renderBody();
    };
    auto* panel = new SearchFilterPanel(options);
    panel->setObjectName(QStringLiteral("accountsSearchPanel"));
    searchLine_ = panel->searchLine();
    searchLine_->setText(list_.searchQuery());
    panelHost_->addWidget(panel);
}

void AccountsListScreen::renderBody() {
    clearLayoutLater(bodyHost_);
    const auto value = container_.read(accountsProvider);
    fab_->setVisible(false);
    if (value.isLoading() && !value.hasValue()) {
        bodyHost_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    if (value.hasError() && !value.hasValue()) {
        ErrorStateOptions error;
        error.message = friendlyErrorMessage(value.error());
        error.onRetry = [this] { refresh(); };
        bodyHost_->addWidget(new ErrorState(error), 1);
        return;
    }
    if (value.isLoading()) {
        bodyHost_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    const QList<Account>& all = value.value();
    if (all.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = Glyph::business;
        empty.title = uiText(&L::noAccountsYet, "No accounts yet");
        empty.message =
            uiText(&L::addYourFirstAccount, "Add your first business account to organize your clients");
        empty.actionLabel = uiText(&L::newAccount, "New Account");
        empty.onAction = [this] { navigateToCreate(); };
        bodyHost_->addWidget(new EmptyState(empty), 1);
        return;
    }
    fab_->setVisible(!list_.isSelectionMode());
    const QList<Account> shown = list_.filter(all);
    if (shown.isEmpty()) {
        auto* none = new QLabel(uiText(&L::noAccountsFound, "No accounts found"));
        none->setObjectName(QStringLiteral("accountsNoneFound"));
        none->setAlignment(Qt::AlignCenter);
        bodyHost_->addWidget(none, 1);
        placeFab();
        return;
    }
    const ListViewMode mode = watchListMode(container_, this, ListViewScreen::accounts);
    bodyHost_->addWidget(mode == ListViewMode::table ? buildTable(shown) : buildCards(shown), 1);
    if (list_.isSelectionMode() && !list_.selectedIds().isEmpty()) bodyHost_->addWidget(buildBulkBar());
    // Above the list just added.
    placeFab();
}

QWidget* AccountsListScreen::buildCards(const QList<Account>& shown) {
    ResponsiveCardGridOptions options;
    options.itemCount = int(shown.size());
    options.minCardWidth = 380;
    options.maxColumns = 5;
    options.gap = 8;
    options.padding = QMargins(16, 16, 16, 80);
    QPointer<AccountsListScreen> self(this);
    options.itemBuilder = [self, shown](int index) -> QWidget* {
        const Account account = shown.at(index);
        AccountCard::Actions actions;
        actions.onTap = [self, account] {
            if (!self) return;
            if (self->list_.isSelectionMode()) {
                self->list_.toggle(account.id);
                self->render();
            } else {
                self->navigateToDetail(account);
            }
        };
        actions.onLongPress = [self, account] {
            if (!self) return;
            self->list_.startWith(account.id);
            self->render();
        };
        actions.onMenu = [self, account](const QString& choice) {
            if (self) self->onMenuChoice(account, choice, true);
        };
        return new AccountCard(account, self->list_.isSelected(account.id), self->list_.isSelectionMode(),
                               actions);
    };
    auto* grid = new ResponsiveCardGrid(options);
    grid->setObjectName(QStringLiteral("accountsCardGrid"));
    return grid;
}

QWidget* AccountsListScreen::buildTable(const QList<Account>& shown) {
    const QStringList ids = accountIds(shown);
    int selectedShown = 0;
    for (const QString& id : ids) selectedShown += list_.isSelected(id) ? 1 : 0;
    QPointer<AccountsListScreen> self(this);
    auto* header = new SelectAllCheckbox(selectedShown, int(ids.size()), [self, ids](bool all) {
        if (!self) return;
        self->list_.setAllShown(ids, all);
        self->render();
    });
    QList<VirtualTableColumn> columns{
        {QString(), 48, 1, header},
        {uiText(&L::name, "Name"), std::nullopt, 3, nullptr},
        {uiText(&L::type, "Type"), 100, 1, nullptr},
        {uiText(&L::status, "Status"), 100, 1, nullptr},
        {QStringLiteral("Email"), std::nullopt, 3, nullptr},
        {uiText(&L::phone, "Phone"), std::nullopt, 2, nullptr},
        {uiText(&L::city, "City"), std::nullopt, 2, nullptr},
        {uiText(&L::clients, "Clients"), 72, 1, nullptr},
        {QString(), 48, 1, nullptr},
    };
    auto* table = new VirtualTable;
    table->setObjectName(QStringLiteral("accountsTable"));
    table->setColumns(columns);
    const HmColors& colors = hmColors(this);
    const QColor activeColor(0xFF388E3C);
    const QColor danger = colors[u"danger"];
    table->setRows(int(shown.size()),
                   [self, shown, activeColor, danger](int row, int column, int role) -> QVariant {
                       if (!self || row < 0 || row >= shown.size()) return {};
                       const Account& a = shown.at(row);
                       if (column == kSelect && role == Qt::CheckStateRole)
                           return self->list_.isSelected(a.id) ? Qt::Checked : Qt::Unchecked;
                       if (role == Qt::ForegroundRole && column == kStatus)
                           return QVariant::fromValue(a.status == u"active" ? activeColor : danger);
                       if (role == Qt::TextAlignmentRole && column == kClients)
                           return int(Qt::AlignRight | Qt::AlignVCenter);
                       if (role != Qt::DisplayRole) return {};
                       switch (column) {
                           case kName:
                               return a.name;
                           case kType:
                               return a.type ? accountTypeLabel(*a.type) : QString();
                           case kStatus:
                               return a.status == u"active" ? uiText(&L::active, "ACTIVE")
                                                            : uiText(&L::inactive, "Inactive");
                           case kEmail:
                               return a.email.value_or(QString());
                           case kPhone:
                               return a.phone ? PhoneFormatter::format(*a.phone) : QString();
                           case kCity:
                               return a.city.value_or(QString());
                           case kClients:
                               return QString::number(a.clientsCount);
                           case kMenu:
                               return QStringLiteral("⋯");
                           default:
                               return {};
                       }
                   });
    table->isSelected = [self, shown](int row) { return self && self->list_.isSelected(shown.at(row).id); };
    table->onCheckToggled = [self, shown](int row) {
        if (!self) return;
        const QString id = shown.at(row).id;
        self->list_.setChecked(id, !self->list_.isSelected(id));
        self->render();
    };
    table->onRowTap = [self, shown, table](int row) {
        if (!self) return;
        const QPoint pointer = table->view()->viewport()->mapFromGlobal(QCursor::pos());
        const int column = table->view()->columnAt(pointer.x());
        if (column == kMenu) {
            self->onMenuChoiceAt(shown.at(row), QCursor::pos());
            return;
        }
        self->navigateToDetail(shown.at(row));
    };
    table->onSecondaryTap = [self, shown](int row, const QPoint& pos) {
        if (self) self->onMenuChoiceAt(shown.at(row), pos);
    };
    return table;
}

void AccountsListScreen::onMenuChoiceAt(const Account& account, const QPoint& globalPosition) {
    QPointer<AccountsListScreen> self(this);
    showAccountMenu(this, globalPosition, [self, account](const QString& choice) {
        if (self) self->onMenuChoice(account, choice, false);
    });
}

void AccountsListScreen::onMenuChoice(const Account& account, const QString& choice, bool fromCard) {
    if (choice == u"view") {
        // A card's "View" acts like tapping the card, which toggles it in selection mode.
        if (fromCard && list_.isSelectionMode()) {
            list_.toggle(account.id);
            render();
        } else {
            navigateToDetail(account);
        }
    } else if (choice == u"edit") {
        navigateToEdit(account);
    } else if (choice == u"delete") {
        deleteAccount(account);
    }
}

QWidget* AccountsListScreen::buildBulkBar() {
    const int count = int(list_.selectedIds().size());
    auto* menu = new BulkActionMenu(
        uiText(&L::bulkActions, "Bulk Actions"),
        {BulkMenuEntry{QStringLiteral("delete"), uiText(&L::deleteSelected, "Delete Selected"),
                       Glyph::deleteOutline, true}},
        [this](const QString& value) {
            if (value == u"delete") bulkDelete();
        });
    auto* bar = new BulkActionBar(uiTexts().itemsSelected(count), {menu});
    bar->setObjectName(QStringLiteral("accountsBulkBar"));
    return bar;
}

QCoro::Task<> AccountsListScreen::deleteAccount(Account account) {
    QPointer<AccountsListScreen> self(this);
    const bool confirmed = co_await confirmAccountDelete(this);
    if (!self || !confirmed) co_return;
    auto notifier = container_.notifier(accountsProvider);
    const QString id = account.id;
    const bool deleted = co_await notifier->deleteAccount(id);
    if (!self) co_return;
    if (deleted)
        SnackBarHelper::showSuccess(this, uiText(&L::accountDeletedSuccess, "Account deleted successfully"));
    else
        SnackBarHelper::showError(this, uiText(&L::errorGeneric, "Error"));
}

QCoro::Task<> AccountsListScreen::bulkDelete() {
    QPointer<AccountsListScreen> self(this);
    const QStringList ids = list_.actionableIds(accountIds(shownAccounts()));
    if (ids.isEmpty()) co_return;
    const QString title = uiText(&L::deleteSelected, "Delete Selected");
    const QString message = uiTexts().confirmBatchDelete(int(ids.size()));
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(this, title, message);
    if (!self || answer != true) co_return;
    auto notifier = container_.notifier(accountsProvider);
    std::function<QCoro::Task<bool>(QString)> step = [notifier](QString id) {
        return notifier->deleteAccount(id);
    };
    const BulkDeleteOutcome outcome = co_await runBulkDeleteWithProgress(this, title, ids, step);
    if (!self) co_return;
    list_.endSelection();
    render();
    if (outcome.fail > 0 && outcome.ok > 0) {
        SnackBarHelper::showWarning(this, QStringLiteral("%1 ✓  •  %2 ✕").arg(outcome.ok).arg(outcome.fail));
    } else if (outcome.fail > 0) {
        SnackBarHelper::showError(this, outcome.lastError ? friendlyErrorMessage(outcome.lastError)
                                                          : QStringLiteral("Failed to delete accounts"));
    } else {
        SnackBarHelper::showSuccess(this, uiText(&L::accountDeletedSuccess, "Account deleted successfully"));
    }
}

void AccountsListScreen::navigateToCreate() {
    QPointer<AccountsListScreen> self(this);
    nav_.pushForAnswer(QStringLiteral("/accounts/create"), {}, [self](const std::any& answer) {
        const Account* created = std::any_cast<Account>(&answer);
        if (!self || !created) return;
        self->refresh();
        self->navigateToDetail(*created);
    });
}

void AccountsListScreen::navigateToEdit(const Account& account) {
    QPointer<AccountsListScreen> self(this);
    nav_.pushForAnswer(QStringLiteral("/accounts/edit/") + account.id, {}, [self](const std::any& answer) {
        if (self && answeredTrue(answer)) self->refresh();
    });
}

void AccountsListScreen::navigateToDetail(const Account& account) {
    if (nav_.push) nav_.push(QStringLiteral("/accounts/detail/") + account.id);
}

void AccountsListScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeFab();
}

void AccountsListScreen::placeFab() {
    fab_->adjustSize();
    fab_->move(width() - fab_->width() - 16, height() - fab_->height() - 16);
    fab_->raise();
}

}  // namespace hm
