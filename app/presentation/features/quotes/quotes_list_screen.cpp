#include "presentation/features/quotes/quotes_list_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/utils/currency_formatter.h"
#include "core/utils/number_text.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/quotes_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/input_formatter_binding.h"
#include "presentation/common/forms/numeric_input_formatter.h"
#include "presentation/common/forms/search_filter_panel.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/bulk_action_bar.h"
#include "presentation/common/table/bulk_delete.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/features/quote_detail/replace_accepted_quote.h"
#include "presentation/features/quotes/quote_list_card.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/features/quotes/quote_status_look.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/screen_view_preferences.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

enum QuotesTableColumn { qtSelect, qtQuote, qtClient, qtJob, qtStatus, qtTotal, qtValid, qtCreated, qtMore };

const QDateTime kQuoteGroupMissingCreated(QDate(2000, 1, 1), QTime(0, 0));

QDateTime quoteCreatedOrEpoch(const Quote& quote) {
    return quote.createdAt ? quote.createdAt->toQDateTime() : kQuoteGroupMissingCreated;
}

}  // namespace

void QuotesListHooks::fillDefaults(state::ProviderContainer& container) {
    if (!push) {
        push = [](const QString& location) {
            if (shellTargetRouter().push) shellTargetRouter().push(location);
        };
    }
    if (!may) {
        may = [&container](const QString& permission) {
            const signin::AuthState auth = container.read(authProvider);
            return auth.user && auth.user->company && auth.user->company->hasPermission(permission);
        };
    }
    if (!confirmDelete) confirmDelete = &ConfirmationDialog::showSoftDelete;
    if (!accept) {
        accept = [&container](QWidget* context, Quote quote) {
            return runGuidedQuoteAccept(context, std::move(quote), container);
        };
    }
}

QuotesListScreen::QuotesListScreen(state::ProviderContainer& container, QuotesListInputs inputs,
                                   QuotesListHooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), inputs_(std::move(inputs)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("QuotesListScreen"));
    hooks_.fillDefaults(container_);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    appBar_ = buildAppBar();
    page->addWidget(appBar_);
    if (QWidget* context = buildContextRow()) page->addWidget(context);
    panel_ = buildSearchPanel();
    page->addWidget(panel_);
    body_ = new QWidget(this);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    page->addWidget(body_, 1);
    new ListShortcutsWrapper(
        this, {.newItem = [this] { hooks_.push(createRoute()); }, .refresh = [this] { reload(); }});
    auto subscription = std::make_shared<state::ProviderSubscription>(container_.listen(
        quotesProvider,
        [this](const state::AsyncValue<QList<Quote>>& value) {
            loading_ = value.isLoading();
            failure_ = value.hasError() ? value.error() : nullptr;
            if (const QList<Quote>* list = value.valueOrNull(); list && !loading_) quotes_ = *list;
            renderBody();
        },
        false));
    subscription_ = subscription;
    renderBody();
    // The first frame shows the loader whatever the shared list holds from an earlier filter.
    QMetaObject::invokeMethod(
        this, [this] { applyFilter(QuotesFilter{}); }, Qt::QueuedConnection);
}

QuotesListScreen::~QuotesListScreen() = default;

QString QuotesListScreen::createRoute() const {
    if (inputs_.projectId.isEmpty()) return QStringLiteral("/quotes/create");
    return QStringLiteral("/quotes/create?projectId=") + inputs_.projectId;
}

bool QuotesListScreen::mayEditQuotes() const {
    return hooks_.may && hooks_.may(QStringLiteral("crm.edit_quotes"));
}

bool QuotesListScreen::tableMode() const {
    return watchListMode(container_, this, ListViewScreen::quotes) == ListViewMode::table;
}

void QuotesListScreen::setTableMode(bool table) {
    container_.notifier(screenViewPreferencesProvider)
        ->setListMode(ListViewScreen::quotes, table ? ListViewMode::table : ListViewMode::cards);
    renderBody();
}

