#include "presentation/features/billing/invoices_list_screen.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/utils/currency_formatter.h"
#include "data/models/app_currency.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/invoice_actions.h"
#include "data/state/billing/invoice_list_search_notifier.h"
#include "data/state/billing/invoices_filter_notifier.h"
#include "data/state/billing/invoices_state.h"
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
#include "presentation/features/billing/billing_list_panel.h"
#include "presentation/features/billing/invoice_filtered_totals.h"
#include "presentation/features/billing/invoice_list_card.h"
#include "presentation/features/billing/invoice_row_menu.h"
#include "presentation/features/billing/invoice_status_kpi_bar.h"
#include "presentation/features/billing/invoice_status_text.h"
#include "presentation/features/billing/invoices_csv_export.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/shared/shell/app_scaffold.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/screen_view_preferences.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kTableRowsIcon = 0xf101;  // table_rows
constexpr char16_t kGridViewIcon = 0xe9b0;   // grid_view
constexpr char16_t kSelectAllIcon = 0xe162;  // select_all
constexpr char16_t kDeselectIcon = 0xebb6;   // deselect

enum InvoiceColumn {
    kInvoiceSelectColumn,
    kInvoiceNumberColumn,
    kInvoiceClientColumn,
    kInvoiceJobColumn,
    kInvoiceStageColumn,
    kInvoiceStatusColumn,
    kInvoiceTotalColumn,
    kInvoiceBalanceColumn,
    kInvoiceDueColumn,
    kInvoiceCreatedColumn,
    kInvoiceMenuColumn
};

const QStringList& invoiceStatusChoices() {
    static const QStringList choices{QStringLiteral("draft"),          QStringLiteral("sent"),
                                     QStringLiteral("partially_paid"), QStringLiteral("paid"),
                                     QStringLiteral("cancelled"),      QStringLiteral("outstanding"),
                                     QStringLiteral("overdue")};
    return choices;
}

QToolButton* invoicesBarButton(char16_t icon, const QString& tip, QWidget* context) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 22, hmColors(context)[u"ink"]));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    return button;
}

QCoro::Task<bool> deleteInvoiceStep(std::shared_ptr<InvoiceActions> actions, QString id) {
    co_await actions->deleteInvoice(id);
    co_return true;
}

}  // namespace

InvoicesListScreen::InvoicesListScreen(state::ProviderContainer& container, InvoicesListParams params,
                                       BillingListHooks hooks, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , params_(std::move(params))
    , hooks_(std::move(hooks))
    , header_(new QHBoxLayout)
    , panelHost_(new QVBoxLayout)
    , figuresHost_(new QVBoxLayout)
    , bodyHost_(new QVBoxLayout) {
    setObjectName(QStringLiteral("invoicesListScreen"));
    if (params_.projectId && params_.projectId->isEmpty()) params_.projectId.reset();
    if (params_.status && invoiceStatusChoices().contains(*params_.status)) status_ = params_.status;
    // The filter outlives the screen: the fields start from it.
    const InvoicesFilter& filter = container_.read(invoicesFilterProvider);
    typedSearch_ = filter.search.value_or(QString());
    minText_ = billing_panel::amountBoundText(filter.minAmount);
    maxText_ = billing_panel::amountBoundText(filter.maxAmount);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_->setContentsMargins(16, 12, 12, 8);
    layout->addLayout(header_);
    panelHost_->setContentsMargins(16, 0, 16, 0);
    layout->addLayout(panelHost_);
    layout->addLayout(figuresHost_);
    layout->addLayout(bodyHost_, 1);

    searchDelay_.setSingleShot(true);
    searchDelay_.setInterval(kSearchDelayMs);
    connect(&searchDelay_, &QTimer::timeout, this, [this] {
        const QString term = typedSearch_.trimmed();
        container_.notifier(invoiceListSearchProvider)
            ->set(term.isEmpty() ? std::nullopt : std::optional(term));
    });

    const auto redrawBody = [this](const auto&) { renderBody(); };
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(screenViewPreferencesProvider, [this](const auto&) { render(); })));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(userSettingsProvider, [this](const auto&) {
            renderFigures();
            renderBody();
        })));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(invoicesFilterProvider, redrawBody)));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(financialVisibilityProvider, redrawBody)));
    if (!params_.projectId) {
        watches_.push_back(std::make_unique<state::ProviderSubscription>(
            container_.listen(invoiceStatsProvider, [this](const auto&) { renderFigures(); })));
    }
    watchList();

    ListShortcutsWrapper::Callbacks keys;
    keys.newItem = [this] {
        if (hooks_.may && hooks_.may(QStringLiteral("invoices.create"))) createInvoice();
    };
    keys.search = [this] {
        showSearch_ = !showSearch_;
        render();
    };
    keys.refresh = [this] { refreshInvoices(); };
    new ListShortcutsWrapper(this, std::move(keys));
    render();
}

