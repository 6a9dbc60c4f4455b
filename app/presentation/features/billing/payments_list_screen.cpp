#include "presentation/features/billing/payments_list_screen.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/utils/currency_formatter.h"
#include "data/json/json.h"
#include "data/models/app_currency.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/billing/payments_filter_notifier.h"
#include "data/state/billing/payments_state.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/cards/stat_item.h"
#include "presentation/common/cards/stats_summary_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/search_filter_panel.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/responsive_card_grid.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/bulk_action_bar.h"
#include "presentation/common/table/bulk_delete.h"
#include "presentation/common/table/select_all_checkbox.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/features/billing/billing_list_panel.h"
#include "presentation/features/billing/payment_details_sheet.h"
#include "presentation/features/billing/payment_list_card.h"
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

constexpr char16_t kPaymentsTableIcon = 0xf101;  // table_rows
constexpr char16_t kPaymentsGridIcon = 0xe9b0;   // grid_view

enum PaymentColumn {
    kPaySelect,
    kPayMethod,
    kPayClient,
    kPayJob,
    kPayStatus,
    kPayAmount,
    kPayDate,
    kPayReference,
    kPayCreated
};

QToolButton* paymentsBarButton(char16_t icon, const QString& tip, QWidget* context) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 22, hmColors(context)[u"ink"]));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    return button;
}

QString paymentFigureText(const Json& figures, const char* key) {
    const auto it = figures.find(key);
    if (it == figures.end() || it->is_null()) return QStringLiteral("0");
    if (it->is_number_integer()) return QString::number(it->get<qint64>());
    if (it->is_number()) return QString::number(qint64(it->get<double>()));
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QStringLiteral("0");
}

double paymentFigureAmount(const Json& figures, const char* key) {
    const auto it = figures.find(key);
    if (it == figures.end()) return 0;
    if (it->is_number()) return it->get<double>();
    bool ok = false;
    const double value = it->is_string() ? QString::fromStdString(it->get<std::string>()).toDouble(&ok) : 0;
    return ok ? value : 0;
}

QCoro::Task<bool> deletePaymentStep(std::shared_ptr<PaymentActions> actions, QString id) {
    co_await actions->deletePayment(id);
    co_return true;
}

}  // namespace

PaymentsListScreen::PaymentsListScreen(state::ProviderContainer& container, std::optional<QString> status,
                                       BillingListHooks hooks, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , hooks_(std::move(hooks))
    , status_(std::move(status))
    , header_(new QHBoxLayout)
    , statsHost_(new QVBoxLayout)
    , panelHost_(new QVBoxLayout)
    , bodyHost_(new QVBoxLayout) {
    setObjectName(QStringLiteral("paymentsListScreen"));
    if (status_ && status_->isEmpty()) status_.reset();
    const PaymentsFilter& filter = container_.read(paymentsFilterProvider);
    minText_ = billing_panel::amountBoundText(filter.minAmount);
    maxText_ = billing_panel::amountBoundText(filter.maxAmount);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_->setContentsMargins(16, 12, 12, 8);
    layout->addLayout(header_);
    layout->addLayout(statsHost_);
    panelHost_->setContentsMargins(16, 0, 16, 0);
    layout->addLayout(panelHost_);
    layout->addLayout(bodyHost_, 1);

    const auto redrawBody = [this](const auto&) { renderBody(); };
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(screenViewPreferencesProvider, [this](const auto&) { render(); })));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(userSettingsProvider, [this](const auto&) {
            renderStats();
            renderBody();
        })));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(paymentsFilterProvider, redrawBody)));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(financialVisibilityProvider, [this](const auto&) {
            renderStats();
            renderBody();
        })));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(paymentStatsProvider, [this](const auto&) { renderStats(); })));
    watchList();

    ListShortcutsWrapper::Callbacks keys;
    keys.newItem = [this] { createPayment(); };
    keys.search = [this] {
        showSearch_ = !showSearch_;
        render();
    };
    keys.refresh = [this] { refreshPayments(); };
    new ListShortcutsWrapper(this, std::move(keys));
    render();
}

