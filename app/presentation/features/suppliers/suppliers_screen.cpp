#include "presentation/features/suppliers/suppliers_screen.h"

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
#include "data/models/crm/entity_prefill_data.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "data/state/integrations/vendor_mappings_state.h"
#include "data/state/suppliers/suppliers_manager.h"
#include "data/state/suppliers/suppliers_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/search_filter_panel.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/responsive_card_grid.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/bulk_action_bar.h"
#include "presentation/common/table/bulk_delete.h"
#include "presentation/common/table/select_all_checkbox.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/features/suppliers/quickbooks_vendor_dialog.h"
#include "presentation/features/suppliers/supplier_card.h"
#include "presentation/features/suppliers/supplier_details_sheet.h"
#include "presentation/features/suppliers/supplier_filters_sheet.h"
#include "presentation/shared/shell/app_scaffold.h"
#include "presentation/shared/state/screen_view_preferences.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

constexpr char16_t kSupplierTableRows = 0xf101;   // table_rows
constexpr char16_t kSupplierGridView = 0xe9b0;    // grid_view
constexpr char16_t kSupplierSelectAll = 0xe162;   // select_all
constexpr char16_t kSupplierDeselect = 0xebb6;    // deselect
constexpr char16_t kSupplierFilterList = 0xe152;  // filter_list
constexpr char16_t kSupplierToggle = 0xe9f6;      // toggle_on

QToolButton* supplierBarButton(char16_t icon, const QString& tip, const QColor& color) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 22, color));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    return button;
}

QString supplierSortLabel(const QString& sortBy) {
    if (sortBy == u"city") return uiText(&L::city, "City");
    if (sortBy == u"category") return uiText(&L::category, "Category");
    if (sortBy == u"materials_count") return uiText(&L::items, "Items");
    return uiText(&L::name, "Name");
}

QWidget* supplierFilterChip(const QString& text, std::function<void()> onRemove, QWidget* context) {
    const HmColors& colors = hmColors(context);
    auto* chip = new QPushButton(glyphIcon(Glyph::close, 14, colors[u"primary"]), text);
    chip->setLayoutDirection(Qt::RightToLeft);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border-radius: 14px;"
                                       " padding: 4px 10px; font-size: 12px; }")
                            .arg(colors[u"primary"].name(), colors[u"surface"].name()));
    QObject::connect(chip, &QPushButton::clicked, chip, [onRemove = std::move(onRemove)] { onRemove(); });
    return chip;
}

enum SupplierColumn {
    kSelectColumn,
    kNameColumn,
    kCategoryColumn,
    kCityColumn,
    kPhoneColumn,
    kItemsColumn,
    kMenuColumn
};

}  // namespace

SuppliersScreen::SuppliersScreen(state::ProviderContainer& container, SuppliersScreenServices services,
                                 QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , services_(std::move(services))
    , header_(new QHBoxLayout)
    , panelHost_(new QVBoxLayout)
    , filtersBarHost_(new QVBoxLayout)
    , bodyHost_(new QVBoxLayout)
    , fab_(new QPushButton(this)) {
    setObjectName(QStringLiteral("suppliersScreen"));
    setProperty("hmFloatingActionButton", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_->setContentsMargins(16, 12, 12, 8);
    layout->addLayout(header_);
    layout->addLayout(panelHost_);
    layout->addLayout(filtersBarHost_);
    layout->addLayout(bodyHost_, 1);

    const HmColors& colors = hmColors(this);
    fab_->setObjectName(QStringLiteral("suppliersAddButton"));
    fab_->setText(uiText(&L::addSupplier, "Add supplier"));
    fab_->setIcon(glyphIcon(Glyph::add, 20, colors[u"on-primary"]));
    fab_->setCursor(Qt::PointingHandCursor);
    fab_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 16px;"
                                       " padding: 12px 20px; font-weight: 600; }")
                            .arg(colors[u"primary"].name(), colors[u"on-primary"].name()));
    connect(fab_, &QPushButton::clicked, this, [this] { navigateToCreate(); });

    watchList();
    connectionWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(quickBooksConnectionProvider, [this](const auto&) {
            // The mappings are only worth loading while QuickBooks is connected.
            if (isConnected() && !mappingsWatch_)
                mappingsWatch_ = std::make_unique<state::ProviderSubscription>(
                    container_.listen(vendorMappingsProvider, [this](const auto&) { renderBody(); }));
            renderBody();
        }));
    modeWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(screenViewPreferencesProvider, [this](const auto&) { render(); }));
    render();
}