void QuotesListScreen::applyFilter(QuotesFilter filter) {
    filter_ = std::move(filter);
    loading_ = true;
    renderBody();
    QWidget* old = panel_;
    panel_ = buildSearchPanel();
    if (auto* page = qobject_cast<QVBoxLayout*>(layout())) page->replaceWidget(old, panel_);
    old->deleteLater();
    container_.notifier(quotesProvider)->setFilters(filter_, inputs_.projectId);
}

void QuotesListScreen::setSearchText(const QString& text) {
    QuotesFilter::Changes changes;
    if (text.isEmpty()) {
        changes.clearSearch = true;
    } else {
        changes.search = text;
    }
    applyFilter(filter_.copyWith(changes));
}

void QuotesListScreen::setAmountRange(const QString& minimum, const QString& maximum) {
    QuotesFilter::Changes changes;
    const std::optional<double> low = parseRealText(minimum.trimmed());
    const std::optional<double> high = parseRealText(maximum.trimmed());
    changes.minAmount = low;
    changes.clearMinAmount = !low;
    changes.maxAmount = high;
    changes.clearMaxAmount = !high;
    applyFilter(filter_.copyWith(changes));
}

void QuotesListScreen::resetFilter() {
    if (search_) search_->clear();
    if (minimum_) minimum_->clear();
    if (maximum_) maximum_->clear();
    applyFilter(QuotesFilter{});
}

void QuotesListScreen::reload() {
    container_.notifier(quotesProvider)->refresh();
}

void QuotesListScreen::openQuote(const Quote& quote) {
    hooks_.push(QStringLiteral("/quotes/detail/") + quote.id);
}

QWidget* QuotesListScreen::buildAppBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("QuotesListAppBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 12, 12, 8);
    auto* title = new QLabel(uiText(&L::quotes, "Estimates"), bar);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    row->addWidget(title, 1);
    auto* viewToggle = new QToolButton(bar);
    viewToggle->setObjectName(QStringLiteral("quotesViewToggle"));
    viewToggle->setAutoRaise(true);
    viewToggle->setIcon(glyphIcon(0xe8ef, 20, hmColors(this)[u"ink"]));  // view_list
    viewToggle->setToolTip(uiText(&L::tableView, "Table") + QStringLiteral(" / ") +
                           uiText(&L::gridView, "Grid"));
    connect(viewToggle, &QToolButton::clicked, this, [this] { setTableMode(!tableMode()); });
    row->addWidget(viewToggle);
    auto* trash = new QToolButton(bar);
    trash->setAutoRaise(true);
    trash->setIcon(glyphIcon(0xe872, 20, hmColors(this)[u"ink"]));
    trash->setToolTip(uiText(&L::viewTrash, "View Trash"));
    connect(trash, &QToolButton::clicked, this,
            [this] { hooks_.push(QStringLiteral("/settings/trash?tab=quotes")); });
    row->addWidget(trash);
    auto* create =
        new QPushButton(glyphIcon(0xe145, 18, Qt::white), uiText(&L::newQuote, "New Estimate"), bar);
    create->setObjectName(QStringLiteral("newQuoteButton"));
    create->setProperty("hmVariant", QStringLiteral("filled"));
    create->setCursor(Qt::PointingHandCursor);
    connect(create, &QPushButton::clicked, this, [this] { hooks_.push(createRoute()); });
    row->addWidget(create);
    return bar;
}

QWidget* QuotesListScreen::buildContextRow() {
    if (inputs_.clientName.isEmpty() && inputs_.projectTitle.isEmpty()) return nullptr;
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(20, 0, 20, 6);
    const auto chip = [row](char16_t glyph, const QString& text) {
        auto* frame = new QFrame(row);
        frame->setObjectName(QStringLiteral("quotesContextChip"));
        frame->setStyleSheet(
            QStringLiteral("#quotesContextChip { border: 1px solid %1; border-radius: 12px; }")
                .arg(hmColors(row)[u"line"].name()));
        auto* inner = new QHBoxLayout(frame);
        inner->setContentsMargins(8, 3, 10, 3);
        inner->setSpacing(4);
        auto* icon = new QLabel(frame);
        icon->setPixmap(glyphPixmap(glyph, 16, hmColors(row)[u"muted"]));
        auto* label = new QLabel(text, frame);
        label->setTextFormat(Qt::PlainText);
        inner->addWidget(icon);
        inner->addWidget(label);
        return frame;
    };
    if (!inputs_.clientName.isEmpty()) layout->addWidget(chip(0xe7fd, inputs_.clientName));
    if (!inputs_.projectTitle.isEmpty()) layout->addWidget(chip(0xe2c7, inputs_.projectTitle));
    layout->addStretch(1);
    return row;
}