InvoicesListScreen::~InvoicesListScreen() {
    if (listWatch_) listWatch_->close();
    for (auto& watch : watches_) watch->close();
}

InvoiceListQuery InvoicesListScreen::listKey() const {
    InvoiceListQuery key;
    key.projectId = params_.projectId;
    key.status = status_;
    return key;
}

void InvoicesListScreen::watchList() {
    if (listWatch_) listWatch_->close();
    listWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(invoicesProvider(listKey()), [this](const auto&) {
            renderBody();
            if (showSearch_) renderPanel();
        }));
}

void InvoicesListScreen::setStatusChoice(const std::optional<QString>& status) {
    if (status == status_) return;
    status_ = status;
    watchList();
    render();
}

QList<Invoice> InvoicesListScreen::shownInvoices() const {
    const auto value = container_.read(invoicesProvider(listKey()));
    const QList<Invoice>* loaded = value.valueOrNull();
    return loaded ? container_.read(invoicesFilterProvider).apply(*loaded) : QList<Invoice>();
}

void InvoicesListScreen::render() {
    renderHeader();
    renderPanel();
    renderFigures();
    renderBody();
}

void InvoicesListScreen::renderHeader() {
    clearLayoutLater(header_);
    if (QToolButton* menu = AppScaffold::mobileMenuButton(this)) header_->addWidget(menu);
    auto* title = new QLabel(uiText(&L::invoices, "Invoices"));
    styleLabel(title, TextRole::headlineSmall, {}, QFont::DemiBold);
    header_->addWidget(title, 1);
    if (selection_.isActive()) {
        const bool any = !selection_.ids().isEmpty();
        auto* pick = new QPushButton(
            glyphIcon(any ? kDeselectIcon : kSelectAllIcon, 18, hmColors(this)[u"primary"]),
            any ? uiText(&L::deselectAll, "Deselect all") : uiText(&L::selectAll, "Select all"));
        pick->setObjectName(QStringLiteral("invoicesSelectAll"));
        pick->setFlat(true);
        connect(pick, &QPushButton::clicked, this, [this] {
            QStringList ids;
            for (const Invoice& invoice : shownInvoices()) ids << invoice.id;
            selection_.toggleAllShown(ids);
            render();
        });
        header_->addWidget(pick);
        auto* close = invoicesBarButton(Glyph::close, uiText(&L::close, "Close"), this);
        close->setObjectName(QStringLiteral("invoicesCloseSelection"));
        connect(close, &QToolButton::clicked, this, [this] {
            endSelection();
            render();
        });
        header_->addWidget(close);
        return;
    }
    auto* search = showSearch_ ? invoicesBarButton(Glyph::close, uiText(&L::close, "Close"), this)
                               : invoicesBarButton(Glyph::search, uiText(&L::search, "Search"), this);
    search->setObjectName(QStringLiteral("invoicesSearchButton"));
    connect(search, &QToolButton::clicked, this, [this] { toggleSearch(); });
    header_->addWidget(search);
    auto* more = invoicesBarButton(Glyph::moreHoriz, uiText(&L::more, "More"), this);
    more->setObjectName(QStringLiteral("invoices-more"));
    connect(more, &QToolButton::clicked, this, [this] { showScreenMenu(); });
    header_->addWidget(more);
    if (hooks_.may && hooks_.may(QStringLiteral("invoices.create"))) {
        auto* add = invoicesBarButton(Glyph::add, uiText(&L::newInvoice, "New Invoice"), this);
        add->setObjectName(QStringLiteral("invoicesNewButton"));
        connect(add, &QToolButton::clicked, this, [this] { createInvoice(); });
        header_->addWidget(add);
    }
}