PaymentsListScreen::~PaymentsListScreen() {
    if (listWatch_) listWatch_->close();
    for (auto& watch : watches_) watch->close();
}

PaymentListQuery PaymentsListScreen::listKey() const {
    PaymentListQuery key;
    key.status = status_;
    return key;
}

void PaymentsListScreen::watchList() {
    if (listWatch_) listWatch_->close();
    listWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(paymentsProvider(listKey()), [this](const auto&) { renderBody(); }));
}

void PaymentsListScreen::setStatus(const std::optional<QString>& status) {
    if (status == status_) return;
    status_ = status;
    watchList();
    render();
}

QList<Payment> PaymentsListScreen::shownPayments() const {
    const auto value = container_.read(paymentsProvider(listKey()));
    const QList<Payment>* loaded = value.valueOrNull();
    return loaded ? container_.read(paymentsFilterProvider).apply(*loaded) : QList<Payment>();
}

void PaymentsListScreen::render() {
    renderHeader();
    renderStats();
    renderPanel();
    renderBody();
}

void PaymentsListScreen::renderHeader() {
    clearLayoutLater(header_);
    if (QToolButton* menu = AppScaffold::mobileMenuButton(this)) header_->addWidget(menu);
    auto* title = new QLabel(uiText(&L::payments, "Payments"));
    styleLabel(title, TextRole::headlineSmall, {}, QFont::DemiBold);
    header_->addWidget(title, 1);
    if (selection_.isActive()) {
        const bool any = !selection_.ids().isEmpty();
        auto* pick = new QPushButton(any ? uiText(&L::deselectAll, "Deselect all")
                                         : uiText(&L::selectAll, "Select all"));
        pick->setObjectName(QStringLiteral("paymentsSelectAll"));
        pick->setFlat(true);
        connect(pick, &QPushButton::clicked, this, [this] {
            QStringList ids;
            for (const Payment& payment : shownPayments()) ids << payment.id;
            selection_.toggleAllShown(ids);
            render();
        });
        header_->addWidget(pick);
        auto* close = paymentsBarButton(Glyph::close, uiText(&L::close, "Close"), this);
        connect(close, &QToolButton::clicked, this, [this] {
            endSelection();
            render();
        });
        header_->addWidget(close);
        return;
    }
    const ListViewMode mode = watchListMode(container_, this, ListViewScreen::payments);
    auto* view = mode == ListViewMode::table
                     ? paymentsBarButton(kPaymentsGridIcon, uiText(&L::gridView, "Grid"), this)
                     : paymentsBarButton(kPaymentsTableIcon, uiText(&L::tableView, "Table"), this);
    view->setObjectName(QStringLiteral("paymentsViewSwitch"));
    QPointer<PaymentsListScreen> self(this);
    connect(view, &QToolButton::clicked, this, [self, mode] {
        if (!self) return;
        if (mode == ListViewMode::table) self->endSelection();
        self->container_.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::payments, mode);
    });
    header_->addWidget(view);
    auto* search = showSearch_ ? paymentsBarButton(Glyph::close, uiText(&L::close, "Close"), this)
                               : paymentsBarButton(Glyph::search, uiText(&L::search, "Search"), this);
    search->setObjectName(QStringLiteral("paymentsSearchButton"));
    connect(search, &QToolButton::clicked, this, [this] { toggleSearch(); });
    header_->addWidget(search);
}

void PaymentsListScreen::toggleSearch() {
    showSearch_ = !showSearch_;
    if (!showSearch_) container_.notifier(paymentsFilterProvider)->setSearch(std::nullopt);
    render();
}