QWidget* QuotesListScreen::buildSearchPanel() {
    const AppLocalizations& texts = uiTexts();
    QList<QWidget*> chips;
    const auto chip = [this](const QString& label, bool selected, std::function<void()> tap) {
        QWidget* widget = SearchFilterPanel::filterChip(label, std::move(tap), selected);
        widget->setObjectName(QStringLiteral("quoteChip_") + label);
        return widget;
    };
    chips << SearchFilterPanel::groupIcon(0xe153);  // flag
    chips << chip(texts.all(), !filter_.status, [this] {
        QuotesFilter::Changes changes;
        changes.clearStatus = true;
        applyFilter(filter_.copyWith(changes));
    });
    for (const auto& entry : EnumTraits<QuoteStatus>::entries) {
        const QString value = QString::fromLatin1(entry.json.data(), qsizetype(entry.json.size()));
        const bool selected = filter_.status == value;
        chips << chip(quoteStatusText(entry.value, texts), selected, [this, value, selected] {
            QuotesFilter::Changes changes;
            if (selected) {
                changes.clearStatus = true;
            } else {
                changes.status = value;
            }
            applyFilter(filter_.copyWith(changes));
        });
    }
    chips << SearchFilterPanel::groupIcon(0xe8cc);
    chips << chip(texts.withOrders(), filter_.hasOrders.value_or(false), [this] {
        QuotesFilter::Changes changes;
        if (filter_.hasOrders.value_or(false)) {
            changes.clearHasOrders = true;
        } else {
            changes.hasOrders = true;
        }
        applyFilter(filter_.copyWith(changes));
    });
    chips << SearchFilterPanel::groupIcon(0xf083);
    chips << chip(texts.expiringOnly(), filter_.expiringOnly.value_or(false), [this] {
        QuotesFilter::Changes changes;
        if (filter_.expiringOnly.value_or(false)) {
            changes.clearExpiringOnly = true;
        } else {
            changes.expiringOnly = true;
        }
        applyFilter(filter_.copyWith(changes));
    });
    chips << SearchFilterPanel::groupIcon(0xe8d5);
    const std::pair<QuotesSortBy, QString> sorts[] = {{QuotesSortBy::createdAt, texts.sortByCreatedAt()},
                                                      {QuotesSortBy::validUntil, texts.sortByValidUntil()},
                                                      {QuotesSortBy::total, texts.sortByAmount()},
                                                      {QuotesSortBy::client, texts.sortByClient()}};
    for (const auto& [key, label] : sorts) {
        const QuotesSortBy sortKey = key;
        chips << chip(label, filter_.sortBy == sortKey, [this, sortKey] {
            QuotesFilter::Changes changes;
            changes.sortBy = sortKey;
            applyFilter(filter_.copyWith(changes));
        });
    }
    const bool byDate =
        filter_.sortBy == QuotesSortBy::createdAt || filter_.sortBy == QuotesSortBy::validUntil;
    const QString direction =
        byDate ? (filter_.sortAscending ? texts.oldestFirst() : texts.newestFirst())
               : (filter_.sortAscending ? QStringLiteral("A → Z") : QStringLiteral("Z → A"));
    chips << chip((filter_.sortAscending ? QStringLiteral("↑ ") : QStringLiteral("↓ ")) + direction,
                  filter_.sortAscending, [this] {
                      QuotesFilter::Changes changes;
                      changes.sortAscending = !filter_.sortAscending;
                      applyFilter(filter_.copyWith(changes));
                  });
    const bool anyChange =
        filter_.hasFilters() || filter_.sortBy != QuotesSortBy::createdAt || filter_.sortAscending;
    if (anyChange) chips << chip(texts.clearAll(), false, [this] { resetFilter(); });

    auto* extra = new QWidget;
    auto* amounts = new QHBoxLayout(extra);
    amounts->setContentsMargins(0, 0, 0, 0);
    const auto amountField = [this, extra](const QString& label, const std::optional<double>& value) {
        auto* field = new QLineEdit(extra);
        field->setPlaceholderText(label);
        field->setMaximumWidth(180);
        if (value) field->setText(QString::number(*value, 'g', 15));
        InputFormatterBinding::attach(field, std::make_shared<NumericInputFormatter>(2, 0.0));
        return field;
    };
    minimum_ = amountField(texts.minimumLabel(), filter_.minAmount);
    minimum_->setObjectName(QStringLiteral("quotesMinimum"));
    maximum_ = amountField(texts.maximumLabel(), filter_.maxAmount);
    maximum_->setObjectName(QStringLiteral("quotesMaximum"));
    connect(minimum_, &QLineEdit::editingFinished, this,
            [this] { setAmountRange(minimum_->text(), maximum_->text()); });
    connect(maximum_, &QLineEdit::editingFinished, this,
            [this] { setAmountRange(minimum_->text(), maximum_->text()); });
    amounts->addWidget(minimum_);
    amounts->addWidget(maximum_);
    amounts->addStretch(1);

    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("quotesSearch"));
    search_->setText(filter_.search.value_or(QString()));
    SearchFilterPanelOptions options;
    options.line = search_;
    options.hint = texts.search();
    options.onChanged = [this](const QString& text) {
        QMetaObject::invokeMethod(
            this, [this, text] { setSearchText(text); }, Qt::QueuedConnection);
    };
    options.filters = chips;
    options.extraFilters = extra;
    options.autofocus = false;
    options.hasActiveFilters = anyChange;
    auto* panel = new SearchFilterPanel(options, this);
    panel->setObjectName(QStringLiteral("quotesSearchPanel"));
    if (search_->hasFocus() || !filter_.search.value_or(QString()).isEmpty()) {
        search_->setFocus();
        search_->setCursorPosition(search_->text().size());
    }
    return panel;
}