void InvoicesListScreen::toggleSearch() {
    showSearch_ = !showSearch_;
    if (!showSearch_) {
        // Hiding the panel drops the search it held; the ranges and the sort stay.
        typedSearch_.clear();
        searchDelay_.stop();
        container_.notifier(invoicesFilterProvider)->setSearch(std::nullopt);
        container_.notifier(invoiceListSearchProvider)->set(std::nullopt);
    }
    render();
}

void InvoicesListScreen::showScreenMenu() {
    const ListViewMode mode = watchListMode(container_, this, ListViewScreen::invoices);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(mode == ListViewMode::cards
                        ? new AppPopupMenuItem(kTableRowsIcon, uiText(&L::tableView, "Table"),
                                               QStringLiteral("view"), menu)
                        : new AppPopupMenuItem(kGridViewIcon, uiText(&L::gridView, "Grid"),
                                               QStringLiteral("view"), menu));
    menu->addAction(new AppPopupMenuItem(Glyph::download, uiText(&L::exportExcel, "Export Excel"),
                                         QStringLiteral("export"), menu));
    menu->addAction(new AppPopupMenuItem(Glyph::refresh, uiText(&L::refresh, "Refresh"),
                                         QStringLiteral("refresh"), menu));
    menu->addAction(new AppPopupMenuItem(Glyph::deleteOutline, uiText(&L::viewTrash, "View Trash"),
                                         QStringLiteral("trash"), menu));
    QPointer<InvoicesListScreen> self(this);
    connect(menu, &QMenu::triggered, this, [self, mode](QAction* action) {
        if (!self) return;
        const QString value = action->data().toString();
        if (value == u"view") {
            if (mode == ListViewMode::table) self->endSelection();
            self->container_.notifier(screenViewPreferencesProvider)
                ->toggleListMode(ListViewScreen::invoices, mode);
        } else if (value == u"export") {
            self->exportCsv();
        } else if (value == u"refresh") {
            self->refreshInvoices();
        } else if (value == u"trash" && self->hooks_.push) {
            self->hooks_.push(QStringLiteral("/settings/trash?tab=invoices"), {});
        }
    });
    menu->popup(QCursor::pos());
}

bool InvoicesListScreen::somethingDiffers() const {
    const InvoicesFilter& filter = container_.read(invoicesFilterProvider);
    return filter.hasFilters() || status_ || filter.sortBy != InvoicesSortBy::createdAt ||
           filter.sortAscending;
}