void PaymentsListScreen::renderStats() {
    clearLayoutLater(statsHost_);
    const auto settings = container_.read(userSettingsProvider);
    if (!settings.hasValue()) return;
    const auto figures = container_.read(paymentStatsProvider);
    const JsonValue* loaded = figures.valueOrNull();
    if (!loaded || figures.hasError() || !loaded->isObject()) return;
    const SectionFormats formats = SectionFormats::read(container_);
    const Json& data = loaded->get();
    const auto item = [](const QString& value, const QString& label, QRgb color) {
        StatItemOptions options;
        options.value = value;
        options.label = label;
        options.color = QColor(color);
        options.layout = StatItemLayout::valueTop;
        return static_cast<QWidget*>(new StatItem(options));
    };
    auto* card = new StatsSummaryCard(
        {item(formats.amount(paymentFigureAmount(data, "total_amount")), uiText(&L::poReceived, "Received"),
              0xFF2B7A48),
         item(paymentFigureText(data, "total_payments"), QStringLiteral("Total"), 0xFF1E5DA3),
         item(paymentFigureText(data, "pending_payments"), uiText(&L::pending, "Pending"), 0xFF8C5A00)});
    card->setObjectName(QStringLiteral("paymentStatsBar"));
    statsHost_->addWidget(card);
}

bool PaymentsListScreen::somethingDiffers() const {
    const PaymentsFilter& filter = container_.read(paymentsFilterProvider);
    return status_ || filter.hasFilters() || filter.sortBy != PaymentsSortBy::paymentDate ||
           filter.sortAscending;
}

void PaymentsListScreen::renderPanel() {
    clearLayoutLater(panelHost_);
    if (!showSearch_) return;
    const PaymentsFilter filter = container_.read(paymentsFilterProvider);
    auto notifier = container_.notifier(paymentsFilterProvider);
    QList<QWidget*> chips;
    chips << SearchFilterPanel::groupIcon(Glyph::tune);
    const std::pair<std::optional<QString>, QString> statuses[] = {
        {std::nullopt, uiText(&L::all, "All")},
        {QStringLiteral("pending"), uiText(&L::pending, "Pending")},
        {QStringLiteral("completed"), uiText(&L::completed, "Completed")},
        {QStringLiteral("refunded"), uiText(&L::paymentStatusRefunded, "Refunded")},
        {QStringLiteral("failed"), uiText(&L::failed, "Failed")},
    };
    for (const auto& [value, label] : statuses) {
        const std::optional<QString> status = value;
        chips << SearchFilterPanel::filterChip(
            label, [this, status] { setStatus(status); }, status_ == status);
    }
    chips << SearchFilterPanel::groupIcon(Glyph::swap);
    const std::pair<PaymentsSortBy, QString> sorts[] = {
        {PaymentsSortBy::paymentDate, uiText(&L::sortByPaymentDate, "Payment date")},
        {PaymentsSortBy::createdAt, uiText(&L::sortByCreatedAt, "Created date")},
        {PaymentsSortBy::amount, uiText(&L::sortByAmount, "Amount")},
        {PaymentsSortBy::method, uiText(&L::sortByMethod, "Method")},
    };
    for (const auto& [key, label] : sorts) {
        const PaymentsSortBy sortBy = key;
        chips << SearchFilterPanel::filterChip(
            label,
            [this, notifier, sortBy] {
                notifier->setSortBy(sortBy);
                renderPanel();
            },
            filter.sortBy == sortBy);
    }
    const bool textual = filter.sortBy == PaymentsSortBy::amount || filter.sortBy == PaymentsSortBy::method;
    chips << billing_panel::sortDirectionChip(filter.sortAscending, textual,
                                              [this, notifier, ascending = filter.sortAscending] {
                                                  notifier->setSortAscending(!ascending);
                                                  renderPanel();
                                              });
    if (somethingDiffers()) {
        chips << SearchFilterPanel::filterChip(
            uiText(&L::clearAll, "Clear all"),
            [this, notifier] {
                minText_.clear();
                maxText_.clear();
                notifier->clearAll();
                status_.reset();
                watchList();
                render();
            },
            false);
    }
    auto* extra = new QWidget;
    auto* fields = new QVBoxLayout(extra);
    fields->setContentsMargins(0, 4, 0, 4);
    fields->addWidget(billing_panel::dateRangeField(
        filter.dateFrom, filter.dateTo,
        [this, notifier](std::optional<DateTime> from, std::optional<DateTime> to) {
            notifier->setDateRange(from, to);
            renderPanel();
        }));
    const QString symbol = AppCurrencyInfo::symbol(
        AppCurrencyInfo::fromCode(SectionFormats::read(container_).money.currencyCode()));
    fields->addWidget(billing_panel::amountRangeFields(
        symbol, minText_, maxText_, QStringLiteral("paymentsAmount"),
        [this, notifier](QString min, QString max) {
            minText_ = min;
            maxText_ = max;
            notifier->setAmountRange(billing_panel::amountBound(min), billing_panel::amountBound(max));
        }));
    SearchFilterPanelOptions options;
    options.hint = uiText(&L::searchPayments, "Search payments...");
    options.filters = chips;
    options.extraFilters = extra;
    options.hasActiveFilters = filter.hasFilters();
    options.onChanged = [notifier](const QString& text) { notifier->setSearch(text); };
    auto* panel = new SearchFilterPanel(options);
    panel->setObjectName(QStringLiteral("paymentsSearchPanel"));
    panel->searchLine()->setObjectName(QStringLiteral("paymentsSearch"));
    panel->searchLine()->setText(filter.search.value_or(QString()));
    panelHost_->addWidget(panel);
}