void QuotesListScreen::renderBody() {
    table_ = nullptr;
    while (QLayoutItem* item = bodyLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Out of the page at once: a late repaint or a search must not find the old view.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    const AppLocalizations& texts = uiTexts();
    if (loading_) {
        bodyLayout_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    if (failure_) {
        bodyLayout_->addWidget(
            new ErrorState({.message = friendlyErrorMessage(failure_), .onRetry = [this] { reload(); }}));
        return;
    }
    if (container_.notifier(quotesProvider)->capped()) {
        auto* capped = new QLabel(texts.tryAdjustingFiltersShort(), body_);
        capped->setObjectName(QStringLiteral("quotesCapped"));
        capped->setStyleSheet(QStringLiteral("background: %1; padding: 6px 20px;")
                                  .arg(QColor(0xFF, 0x98, 0x00, 40).name(QColor::HexArgb)));
        bodyLayout_->addWidget(capped);
    }
    if (quotes_.isEmpty()) {
        EmptyStateOptions options;
        options.icon = 0xe8b0;
        options.title = texts.noQuotesYet();
        if (filter_.hasFilters()) {
            options.message = texts.tryAdjustingFiltersShort();
            options.actionLabel = texts.clearFilters();
            options.actionIcon = 0xe14c;
            options.onAction = [this] { resetFilter(); };
        } else {
            options.message = texts.createYourFirstQuote();
            options.actionLabel = texts.billingSlotQuote();
            options.onAction = [this] { hooks_.push(createRoute()); };
        }
        bodyLayout_->addWidget(new EmptyState(options), 1);
        return;
    }
    bodyLayout_->addWidget(tableMode() ? buildTableView() : buildCardsView(), 1);
}

void QuotesListScreen::toggleRow(const QString& id, bool checked) {
    if (checked) {
        selected_.insert(id);
        selectionMode_ = true;
    } else {
        selected_.remove(id);
        if (selected_.isEmpty()) selectionMode_ = false;
    }
    renderBody();
}

void QuotesListScreen::selectAllShown(bool select) {
    for (const Quote& quote : std::as_const(quotes_)) {
        if (select) {
            selected_.insert(quote.id);
        } else {
            selected_.remove(quote.id);
        }
    }
    selectionMode_ = select;
    renderBody();
}

QVariant QuotesListScreen::tableCell(int row, int column, int role) const {
    if (row < 0 || row >= quotes_.size()) return {};
    const Quote& quote = quotes_[row];
    const AppLocalizations& texts = uiTexts();
    const QLocale locale(texts.locale().tag());
    if (role == Qt::CheckStateRole && column == qtSelect) {
        return selected_.contains(quote.id) ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::ForegroundRole) {
        if (column == qtStatus) return QColor::fromRgba(quoteStatusInk(quote.status));
        if (column == qtTotal)
            return container_.read(financialVisibilityProvider) ? hmColors(this)[u"primary"]
                                                                : hmColors(this)[u"muted"];
        if (column == qtValid && quote.isExpired) return QColor::fromRgba(0xFFBF2E28);
        if (column == qtValid && quote.isExpiringSoon) return QColor::fromRgba(0xFF8C5A00);
        return {};
    }
    if (role == Qt::ToolTipRole && column == qtMore) return texts.actions();
    if (role != Qt::DisplayRole) return {};
    switch (column) {
        case qtQuote: {
            QString text = quote.number.value_or(QStringLiteral("—"));
            if (quote.name && !quote.name->isEmpty()) text += QStringLiteral("\n") + *quote.name;
            return text;
        }
        case qtClient:
            return quote.clientName().value_or(QStringLiteral("—"));
        case qtJob: {
            if (!quote.project) return QStringLiteral("—");
            QString text = quote.project->code.value_or(QString());
            const QString title = quote.project->title.value_or(QString());
            if (!title.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral("  ")) + title;
            return text.isEmpty() ? QStringLiteral("—") : text;
        }
        case qtStatus:
            return quoteStatusText(quote.status, texts);
        case qtTotal:
            return container_.read(financialVisibilityProvider) ? quoteMoneyText(quote.currency, quote.total)
                                                                : QStringLiteral("***");
        case qtValid:
            return quote.validUntil ? locale.toString(quote.validUntil->toQDateTime().toLocalTime().date(),
                                                      QLocale::ShortFormat)
                                    : QStringLiteral("—");
        case qtCreated:
            return quote.createdAt ? locale.toString(quote.createdAt->toQDateTime().toLocalTime().date(),
                                                     QLocale::ShortFormat)
                                   : QStringLiteral("—");
        case qtMore:
            return QStringLiteral("⋯");
        default:
            return {};
    }
}

QWidget* QuotesListScreen::buildTableView() {
    const AppLocalizations& texts = uiTexts();
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (selectionMode_) {
        auto* band = new QFrame(view);
        band->setObjectName(QStringLiteral("quotesSelectionBand"));
        band->setFixedHeight(48);
        QColor tint = hmColors(this)[u"primary"];
        tint.setAlpha(40);
        band->setStyleSheet(
            QStringLiteral("#quotesSelectionBand { background: %1; }").arg(tint.name(QColor::HexArgb)));
        auto* row = new QHBoxLayout(band);
        row->setContentsMargins(20, 0, 12, 0);
        row->addWidget(new QLabel(texts.itemsSelected(int(selected_.size())), band), 1);
        const bool all = selected_.size() == quotes_.size();
        auto* toggle = new QPushButton(all ? texts.deselectAll() : texts.selectAll(), band);
        toggle->setObjectName(QStringLiteral("quotesSelectAll"));
        toggle->setProperty("hmVariant", QStringLiteral("text"));
        connect(toggle, &QPushButton::clicked, this, [this, all] {
            if (all) {
                selected_.clear();
            } else {
                selected_.clear();
                for (const Quote& quote : std::as_const(quotes_)) selected_.insert(quote.id);
            }
            renderBody();
        });
        row->addWidget(toggle);
        auto* close = new QToolButton(band);
        close->setAutoRaise(true);
        close->setIcon(glyphIcon(0xe5cd, 18, hmColors(this)[u"ink"]));
        connect(close, &QToolButton::clicked, this, [this] {
            selectionMode_ = false;
            selected_.clear();
            renderBody();
        });
        row->addWidget(close);
        column->addWidget(band);
    }
    table_ = new VirtualTable(view);
    table_->setObjectName(QStringLiteral("quotesTable"));
    table_->setColumns({{QString(), 48},
                        {texts.quote(), std::nullopt, 2},
                        {texts.client(), std::nullopt, 3},
                        {texts.requisitionProject(), std::nullopt, 3},
                        {texts.status(), 100},
                        {QStringLiteral("Total"), 142},
                        {texts.validUntil(), 156},
                        {texts.createdAt(), 156},
                        {QString(), 48}});
    table_->setRows(int(quotes_.size()),
                    [this](int row, int col, int role) { return tableCell(row, col, role); });
    table_->isSelected = [this](int row) {
        return row >= 0 && row < quotes_.size() && selected_.contains(quotes_[row].id);
    };
    table_->onCheckToggled = [this](int row) {
        if (row < 0 || row >= quotes_.size()) return;
        const QString id = quotes_[row].id;
        QMetaObject::invokeMethod(
            this, [this, id] { toggleRow(id, !selected_.contains(id)); }, Qt::QueuedConnection);
    };
    table_->onRowTap = [this](int row) {
        if (row >= 0 && row < quotes_.size()) openQuote(quotes_[row]);
    };
    table_->onSecondaryTap = [this](int row, const QPoint& position) {
        if (row >= 0 && row < quotes_.size()) showQuoteMenu(quotes_[row], position);
    };
    column->addWidget(table_, 1);
    if (selectionMode_) {
        auto* menu = new BulkActionMenu(texts.bulkActions(),
                                        {{QStringLiteral("delete"), texts.deleteSelected(), 0xe872, true}},
                                        [this](const QString& key) {
                                            if (key == u"delete") bulkDelete();
                                        });
        column->addWidget(new BulkActionBar(texts.itemsSelected(int(selected_.size())), {menu}, view));
    }
    return view;
}

QWidget* QuotesListScreen::buildCardsView() {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 24);
    column->setSpacing(8);
    QStringList order;
    QHash<QString, QList<Quote>> groups;
    for (const Quote& quote : std::as_const(quotes_)) {
        if (!groups.contains(quote.projectId)) order << quote.projectId;
        groups[quote.projectId].append(quote);
    }
    for (const QString& key : std::as_const(order)) {
        QList<Quote> group = groups.value(key);
        std::stable_sort(group.begin(), group.end(), [](const Quote& a, const Quote& b) {
            const bool acceptedA = a.status == QuoteStatus::accepted;
            const bool acceptedB = b.status == QuoteStatus::accepted;
            if (acceptedA != acceptedB) return acceptedA;
            return quoteCreatedOrEpoch(a) > quoteCreatedOrEpoch(b);
        });
        column->addWidget(buildGroup(group));
    }
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

void QuotesListScreen::chooseGroupStatus(const QString& projectId, std::optional<QString> status) {
    if (status) {
        groupStatus_.insert(projectId, *status);
    } else {
        groupStatus_.remove(projectId);
    }
    renderBody();
}

QWidget* QuotesListScreen::buildGroup(const QList<Quote>& group) {
    const AppLocalizations& texts = uiTexts();
    const Quote& first = group.first();
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("quoteGroup_") + first.projectId);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(6);
    auto* header = new QHBoxLayout;
    auto* folder = new QLabel(block);
    folder->setPixmap(glyphPixmap(0xe2c7, 18, hmColors(this)[u"primary"]));
    header->addWidget(folder);
    const QString client = first.clientName().value_or(QString());
    const QString title = first.project ? first.project->title.value_or(QString()) : QString();
    QString heading;
    if (!client.isEmpty()) {
        heading = QStringLiteral("<b>%1</b>").arg(client.toHtmlEscaped());
        if (!title.isEmpty()) {
            heading += QStringLiteral("  ·  <span style=\"color:%1\">%2</span>")
                           .arg(hmColors(this)[u"muted"].name(), title.toHtmlEscaped());
        }
    } else if (!title.isEmpty()) {
        heading = QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped());
    }
    auto* headingLabel = new QLabel(heading, block);
    headingLabel->setTextFormat(Qt::RichText);
    header->addWidget(headingLabel, 1);
    auto* count = new QLabel(QString::number(group.size()), block);
    count->setObjectName(QStringLiteral("quoteGroupCount"));
    count->setStyleSheet(QStringLiteral("background: %1; border-radius: 9px; padding: 1px 8px;")
                             .arg(hmColors(this)[u"ground"].name()));
    header->addWidget(count);
    column->addLayout(header);

    const std::optional<QString> chosen = groupStatus_.contains(first.projectId)
                                              ? std::optional<QString>(groupStatus_.value(first.projectId))
                                              : std::nullopt;
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(4);
    const QString projectId = first.projectId;
    const auto tab = [&](const QString& label, int number, bool selected, QColor color,
                         std::optional<QString> value) {
        auto* button = new QPushButton(QStringLiteral("%1  %2").arg(label).arg(number), block);
        button->setObjectName(QStringLiteral("quoteTab_") + value.value_or(QStringLiteral("all")));
        button->setCursor(Qt::PointingHandCursor);
        button->setFlat(true);
        button->setStyleSheet(
            selected ? QStringLiteral("QPushButton { color: %1; font-weight: 600; border: none;"
                                      " border-bottom: 2px solid %1; padding: 4px 8px; }")
                           .arg(color.name())
                     : QStringLiteral("QPushButton { color: %1; border: none; padding: 4px 8px; }")
                           .arg(hmColors(this)[u"muted"].name()));
        connect(button, &QPushButton::clicked, this, [this, projectId, value] {
            QMetaObject::invokeMethod(
                this, [this, projectId, value] { chooseGroupStatus(projectId, value); },
                Qt::QueuedConnection);
        });
        tabs->addWidget(button);
    };
    tab(texts.all(), int(group.size()), !chosen, hmColors(this)[u"primary"], std::nullopt);
    for (const auto& entry : EnumTraits<QuoteStatus>::entries) {
        const int number = int(std::count_if(
            group.begin(), group.end(), [&](const Quote& quote) { return quote.status == entry.value; }));
        if (number == 0) continue;
        const QString value = QString::fromLatin1(entry.json.data(), qsizetype(entry.json.size()));
        tab(quoteStatusText(entry.value, texts), number, chosen == value,
            QColor::fromRgba(quoteStatusTabColor(entry.value)), value);
    }
    tabs->addStretch(1);
    column->addLayout(tabs);

    QList<Quote> shown;
    for (const Quote& quote : group) {
        if (!chosen || enumJsonText(quote.status) == *chosen) shown.append(quote);
    }
    const int available = std::max(320, width() - 32);
    int columns = available >= 1200 ? 4 : available >= 900 ? 3 : available >= 600 ? 2 : 1;
    columns = std::min(columns, std::clamp(int(shown.size()), 1, 4));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    const bool moneyShown = container_.read(financialVisibilityProvider);
    for (int index = 0; index < shown.size(); ++index) {
        const Quote quote = shown[index];
        QuoteListCard::Actions actions;
        actions.open = [this, quote] { openQuote(quote); };
        actions.menu = [this, quote](const QPoint& position) { showQuoteMenu(quote, position); };
        grid->addWidget(new QuoteListCard(quote, moneyShown, actions, block), index / columns,
                        index % columns);
    }
    for (int col = 0; col < columns; ++col) grid->setColumnStretch(col, 1);
    column->addLayout(grid);
    auto* divider = new QFrame(block);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(hmColors(this)[u"line"].name()));
    column->addWidget(divider);
    return block;
}