void InvoicesListScreen::renderPanel() {
    const QLineEdit* typing = findChild<QLineEdit*>(QStringLiteral("invoicesSearch"));
    const bool typingInPanel = typing && typing->hasFocus();
    const int cursor = typing ? typing->cursorPosition() : 0;
    clearLayoutLater(panelHost_);
    if (!showSearch_) return;
    const InvoicesFilter filter = container_.read(invoicesFilterProvider);
    auto notifier = container_.notifier(invoicesFilterProvider);
    QList<QWidget*> chips;
    chips << SearchFilterPanel::groupIcon(Glyph::sort);
    const std::pair<InvoicesSortBy, QString> sorts[] = {
        {InvoicesSortBy::createdAt, uiText(&L::sortByCreatedAt, "Created date")},
        {InvoicesSortBy::issueDate, uiText(&L::sortByIssueDate, "Issue date")},
        {InvoicesSortBy::dueDate, uiText(&L::sortByDueDate, "Due date")},
        {InvoicesSortBy::amount, uiText(&L::sortByAmount, "Amount")},
        {InvoicesSortBy::client, uiText(&L::sortByClient, "Client")},
    };
    for (const auto& [key, label] : sorts) {
        const InvoicesSortBy sortBy = key;
        chips << SearchFilterPanel::filterChip(
            label,
            [this, notifier, sortBy] {
                notifier->setSortBy(sortBy);
                renderPanel();
            },
            filter.sortBy == sortBy);
    }
    const bool textual = filter.sortBy == InvoicesSortBy::amount || filter.sortBy == InvoicesSortBy::client;
    chips << billing_panel::sortDirectionChip(filter.sortAscending, textual,
                                              [this, notifier, ascending = filter.sortAscending] {
                                                  notifier->setSortAscending(!ascending);
                                                  renderPanel();
                                              });
    if (somethingDiffers()) {
        chips << SearchFilterPanel::filterChip(
            uiText(&L::clearAll, "Clear all"), [this] { clearFilters(true); }, false);
    }

    auto* extra = new QWidget;
    auto* fields = new QVBoxLayout(extra);
    fields->setContentsMargins(0, 4, 0, 4);
    fields->setSpacing(8);
    auto* salesperson = new QComboBox;
    salesperson->setObjectName(QStringLiteral("invoicesSalesperson"));
    salesperson->setToolTip(uiText(&L::salesperson, "Salesperson"));
    salesperson->addItem(glyphIcon(Glyph::badge, 16, hmColors(this)[u"muted"]),
                         uiText(&L::allSalespeople, "All salespeople"));
    QStringList names;
    const auto listValue = container_.read(invoicesProvider(listKey()));
    if (const QList<Invoice>* loaded = listValue.valueOrNull()) {
        for (const Invoice& invoice : *loaded)
            if (invoice.salespersonName && !invoice.salespersonName->trimmed().isEmpty() &&
                !names.contains(*invoice.salespersonName))
                names << *invoice.salespersonName;
    }
    if (filter.salesperson && !names.contains(*filter.salesperson)) names << *filter.salesperson;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names) salesperson->addItem(name, name);
    if (filter.salesperson) salesperson->setCurrentIndex(int(names.indexOf(*filter.salesperson)) + 1);
    connect(salesperson, &QComboBox::activated, this, [this, salesperson, notifier](int index) {
        notifier->setSalesperson(index <= 0 ? std::nullopt
                                            : std::optional(salesperson->itemData(index).toString()));
        renderPanel();
    });
    fields->addWidget(salesperson);

    fields->addWidget(billing_panel::dateRangeField(
        filter.dateFrom, filter.dateTo,
        [this, notifier](std::optional<DateTime> from, std::optional<DateTime> to) {
            notifier->setDateRange(from, to);
            renderPanel();
        }));
    const QString symbol = AppCurrencyInfo::symbol(
        AppCurrencyInfo::fromCode(SectionFormats::read(container_).money.currencyCode()));
    fields->addWidget(billing_panel::amountRangeFields(
        symbol, minText_, maxText_, QStringLiteral("invoicesAmount"), [this](QString min, QString max) {
            minText_ = min;
            maxText_ = max;
            applyAmountRange();
        }));

    SearchFilterPanelOptions options;
    options.hint = uiText(&L::searchInvoices, "Search invoices...");
    options.filters = chips;
    options.extraFilters = extra;
    options.hasActiveFilters = somethingDiffers();
    options.autofocus = false;
    options.onChanged = [this](const QString& text) { onSearchChanged(text); };
    auto* panel = new SearchFilterPanel(options);
    panel->setObjectName(QStringLiteral("invoicesSearchPanel"));
    panel->searchLine()->setObjectName(QStringLiteral("invoicesSearch"));
    panel->searchLine()->setText(typedSearch_);
    panelHost_->addWidget(panel);
    // A panel rebuilt while the user types (a reload brings new salespeople) keeps the typing going.
    if (typingInPanel) {
        panel->searchLine()->setFocus();
        panel->searchLine()->setCursorPosition(cursor);
    }

    const bool chipsRow = (params_.clientName && !params_.clientName->isEmpty()) ||
                          (params_.projectTitle && !params_.projectTitle->isEmpty());
    if (chipsRow) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 4, 0, 4);
        if (params_.clientName && !params_.clientName->isEmpty())
            row->addWidget(
                SearchFilterPanel::filterChip(QStringLiteral("👤 ") + *params_.clientName, {}, false));
        if (params_.projectTitle && !params_.projectTitle->isEmpty())
            row->addWidget(
                SearchFilterPanel::filterChip(QStringLiteral("📁 ") + *params_.projectTitle, {}, false));
        row->addStretch(1);
        panelHost_->addLayout(row);
    }
}