SuppliersScreen::~SuppliersScreen() {
    for (auto* watch : {listWatch_.get(), connectionWatch_.get(), mappingsWatch_.get(), modeWatch_.get()})
        if (watch) watch->close();
}

void SuppliersScreen::watchList() {
    if (listWatch_) listWatch_->close();
    listWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(suppliersListProvider({searchQuery_}), [this](const auto&) { renderBody(); }));
}

bool SuppliersScreen::can(const char* permission) const {
    return services_.hasPermission && services_.hasPermission(QString::fromLatin1(permission));
}

bool SuppliersScreen::isConnected() const {
    const auto connection = container_.read(quickBooksConnectionProvider);
    return connection.hasValue() && !connection.hasError() && connection.value().has_value();
}

bool SuppliersScreen::isLinked(const QString& supplierId) const {
    if (!mappingsWatch_) return false;
    const auto mappings = container_.read(vendorMappingsProvider);
    const auto* list = mappings.valueOrNull();
    return list && linkedVendorId(*list, supplierId).has_value();
}

SupplierMenuFlags SuppliersScreen::menuFlagsFor(const Supplier& supplier) const {
    SupplierMenuFlags flags;
    flags.connected = isConnected();
    flags.linked = flags.connected && isLinked(supplier.id);
    const bool own = isSupplierSelectable(supplier);
    flags.canEdit = own && can("suppliers.edit");
    flags.canDelete = own && can("suppliers.delete");
    return flags;
}

QList<Supplier> SuppliersScreen::shownSuppliers() const {
    const auto value = container_.read(suppliersListProvider({searchQuery_}));
    const QList<Supplier>* suppliers = value.valueOrNull();
    return suppliers ? applySupplierFilter(*suppliers, filter_, uiTexts()) : QList<Supplier>();
}

void SuppliersScreen::setFilter(const SupplierListFilter& filter) {
    filter_ = filter;
    render();
}

void SuppliersScreen::setSearchQuery(const std::optional<QString>& query) {
    const std::optional<QString> next = query && !query->isEmpty() ? query : std::nullopt;
    if (next == searchQuery_) return;
    searchQuery_ = next;
    watchList();
    renderHeader();
    renderFiltersBar();
    renderBody();
}

void SuppliersScreen::toggleSearch() {
    showSearch_ = !showSearch_;
    if (!showSearch_) setSearchQuery(std::nullopt);
    render();
}

void SuppliersScreen::setChecked(const QString& id, bool checked) {
    if (checked) {
        selectedIds_.insert(id);
        selectionMode_ = true;
    } else {
        selectedIds_.remove(id);
    }
    render();
}

void SuppliersScreen::toggleSelectAll() {
    QSet<QString> selectable;
    for (const Supplier& supplier : shownSuppliers())
        if (isSupplierSelectable(supplier)) selectable.insert(supplier.id);
    if (!selectedIds_.isEmpty() && selectedIds_.size() >= selectable.size() &&
        selectedIds_.contains(selectable))
        selectedIds_.clear();
    else
        selectedIds_ = selectable;
    render();
}

void SuppliersScreen::render() {
    renderHeader();
    renderPanel();
    renderFiltersBar();
    renderBody();
}