void QuotesListScreen::showQuoteMenu(const Quote& quote, const QPoint& globalPosition) {
    QMenu menu(this);
    for (const QuoteMenuEntry& entry : quoteMenuEntries(mayEditQuotes(), quote, uiTexts())) {
        if (entry.key.isEmpty()) {
            menu.addSeparator();
        } else if (entry.destructive) {
            menu.addAction(AppPopupMenuItem::destructive(entry.icon, entry.label, entry.key, &menu));
        } else {
            menu.addAction(new AppPopupMenuItem(entry.icon, entry.label, entry.key, &menu));
        }
    }
    QAction* chosen = menu.exec(globalPosition);
    if (!chosen) return;
    runMenuEntry(chosen->data().toString(), quote);
}

QCoro::Task<> QuotesListScreen::runMenuEntry(QString key, Quote quote) {
    QPointer<QuotesListScreen> self(this);
    if (key == u"open" || key == u"email" || key == u"share" || key == u"pdf") {
        openQuote(quote);
        co_return;
    }
    // The backend decides again; the menu only offers what the right allows.
    if (!mayEditQuotes()) co_return;
    if (key == u"accept") {
        co_await hooks_.accept(this, quote);
        if (self) reload();
        co_return;
    }
    if (key != u"delete") co_return;
    const AppLocalizations& texts = uiTexts();
    const std::optional<bool> confirmed =
        co_await hooks_.confirmDelete(this, texts.deleteQuote(), texts.confirmDeleteQuote());
    if (!self || !confirmed.value_or(false)) co_return;
    co_await deleteQuote(quote);
}