void InvoicesListScreen::onSearchChanged(const QString& text) {
    typedSearch_ = text;
    // The loaded list narrows at once; the backend is asked once the typing pauses.
    container_.notifier(invoicesFilterProvider)->setSearch(text);
    if (!params_.projectId) searchDelay_.start();
}

void InvoicesListScreen::applyAmountRange() {
    container_.notifier(invoicesFilterProvider)
        ->setAmountRange(billing_panel::amountBound(minText_), billing_panel::amountBound(maxText_));
}

void InvoicesListScreen::clearFilters(bool alsoFields) {
    if (alsoFields) {
        typedSearch_.clear();
        minText_.clear();
        maxText_.clear();
    }
    searchDelay_.stop();
    container_.notifier(invoicesFilterProvider)->clearAll();
    container_.notifier(invoiceListSearchProvider)->set(std::nullopt);
    status_.reset();
    watchList();
    render();
}

void InvoicesListScreen::renderFigures() {
    clearLayoutLater(figuresHost_);
    if (params_.projectId) return;
    const auto settings = container_.read(userSettingsProvider);
    if (settings.isLoading() && !settings.hasValue()) return;
    const auto figures = container_.read(invoiceStatsProvider);
    const JsonValue* loaded = figures.valueOrNull();
    if (!loaded || figures.hasError()) return;
    QPointer<InvoicesListScreen> self(this);
    auto* bar = new InvoiceStatusKpiBar(*loaded, SectionFormats::read(container_).money, status_,
                                        [self](const std::optional<QString>& status) {
                                            if (self) self->setStatusChoice(status);
                                        });
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("invoicesFiguresScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(bar);
    scroller->setStyleSheet(
        QStringLiteral("QScrollArea#invoicesFiguresScroller { background: transparent; }"));
    auto* box = new QVBoxLayout;
    box->setContentsMargins(16, 8, 16, 8);
    box->addWidget(scroller);
    scroller->setFixedHeight(bar->sizeHint().height() + 4);
    figuresHost_->addLayout(box);
}

void InvoicesListScreen::renderBody() {
    clearLayoutLater(bodyHost_);
    const auto value = container_.read(invoicesProvider(listKey()));
    if (value.isLoading() && !value.hasValue()) {
        bodyHost_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    if (value.hasError()) {
        ErrorStateOptions error;
        error.message = friendlyErrorMessage(value.error());
        error.onRetry = [this] { refreshInvoices(); };
        bodyHost_->addWidget(new ErrorState(error), 1);
        return;
    }
    const QList<Invoice> shown = shownInvoices();
    if (shown.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = Glyph::receipt;
        empty.title = uiText(&L::noInvoicesFound, "No invoices found");
        if (container_.read(invoicesFilterProvider).hasFilters() || status_) {
            empty.message = uiText(&L::tryAdjustingFiltersShort, "Try adjusting the filters");
            empty.actionLabel = uiText(&L::clearFilters, "Clear Filters");
            empty.onAction = [this] { clearFilters(false); };
        } else {
            empty.message = uiText(&L::createFirstInvoice, "Create your first invoice to get started");
            if (hooks_.may && hooks_.may(QStringLiteral("invoices.create"))) {
                empty.actionLabel = uiText(&L::newInvoice, "New Invoice");
                empty.onAction = [this] { createInvoice(); };
            }
        }
        bodyHost_->addWidget(new EmptyState(empty), 1);
        return;
    }
    if (container_.notifier(invoicesProvider(listKey()))->capped()) {
        auto* capped = new QLabel(uiTexts().invoiceListCapped(int(value.value().size())));
        capped->setObjectName(QStringLiteral("invoicesCapped"));
        capped->setAlignment(Qt::AlignCenter);
        styleLabel(capped, TextRole::labelMedium, QColor(HmFixed::kWarning));
        bodyHost_->addWidget(capped);
    }
    const ListViewMode mode = watchListMode(container_, this, ListViewScreen::invoices);
    bodyHost_->addWidget(mode == ListViewMode::table ? buildTable(shown) : buildCards(shown), 1);
    if (selection_.isActive() && !selection_.ids().isEmpty())
        bodyHost_->addWidget(buildBulkBar());
    else
        bodyHost_->addWidget(new InvoiceFilteredTotals(shown, SectionFormats::read(container_).money));
}

QWidget* InvoicesListScreen::buildCards(const QList<Invoice>& shown) {
    ResponsiveCardGridOptions options;
    options.itemCount = int(shown.size());
    options.minCardWidth = 300;
    options.maxColumns = 4;
    options.gap = 12;
    options.padding = QMargins(16, 16, 16, 16);
    const DateFormatContext dates = SectionFormats::read(container_).dates;
    QPointer<InvoicesListScreen> self(this);
    options.itemBuilder = [self, shown, dates](int index) -> QWidget* {
        const Invoice invoice = shown.at(index);
        InvoiceListCard::Actions actions;
        actions.open = [self, id = invoice.id] {
            if (self) self->openInvoice(id);
        };
        actions.menu = [self, invoice](const QPoint& at) {
            if (self) self->showRowMenu(invoice, at);
        };
        actions.openInQuickBooks = [self, invoice] {
            if (self) self->openInQuickBooks(invoice);
        };
        return new InvoiceListCard(invoice, dates, actions);
    };
    auto* grid = new ResponsiveCardGrid(options);
    grid->setObjectName(QStringLiteral("invoicesCardGrid"));
    return grid;
}

QWidget* InvoicesListScreen::buildTable(const QList<Invoice>& shown) {
    QStringList ids;
    for (const Invoice& invoice : shown) ids << invoice.id;
    const int selectedShown = selection_.countAmong(ids);
    QPointer<InvoicesListScreen> self(this);
    auto* header = new SelectAllCheckbox(selectedShown, int(ids.size()), [self, ids](bool all) {
        if (!self) return;
        for (const QString& id : ids) self->setChecked(id, all);
        self->render();
    });
    const QList<VirtualTableColumn> columns{
        {QString(), 48, 1, header},
        {uiText(&L::invoice, "Invoice"), std::nullopt, 2, nullptr},
        {uiText(&L::client, "Client"), std::nullopt, 2, nullptr},
        {uiText(&L::requisitionProject, "Job"), std::nullopt, 2, nullptr},
        {uiText(&L::projectStage, "Job stage"), 150, 1, nullptr},
        {uiText(&L::status, "Status"), 100, 1, nullptr},
        {QStringLiteral("Total"), 142, 1, nullptr},
        {uiText(&L::balanceDue, "Balance Due"), 142, 1, nullptr},
        {uiText(&L::dueDateLabel, "Due Date"), 156, 1, nullptr},
        {uiText(&L::createdAt, "Created at"), 156, 1, nullptr},
        {QString(), 48, 1, nullptr},
    };
    auto* table = new VirtualTable;
    table->setObjectName(QStringLiteral("invoicesTable"));
    table->setColumns(columns);
    const SectionFormats formats = SectionFormats::read(container_);
    table->setRows(int(shown.size()), [self, shown, formats](int row, int column, int role) -> QVariant {
        if (!self || row < 0 || row >= shown.size()) return {};
        const Invoice& invoice = shown.at(row);
        const auto money = [&](double amount) {
            if (!formats.showMoney) return QStringLiteral("••••");
            return CurrencyFormatter::format(CurrencyFormatter::knownCurrencyOrUsd(invoice.currency),
                                             formats.money.locale(), amount);
        };
        if (column == kInvoiceSelectColumn && role == Qt::CheckStateRole)
            return self->selection_.contains(invoice.id) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole &&
            (column == kInvoiceTotalColumn || column == kInvoiceBalanceColumn))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::ForegroundRole) {
            if (column == kInvoiceStatusColumn)
                return QVariant::fromValue(QColor::fromRgba(invoice.statusColor()));
            if (column == kInvoiceStageColumn)
                return QVariant::fromValue(QColor::fromRgba(invoice.projectStageColor()));
            if (column == kInvoiceBalanceColumn && formats.showMoney)
                return QVariant::fromValue(
                    QColor(invoice.balanceDue() > 0 ? HmFixed::kDanger : HmFixed::kSuccess));
            if (column == kInvoiceDueColumn && invoice.isOverdue())
                return QVariant::fromValue(QColor(HmFixed::kDanger));
            return {};
        }
        if (role == Qt::FontRole && (column == kInvoiceNumberColumn || column == kInvoiceTotalColumn)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (role != Qt::DisplayRole) return {};
        switch (column) {
            case kInvoiceNumberColumn:
                return invoice.invoiceNumber;
            case kInvoiceClientColumn:
                return invoice.clientName.value_or(QStringLiteral("-"));
            case kInvoiceJobColumn: {
                QStringList parts;
                for (const auto& part : {invoice.projectCode, invoice.projectName})
                    if (part && !part->isEmpty()) parts << *part;
                return parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral("  "));
            }
            case kInvoiceStageColumn:
                return invoice.projectStageName().value_or(QStringLiteral("-"));
            case kInvoiceStatusColumn:
                return invoiceStatusText(invoice, uiTexts());
            case kInvoiceTotalColumn:
                return money(invoice.total);
            case kInvoiceBalanceColumn:
                return money(invoice.balanceDue());
            case kInvoiceDueColumn:
                return formats.dates.formatDate(invoice.dueDate.toQDateTime()) +
                       (invoice.isOverdue() ? QStringLiteral("  ⚠") : QString());
            case kInvoiceCreatedColumn:
                return formats.dates.formatDate(invoice.createdAt.toQDateTime());
            case kInvoiceMenuColumn:
                return QStringLiteral("⋯");
            default:
                return {};
        }
    });
    table->isSelected = [self, shown](int row) {
        return self && self->selection_.contains(shown.at(row).id);
    };
    table->onCheckToggled = [self, shown](int row) {
        if (!self) return;
        const QString id = shown.at(row).id;
        self->setChecked(id, !self->selection_.contains(id));
        self->render();
    };
    table->onRowTap = [self, shown, table](int row) {
        if (!self) return;
        const QPoint pointer = table->view()->viewport()->mapFromGlobal(QCursor::pos());
        if (table->view()->columnAt(pointer.x()) == kInvoiceMenuColumn) {
            self->showRowMenu(shown.at(row), QCursor::pos());
            return;
        }
        self->openInvoice(shown.at(row).id);
    };
    table->onSecondaryTap = [self, shown](int row, const QPoint& pos) {
        if (self) self->showRowMenu(shown.at(row), pos);
    };
    return table;
}