void SuppliersScreen::renderHeader() {
    clearLayoutLater(header_);
    const HmColors& colors = hmColors(this);
    if (QToolButton* menu = AppScaffold::mobileMenuButton(this)) header_->addWidget(menu);
    auto* title = new QLabel(uiText(&L::suppliers, "Suppliers"));
    styleLabel(title, TextRole::headlineSmall, {}, QFont::DemiBold);
    header_->addWidget(title, 1);
    if (selectionMode_) {
        const bool anySelected = !selectedIds_.isEmpty();
        auto* toggle = new QPushButton(
            glyphIcon(anySelected ? kSupplierDeselect : kSupplierSelectAll, 18, colors[u"primary"]),
            anySelected ? uiText(&L::deselectAll, "Deselect all") : uiText(&L::selectAll, "Select all"));
        toggle->setObjectName(QStringLiteral("suppliersSelectAll"));
        toggle->setFlat(true);
        connect(toggle, &QPushButton::clicked, this, [this] { toggleSelectAll(); });
        header_->addWidget(toggle);
        auto* close = supplierBarButton(Glyph::close, uiText(&L::close, "Close"), colors[u"ink"]);
        close->setObjectName(QStringLiteral("suppliersCloseSelection"));
        connect(close, &QToolButton::clicked, this, [this] {
            selectionMode_ = false;
            selectedIds_.clear();
            render();
        });
        header_->addWidget(close);
        return;
    }
    auto* search = supplierBarButton(showSearch_ ? Glyph::close : Glyph::search, uiText(&L::search, "Search"),
                                     colors[u"ink"]);
    search->setObjectName(QStringLiteral("suppliersSearchButton"));
    connect(search, &QToolButton::clicked, this, [this] { toggleSearch(); });
    header_->addWidget(search);
    const int active = filter_.activeCount();
    auto* filters = supplierBarButton(kSupplierFilterList, uiText(&L::advancedFilters, "Advanced Filters"),
                                      active > 0 ? colors[u"primary"] : colors[u"ink"]);
    filters->setObjectName(QStringLiteral("suppliersFiltersButton"));
    if (active > 0) {
        filters->setText(QString::number(active));
        filters->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    connect(filters, &QToolButton::clicked, this, [this] { showAdvancedFilters(); });
    header_->addWidget(filters);
    auto* more = supplierBarButton(Glyph::moreHoriz, uiText(&L::more, "More"), colors[u"ink"]);
    more->setObjectName(QStringLiteral("suppliersMoreButton"));
    connect(more, &QToolButton::clicked, this, [this] { showMoreMenu(); });
    header_->addWidget(more);
}

void SuppliersScreen::showMoreMenu() {
    const ListViewMode mode = watchListMode(container_, this, ListViewScreen::suppliers);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(mode == ListViewMode::cards
                        ? new AppPopupMenuItem(kSupplierTableRows, uiText(&L::tableView, "Table"),
                                               QStringLiteral("view_mode"), menu)
                        : new AppPopupMenuItem(kSupplierGridView, uiText(&L::gridView, "Grid"),
                                               QStringLiteral("view_mode"), menu));
    menu->addAction(new AppPopupMenuItem(Glyph::refresh, uiText(&L::refresh, "Refresh"),
                                         QStringLiteral("refresh"), menu));
    QPointer<SuppliersScreen> self(this);
    connect(menu, &QMenu::triggered, this, [self, mode](QAction* action) {
        if (!self) return;
        const QString value = action->data().toString();
        if (value == u"view_mode") {
            self->switchViewMode(mode);
        } else if (value == u"refresh") {
            self->container_.invalidate(suppliersListProvider({self->searchQuery_}));
        }
    });
    menu->popup(QCursor::pos());
}

void SuppliersScreen::renderPanel() {
    clearLayoutLater(panelHost_);
    if (!showSearch_) return;
    QList<QWidget*> chips;
    const auto chip = [this](const QString& label, bool selected, std::function<void()> change) {
        return SearchFilterPanel::filterChip(
            label,
            [this, change = std::move(change)] {
                change();
                render();
            },
            selected);
    };
    chips << SearchFilterPanel::groupIcon(kSupplierToggle);
    for (const bool value : {true, false}) {
        chips << chip(value ? uiText(&L::active, "ACTIVE") : uiText(&L::inactive, "Inactive"),
                      filter_.active == value, [this, value] {
                          filter_.active = filter_.active == value ? std::nullopt : std::optional(value);
                      });
    }
    chips << SearchFilterPanel::groupIcon(Glyph::inventory);
    for (const bool value : {true, false}) {
        chips << chip(value ? uiText(&L::withItems, "With Items") : uiText(&L::withoutItems, "Without Items"),
                      filter_.withItems == value, [this, value] {
                          filter_.withItems =
                              filter_.withItems == value ? std::nullopt : std::optional(value);
                      });
    }
    if (filter_.activeCount() > 0)
        chips << chip(uiText(&L::clearAll, "Clear all"), false, [this] { filter_.clear(); });
    SearchFilterPanelOptions options;
    options.hint = uiText(&L::searchSupplierHint, "Search supplier...");
    options.filters = chips;
    options.onChanged = [this](const QString& text) { setSearchQuery(text); };
    auto* panel = new SearchFilterPanel(options);
    panel->setObjectName(QStringLiteral("suppliersSearchPanel"));
    panel->searchLine()->setText(searchQuery_.value_or(QString()));
    panelHost_->addWidget(panel);
}

void SuppliersScreen::renderFiltersBar() {
    clearLayoutLater(filtersBarHost_);
    if (filter_.activeCount() == 0) return;
    const HmColors& colors = hmColors(this);
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("suppliersActiveFilters"));
    strip->setAttribute(Qt::WA_StyledBackground, true);
    QColor tint = colors[u"primary"];
    tint.setAlphaF(0.08);
    strip->setStyleSheet(
        QStringLiteral("#suppliersActiveFilters { background: %1; }").arg(tint.name(QColor::HexArgb)));
    auto* wrap = new WrapLayout(strip, 6, 6);
    wrap->setPacked(true);
    wrap->setContentsMargins(16, 8, 16, 8);
    const auto add = [this, wrap](const QString& text, std::function<void(SupplierListFilter&)> remove) {
        wrap->addWidget(supplierFilterChip(
            text,
            [this, remove = std::move(remove)] {
                remove(filter_);
                render();
            },
            this));
    };
    if (filter_.active)
        add(*filter_.active ? uiText(&L::active, "ACTIVE") : uiText(&L::inactive, "Inactive"),
            [](SupplierListFilter& f) { f.active.reset(); });
    if (filter_.withItems)
        add(*filter_.withItems ? uiText(&L::withItems, "With Items")
                               : uiText(&L::withoutItems, "Without Items"),
            [](SupplierListFilter& f) { f.withItems.reset(); });
    if (filter_.city) add(*filter_.city, [](SupplierListFilter& f) { f.city.reset(); });
    if (filter_.state) add(*filter_.state, [](SupplierListFilter& f) { f.state.reset(); });
    if (filter_.category)
        add(filter_.category->isEmpty() ? uiText(&L::supplierCategoryNone, "Uncategorized")
                                        : uiTexts().hmSupplierCategory(*filter_.category),
            [](SupplierListFilter& f) { f.category.reset(); });
    if (!filter_.isDefaultSort())
        add(supplierSortLabel(filter_.sortBy) +
                (filter_.sortOrder == u"desc" ? QStringLiteral(" ↓") : QStringLiteral(" ↑")),
            [](SupplierListFilter& f) {
                f.sortBy = QStringLiteral("name");
                f.sortOrder = QStringLiteral("asc");
            });
    auto* clear = new QPushButton(glyphIcon(Glyph::close, 14, colors[u"danger"]),
                                  uiText(&L::clearFilters, "Clear Filters"));
    clear->setObjectName(QStringLiteral("suppliersClearFilters"));
    clear->setFlat(true);
    connect(clear, &QPushButton::clicked, this, [this] {
        filter_.clear();
        render();
    });
    wrap->addWidget(clear);
    filtersBarHost_->addWidget(strip);
}