QCoro::Task<> QuotesListScreen::deleteQuote(Quote quote) {
    QPointer<QuotesListScreen> self(this);
    const ApiActionResult result = co_await container_.notifier(quotesProvider)->deleteQuote(quote.id);
    if (!self) co_return;
    if (result.success()) {
        SnackBarHelper::showSuccess(this, uiTexts().quoteDeleted());
        co_return;
    }
    SnackBarHelper::showActionFailure(this, result.error(), uiTexts().errorOccurred());
    reload();
}

QCoro::Task<> QuotesListScreen::bulkDelete() {
    QPointer<QuotesListScreen> self(this);
    const AppLocalizations& texts = uiTexts();
    if (!mayEditQuotes()) co_return;
    const std::optional<bool> confirmed = co_await hooks_.confirmDelete(
        this, texts.deleteSelected(), texts.confirmBatchDelete(int(selected_.size())));
    if (!self || !confirmed.value_or(false)) co_return;
    const QStringList ids(selected_.begin(), selected_.end());
    state::ProviderContainer* container = &container_;
    std::function<QCoro::Task<bool>(QString)> deleteOne = [container](QString id) -> QCoro::Task<bool> {
        const ApiActionResult result = co_await container->notifier(quotesProvider)->deleteQuote(id);
        if (!result.success()) {
            if (result.error()) std::rethrow_exception(result.error());
            throw std::runtime_error("Failed to delete quote");
        }
        co_return true;
    };
    const BulkDeleteOutcome outcome =
        co_await runBulkDeleteWithProgress(this, texts.deleteSelected(), ids, std::move(deleteOne));
    if (!self) co_return;
    selectionMode_ = false;
    selected_.clear();
    reload();
    if (outcome.fail == 0) {
        SnackBarHelper::showSuccess(this, uiTexts().quoteDeleted());
    } else if (outcome.ok > 0) {
        SnackBarHelper::showWarning(this, QStringLiteral("%1 ✓  •  %2 ✕").arg(outcome.ok).arg(outcome.fail));
    } else if (outcome.lastError) {
        SnackBarHelper::showError(this, friendlyErrorMessage(outcome.lastError));
    } else {
        SnackBarHelper::showError(this, QStringLiteral("Failed to delete quotes"));
    }
}

}  // namespace hm