void InvoicesListScreen::setChecked(const QString& id, bool checked) {
    selection_.setChecked(id, checked);
}

void InvoicesListScreen::endSelection() {
    selection_.end();
}

QWidget* InvoicesListScreen::buildBulkBar() {
    QList<QWidget*> actions;
    if (hooks_.may && hooks_.may(QStringLiteral("invoices.edit"))) {
        actions << new BulkActionMenu(
            uiText(&L::bulkActions, "Bulk Actions"),
            {BulkMenuEntry{QStringLiteral("delete"), uiText(&L::deleteSelected, "Delete Selected"),
                           Glyph::deleteOutline, true}},
            [this](const QString& value) {
                if (value == u"delete") deleteSelected();
            });
    }
    auto* bar = new BulkActionBar(uiTexts().itemsSelected(int(selection_.ids().size())), actions);
    bar->setObjectName(QStringLiteral("invoicesBulkBar"));
    return bar;
}

void InvoicesListScreen::showRowMenu(const Invoice& invoice, const QPoint& globalPosition) {
    QPointer<InvoicesListScreen> self(this);
    InvoiceRowActions actions;
    actions.open = [self](const QString& id) {
        if (self) self->openInvoice(id);
    };
    if (hooks_.may && hooks_.may(QStringLiteral("invoices.edit"))) {
        actions.remove = [self](const Invoice& chosen) {
            if (self) self->confirmDeleteInvoice(chosen);
        };
    }
    actions.openInQuickBooks = [self](const Invoice& chosen) {
        if (self) self->openInQuickBooks(chosen);
    };
    showInvoiceRowMenu(this, globalPosition, invoice, actions);
}