void PaymentsListScreen::renderBody() {
    clearLayoutLater(bodyHost_);
    const auto value = container_.read(paymentsProvider(listKey()));
    if (value.isLoading() && !value.hasValue()) {
        bodyHost_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    if (value.hasError()) {
        ErrorStateOptions error;
        error.message = friendlyErrorMessage(value.error());
        error.onRetry = [this] { container_.invalidate(paymentsProvider(listKey())); };
        bodyHost_->addWidget(new ErrorState(error), 1);
        return;
    }
    const QList<Payment> shown = shownPayments();
    if (shown.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = Glyph::payments;
        empty.title = uiText(&L::noPaymentsFound, "No payments found");
        if (container_.read(paymentsFilterProvider).hasFilters()) {
            empty.message = uiText(&L::tryAdjustingFiltersShort, "Try adjusting the filters");
            empty.actionLabel = uiText(&L::clearFilters, "Clear Filters");
            empty.onAction = [this] { container_.notifier(paymentsFilterProvider)->clearAll(); };
        } else {
            empty.message = uiText(&L::paymentsWillAppear, "Payments will appear here when recorded");
            empty.actionLabel = uiText(&L::newReceipt, "New Receipt");
            empty.onAction = [this] { createPayment(); };
        }
        bodyHost_->addWidget(new EmptyState(empty), 1);
        return;
    }
    const ListViewMode mode = watchListMode(container_, this, ListViewScreen::payments);
    bodyHost_->addWidget(mode == ListViewMode::table ? buildTable(shown) : buildCards(shown), 1);
    auto notifier = container_.notifier(paymentsProvider(listKey()));
    if (notifier->hasMore()) {
        // The backend holds more than the pages read so far: say so, and read on when asked.
        auto* more = new QPushButton(uiText(&L::paymentsLoadMore, "Load more payments"));
        more->setObjectName(QStringLiteral("paymentsLoadMore"));
        more->setFlat(true);
        more->setEnabled(!notifier->isLoadingMore());
        QPointer<PaymentsListScreen> self(this);
        connect(more, &QPushButton::clicked, this, [self, notifier] {
            [](QPointer<PaymentsListScreen> screen, std::shared_ptr<Payments> payments) -> QCoro::Task<> {
                try {
                    co_await payments->loadMore();
                } catch (...) {
                    if (screen) SnackBarHelper::showApiError(screen, std::current_exception());
                }
            }(self, notifier);
        });
        bodyHost_->addWidget(more, 0, Qt::AlignHCenter);
    }
    if (selection_.isActive() && !selection_.ids().isEmpty()) bodyHost_->addWidget(buildBulkBar());
}

QCoro::Task<> PaymentsListScreen::openDetailsSheet(Payment payment) {
    PaymentDetailsSheetServices services;
    services.hooks = PaymentDetailHooks::shell(container_);
    services.hooks.may = hooks_.may;
    services.hooks.nav.push = [push = hooks_.push](const QString& location) {
        if (push) push(location, {});
    };
    services.hooks.nav.openLink = hooks_.openWebPage;
    services.confirmDelete = hooks_.confirmDelete;
    co_await showPaymentDetailsSheet(this, container_, std::move(payment), std::move(services));
}

QWidget* PaymentsListScreen::buildCards(const QList<Payment>& shown) {
    ResponsiveCardGridOptions options;
    options.itemCount = int(shown.size());
    options.minCardWidth = 380;
    options.maxColumns = 5;
    options.gap = 8;
    options.padding = QMargins(16, 16, 16, 16);
    const SectionFormats formats = SectionFormats::read(container_);
    QPointer<PaymentsListScreen> self(this);
    options.itemBuilder = [self, shown, formats](int index) -> QWidget* {
        const QString id = shown.at(index).id;
        const Payment payment = shown.at(index);
        return new PaymentListCard(payment, formats, [self, payment] {
            if (self) self->openDetailsSheet(payment);
        });
    };
    auto* grid = new ResponsiveCardGrid(options);
    grid->setObjectName(QStringLiteral("paymentsCardGrid"));
    return grid;
}

QWidget* PaymentsListScreen::buildTable(const QList<Payment>& shown) {
    QStringList ids;
    for (const Payment& payment : shown) ids << payment.id;
    const int selectedShown = selection_.countAmong(ids);
    QPointer<PaymentsListScreen> self(this);
    auto* header = new SelectAllCheckbox(selectedShown, int(ids.size()), [self, ids](bool all) {
        if (!self) return;
        for (const QString& id : ids) self->setChecked(id, all);
        self->render();
    });
    const QList<VirtualTableColumn> columns{
        {QString(), 48, 1, header},
        {uiText(&L::paymentMethod, "Payment Method"), std::nullopt, 2, nullptr},
        {uiText(&L::client, "Client"), std::nullopt, 2, nullptr},
        {uiText(&L::requisitionProject, "Job"), std::nullopt, 3, nullptr},
        {uiText(&L::status, "Status"), 100, 1, nullptr},
        {uiText(&L::sortByAmount, "Amount"), 142, 1, nullptr},
        {uiText(&L::paymentDate, "Payment Date"), 156, 1, nullptr},
        {uiText(&L::referenceNumber, "Reference Number"), std::nullopt, 2, nullptr},
        {uiText(&L::createdAt, "Created at"), 156, 1, nullptr},
    };
    auto* table = new VirtualTable;
    table->setObjectName(QStringLiteral("paymentsTable"));
    table->setColumns(columns);
    const SectionFormats formats = SectionFormats::read(container_);
    const Brightness brightness = hmColors(this).isDark() ? Brightness::dark : Brightness::light;
    table->setRows(
        int(shown.size()), [self, shown, formats, brightness](int row, int column, int role) -> QVariant {
            if (!self || row < 0 || row >= shown.size()) return {};
            const Payment& payment = shown.at(row);
            if (column == kPaySelect && role == Qt::CheckStateRole)
                return self->selection_.contains(payment.id) ? Qt::Checked : Qt::Unchecked;
            if (role == Qt::TextAlignmentRole && column == kPayAmount)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            if (role == Qt::ForegroundRole) {
                if (column == kPayStatus) return QVariant::fromValue(paymentListStatusColor(payment));
                if (column == kPayAmount)
                    return QVariant::fromValue(
                        readableWarmColor(paymentListStatusColor(payment), brightness));
                return {};
            }
            if (role == Qt::FontRole &&
                (column == kPayAmount || column == kPayMethod || column == kPayReference)) {
                QFont font;
                if (column == kPayReference)
                    font.setFamily(QStringLiteral("monospace"));
                else
                    font.setWeight(column == kPayAmount ? QFont::Bold : QFont::DemiBold);
                return font;
            }
            if (role != Qt::DisplayRole) return {};
            switch (column) {
                case kPayMethod:
                    return payment.paymentMethod;
                case kPayClient:
                    return payment.clientName.value_or(QStringLiteral("-"));
                case kPayJob: {
                    QStringList parts;
                    for (const auto& part : {payment.projectCode, payment.projectName})
                        if (part && !part->isEmpty()) parts << *part;
                    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral("  "));
                }
                case kPayStatus:
                    return payment.statusLabel();
                case kPayAmount:
                    return formats.showMoney ? formats.money.format(payment.amount, 2)
                                             : QStringLiteral("••••");
                case kPayDate:
                    return formats.dates.formatDate(payment.paymentDate.toQDateTime());
                case kPayReference:
                    return payment.referenceNumber && !payment.referenceNumber->isEmpty()
                               ? *payment.referenceNumber
                               : QStringLiteral("-");
                case kPayCreated:
                    return formats.dates.formatDate(payment.createdAt.toQDateTime());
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
    table->onRowTap = [self, shown](int row) {
        if (self && self->hooks_.push)
            self->hooks_.push(QStringLiteral("/payments/detail/") + shown.at(row).id, {});
    };
    return table;
}

void PaymentsListScreen::setChecked(const QString& id, bool checked) {
    selection_.setChecked(id, checked);
}

void PaymentsListScreen::endSelection() {
    selection_.end();
}

QWidget* PaymentsListScreen::buildBulkBar() {
    QList<QWidget*> actions;
    // Deleting takes money off the books: the same right as a refund.
    if (hooks_.may && hooks_.may(QStringLiteral("payments.refund"))) {
        actions << new BulkActionMenu(
            uiText(&L::bulkActions, "Bulk Actions"),
            {BulkMenuEntry{QStringLiteral("delete"), uiText(&L::deleteSelected, "Delete Selected"),
                           Glyph::deleteOutline, true}},
            [this](const QString& value) {
                if (value == u"delete") deleteSelected();
            });
    }
    auto* bar = new BulkActionBar(uiTexts().itemsSelected(int(selection_.ids().size())), actions);
    bar->setObjectName(QStringLiteral("paymentsBulkBar"));
    return bar;
}

void PaymentsListScreen::refreshPayments() {
    invalidateFamily(container_, paymentsProvider);
}

void PaymentsListScreen::createPayment() {
    if (!hooks_.push) return;
    QPointer<PaymentsListScreen> self(this);
    hooks_.push(QStringLiteral("/quick-payment"), [self] {
        if (self) self->refreshPayments();
    });
}

QCoro::Task<> PaymentsListScreen::deleteSelected() {
    QPointer<PaymentsListScreen> self(this);
    const QStringList ids = selection_.ids();
    if (ids.isEmpty() || !hooks_.confirmDelete || !hooks_.may ||
        !hooks_.may(QStringLiteral("payments.refund")))
        co_return;
    const QString title = uiText(&L::deleteSelected, "Delete Selected");
    const bool confirmed =
        co_await hooks_.confirmDelete(this, title, uiTexts().confirmBatchDelete(int(ids.size())));
    if (!self || !confirmed) co_return;
    auto actions = container_.notifier(paymentActionsProvider);
    std::function<QCoro::Task<bool>(QString)> step = [actions](QString id) {
        return deletePaymentStep(actions, id);
    };
    const BulkDeleteOutcome outcome = co_await runBulkDeleteWithProgress(this, title, ids, step);
    if (!self) co_return;
    endSelection();
    refreshPayments();
    container_.invalidate(paymentStatsProvider);
    render();
    billing_panel::reportBulkDelete(this, outcome, uiText(&L::payments, "Payments"),
                                    QStringLiteral("Failed to delete payments"));
}

}  // namespace hm