void SuppliersScreen::renderBody() {
    clearLayoutLater(bodyHost_);
    const auto value = container_.read(suppliersListProvider({searchQuery_}));
    const bool mayCreate = can("suppliers.create");
    fab_->setVisible(mayCreate && !selectionMode_);
    if (value.hasError() && !value.isLoading()) {
        ErrorStateOptions error;
        error.message = friendlyErrorMessage(value.error());
        error.onRetry = [this] { invalidateSuppliersLists(container_); };
        bodyHost_->addWidget(new ErrorState(error), 1);
        placeFab();
        return;
    }
    if (!value.hasValue() || value.isLoading()) {
        bodyHost_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        placeFab();
        return;
    }
    const QList<Supplier> shown = applySupplierFilter(value.value(), filter_, uiTexts());
    if (shown.isEmpty()) {
        fab_->setVisible(false);
        bodyHost_->addWidget(buildEmptyState(), 1);
        return;
    }
    const ListViewMode mode = watchListMode(container_, this, ListViewScreen::suppliers);
    bodyHost_->addWidget(mode == ListViewMode::table ? buildTable(shown) : buildCards(shown), 1);
    if (selectionMode_ && !selectedIds_.isEmpty()) bodyHost_->addWidget(buildBulkBar(shown));
    placeFab();
}