void InvoicesListScreen::openInQuickBooks(const Invoice& invoice) {
    if (!invoice.quickbooksInvoiceId || !hooks_.openWebPage) return;
    hooks_.openWebPage(quickBooksInvoiceUrl(*invoice.quickbooksInvoiceId));
}

void InvoicesListScreen::refreshInvoices() {
    invalidateInvoiceLists(container_);
}

void InvoicesListScreen::openInvoice(const QString& id) {
    if (!hooks_.push) return;
    QPointer<InvoicesListScreen> self(this);
    hooks_.push(QStringLiteral("/invoices/detail/") + id, [self] {
        if (self) self->refreshInvoices();
    });
}

void InvoicesListScreen::createInvoice() {
    if (!hooks_.push) return;
    QStringList query;
    if (params_.clientId)
        query << QStringLiteral("clientId=") + QString::fromUtf8(QUrl::toPercentEncoding(*params_.clientId));
    if (params_.projectId)
        query << QStringLiteral("projectId=") +
                     QString::fromUtf8(QUrl::toPercentEncoding(*params_.projectId));
    const QString location = QStringLiteral("/invoices/create") +
                             (query.isEmpty() ? QString() : QLatin1Char('?') + query.join(QLatin1Char('&')));
    QPointer<InvoicesListScreen> self(this);
    hooks_.push(location, [self] {
        if (self) self->refreshInvoices();
    });
}

QCoro::Task<> InvoicesListScreen::confirmDeleteInvoice(Invoice invoice) {
    QPointer<InvoicesListScreen> self(this);
    if (!hooks_.confirmDelete) co_return;
    const bool confirmed = co_await hooks_.confirmDelete(
        this, uiText(&L::deleteInvoice, "Delete Invoice"),
        uiText(&L::deleteInvoiceConfirmation,
               "Are you sure you want to delete this invoice? This action cannot be undone."));
    if (!self || !confirmed) co_return;
    auto actions = container_.notifier(invoiceActionsProvider);
    std::exception_ptr failure;
    try {
        co_await actions->deleteInvoice(invoice.id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure)
        SnackBarHelper::showApiError(this, failure);
    else
        SnackBarHelper::showSuccess(this, uiText(&L::invoiceDeletedSuccess, "Invoice deleted successfully"));
}

QCoro::Task<> InvoicesListScreen::deleteSelected() {
    QPointer<InvoicesListScreen> self(this);
    const QStringList ids = selection_.ids();
    if (ids.isEmpty() || !hooks_.confirmDelete) co_return;
    const QString title = uiText(&L::deleteSelected, "Delete Selected");
    const bool confirmed =
        co_await hooks_.confirmDelete(this, title, uiTexts().confirmBatchDelete(int(ids.size())));
    if (!self || !confirmed) co_return;
    auto actions = container_.notifier(invoiceActionsProvider);
    std::function<QCoro::Task<bool>(QString)> step = [actions](QString id) {
        return deleteInvoiceStep(actions, id);
    };
    const BulkDeleteOutcome outcome = co_await runBulkDeleteWithProgress(this, title, ids, step);
    if (!self) co_return;
    endSelection();
    refreshInvoices();
    render();
    billing_panel::reportBulkDelete(this, outcome, uiText(&L::invoices, "Invoices"),
                                    QStringLiteral("Failed to delete invoices"));
}

QCoro::Task<> InvoicesListScreen::exportCsv() {
    QPointer<InvoicesListScreen> self(this);
    const QByteArray bytes = invoicesCsv(shownInvoices(), uiTexts());
    const QString fileName = invoicesCsvFileName(hooks_.now ? hooks_.now() : QDateTime::currentDateTime());
    std::exception_ptr failure;
    try {
        if (hooks_.share) co_await hooks_.share(bytes, fileName);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure)
        SnackBarHelper::showError(this, uiText(&L::quickbooksExportError, "Export error") +
                                            QStringLiteral(": ") + friendlyErrorMessage(failure));
    else
        SnackBarHelper::showSuccess(this, uiText(&L::exportSuccess, "Exported successfully!"));
}

}  // namespace hm