QWidget* SuppliersScreen::buildEmptyState() {
    EmptyStateOptions empty;
    empty.icon = Glyph::localShipping;
    empty.title = uiText(&L::noSuppliersFound, "No suppliers registered");
    empty.message = uiText(&L::createNewSupplier, "Create new supplier");
    if (can("suppliers.create")) {
        empty.actionLabel = uiText(&L::addSupplier, "Add supplier");
        empty.onAction = [this] { navigateToCreate(); };
    }
    auto* state = new EmptyState(empty);
    state->setObjectName(QStringLiteral("suppliersEmpty"));
    return state;
}

QWidget* SuppliersScreen::buildInfoBanner() {
    const HmColors& colors = hmColors(this);
    auto* banner = new QFrame;
    banner->setObjectName(QStringLiteral("suppliersInfoBanner"));
    QColor tint = colors[u"primary"];
    tint.setAlphaF(0.08);
    banner->setStyleSheet(
        QStringLiteral("#suppliersInfoBanner { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(tint.name(QColor::HexArgb), colors[u"primary"].name()));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 10, 6, 10);
    row->setSpacing(12);
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(Glyph::localShipping, 24, colors[u"primary"]).pixmap(24, 24));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    auto* title = new QLabel(uiText(&L::suppliersExplanationTitle, "What are suppliers?"));
    styleLabel(title, TextRole::titleSmall, colors[u"primary"], QFont::Bold);
    column->addWidget(title);
    auto* body =
        new QLabel(uiText(&L::suppliersExplanationBody,
                          "Vendors sell you materials, rent you equipment or provide a service. With the "
                          "vendor on file, their purchase orders and bills stay together and you can "
                          "compare prices across vendors."));
    body->setWordWrap(true);
    styleLabel(body, TextRole::bodySmall);
    column->addWidget(body);
    row->addLayout(column, 1);
    auto* close = supplierBarButton(Glyph::close, uiText(&L::close, "Close"), colors[u"muted"]);
    close->setObjectName(QStringLiteral("suppliersInfoBannerClose"));
    connect(close, &QToolButton::clicked, this, [this] {
        showInfoBanner_ = false;
        renderBody();
    });
    row->addWidget(close, 0, Qt::AlignTop);
    return banner;
}

QWidget* SuppliersScreen::buildCards(const QList<Supplier>& shown) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    if (showInfoBanner_) {
        auto* box = new QVBoxLayout;
        box->setContentsMargins(16, 8, 16, 0);
        box->addWidget(buildInfoBanner());
        column->addLayout(box);
    }
    ResponsiveCardGridOptions options;
    options.itemCount = int(shown.size());
    options.minCardWidth = 380;
    options.maxColumns = 5;
    options.gap = 8;
    options.padding = QMargins(16, 12, 16, 80);
    QPointer<SuppliersScreen> self(this);
    options.itemBuilder = [self, shown](int index) -> QWidget* {
        if (!self) return new QWidget;
        const Supplier supplier = shown.at(index);
        return new SupplierCard(
            supplier, self->menuFlagsFor(supplier),
            [self, supplier] {
                if (self) self->showDetails(supplier);
            },
            [self, supplier](const QString& choice) {
                if (self) self->onMenuChoice(supplier, choice);
            });
    };
    auto* grid = new ResponsiveCardGrid(options);
    grid->setObjectName(QStringLiteral("suppliersCardGrid"));
    column->addWidget(grid, 1);
    return page;
}

QWidget* SuppliersScreen::buildTable(const QList<Supplier>& shown) {
    QStringList selectable;
    int selectedShown = 0;
    for (const Supplier& supplier : shown) {
        if (!isSupplierSelectable(supplier)) continue;
        selectable << supplier.id;
        selectedShown += selectedIds_.contains(supplier.id) ? 1 : 0;
    }
    QPointer<SuppliersScreen> self(this);
    auto* header = new SelectAllCheckbox(selectedShown, int(selectable.size()), [self, selectable](bool all) {
        if (!self) return;
        for (const QString& id : selectable) {
            if (all)
                self->selectedIds_.insert(id);
            else
                self->selectedIds_.remove(id);
        }
        self->selectionMode_ = all || !self->selectedIds_.isEmpty();
        self->render();
    });
    const QList<VirtualTableColumn> columns{
        {QString(), 48, 1, header},
        {uiText(&L::name, "Name"), std::nullopt, 3, nullptr},
        {uiText(&L::category, "Category"), std::nullopt, 2, nullptr},
        {uiText(&L::city, "City"), std::nullopt, 2, nullptr},
        {uiText(&L::phone, "Phone"), std::nullopt, 2, nullptr},
        {uiText(&L::items, "Items"), 80, 1, nullptr},
        {QString(), 48, 1, nullptr},
    };
    auto* table = new VirtualTable;
    table->setObjectName(QStringLiteral("suppliersTable"));
    table->setColumns(columns);
    table->setRows(int(shown.size()), [self, shown](int row, int column, int role) -> QVariant {
        if (!self || row < 0 || row >= shown.size()) return {};
        const Supplier& s = shown.at(row);
        if (column == kSelectColumn && role == Qt::CheckStateRole) {
            if (!isSupplierSelectable(s)) return {};
            return self->selectedIds_.contains(s.id) ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::TextAlignmentRole && column == kItemsColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        switch (column) {
            case kNameColumn:
                return s.name;
            case kCategoryColumn:
                return supplierCategoriesLabel(uiTexts(), s);
            case kCityColumn:
                return s.city.value_or(QStringLiteral("-"));
            case kPhoneColumn:
                return s.phone ? PhoneFormatter::format(*s.phone) : QStringLiteral("-");
            case kItemsColumn:
                return QString::number(supplierItemCount(s));
            case kMenuColumn:
                return QStringLiteral("⋯");
            default:
                return {};
        }
    });
    table->isSelected = [self, shown](int row) {
        return self && self->selectedIds_.contains(shown.at(row).id);
    };
    table->onCheckToggled = [self, shown](int row) {
        if (!self || !isSupplierSelectable(shown.at(row))) return;
        const QString id = shown.at(row).id;
        self->setChecked(id, !self->selectedIds_.contains(id));
    };
    const auto openMenu = [self](const Supplier& supplier, const QPoint& at) {
        if (!self) return;
        popupSupplierMenu(self, at, supplierActionsMenuEntries(supplier, self->menuFlagsFor(supplier)),
                          [self, supplier](const QString& choice) {
                              if (self) self->onMenuChoice(supplier, choice);
                          });
    };
    table->onRowTap = [self, shown, table, openMenu](int row) {
        if (!self) return;
        const QPoint pointer = table->view()->viewport()->mapFromGlobal(QCursor::pos());
        if (table->view()->columnAt(pointer.x()) == kMenuColumn) {
            openMenu(shown.at(row), QCursor::pos());
            return;
        }
        self->showDetails(shown.at(row));
    };
    table->onSecondaryTap = [shown, openMenu](int row, const QPoint& pos) { openMenu(shown.at(row), pos); };
    return table;
}

QWidget* SuppliersScreen::buildBulkBar(const QList<Supplier>& shown) {
    auto* menu = new BulkActionMenu(
        uiText(&L::bulkActions, "Bulk Actions"),
        {BulkMenuEntry{QStringLiteral("delete"), uiText(&L::deleteSelected, "Delete Selected"),
                       Glyph::deleteOutline, true}},
        [this](const QString& value) {
            if (value == u"delete") bulkDelete();
        });
    Q_UNUSED(shown)
    auto* bar = new BulkActionBar(uiTexts().itemsSelected(int(selectedIds_.size())), {menu});
    bar->setObjectName(QStringLiteral("suppliersBulkBar"));
    return bar;
}

void SuppliersScreen::onMenuChoice(const Supplier& supplier, const QString& choice) {
    const SupplierMenuFlags flags = menuFlagsFor(supplier);
    if (choice == u"details") {
        showDetails(supplier);
    } else if (choice == u"create_client") {
        if (services_.nav.pushForAnswer)
            services_.nav.pushForAnswer(QStringLiteral("/clients/create"),
                                        EntityPrefillData::fromSupplier(supplier), {});
    } else if (choice == u"edit" && flags.canEdit) {
        navigateToEdit(supplier);
    } else if (choice == u"delete" && flags.canDelete) {
        confirmDelete(supplier);
    } else if (choice == u"export_qb") {
        exportToQuickBooks(supplier);
    } else if (choice == u"link_qb") {
        linkToQuickBooks(supplier);
    }
}

void SuppliersScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeFab();
}

void SuppliersScreen::placeFab() {
    fab_->adjustSize();
    fab_->move(width() - fab_->width() - 16, height() - fab_->height() - 16);
    fab_->raise();
}

}  // namespace hm
