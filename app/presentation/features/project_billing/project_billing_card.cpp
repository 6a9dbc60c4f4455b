#include "presentation/features/project_billing/project_billing_card.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/errors/app_exception_kinds.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/models/integration/qb_reconciliation.h"
#include "data/state/billing/billing_state.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/quote_lookups.h"
#include "data/state/crm/quotes_state.h"
#include "data/state/integrations/project_reconciliation_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/quickbooks/qb_check_summary.h"
#include "presentation/common/quickbooks/qb_customer_docs_dialog.h"
#include "presentation/common/quickbooks/qb_only_section.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/project_billing/billing_document_rows.h"
#include "presentation/features/project_billing/billing_glyphs.h"
#include "presentation/features/project_billing/billing_totals.h"
#include "presentation/features/project_billing/billing_tree_parts.h"
#include "presentation/features/project_billing/project_payment_detail_sheet.h"
#include "presentation/features/project_billing/request_project_payment_sheet.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr int kBillingShownRoots = 3;
constexpr int kBillingShownPayments = 5;
const QString kBillingRootsKey = QStringLiteral("@roots");

// A list as the card uses it: refused lists count as empty and are never reported.
template <class T>
struct BillingList {
    bool denied = false;
    std::exception_ptr failed;
    bool loading = false;
    QList<T> items;
};

bool billingIsPermissionFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const PermissionDeniedException&) {
        return true;
    } catch (const ForbiddenException&) {
        return true;
    } catch (...) {
    }
    return false;
}

template <class T>
BillingList<T> billingResolve(const state::AsyncValue<QList<T>>& value) {
    BillingList<T> list;
    list.loading = value.isLoading();
    if (const QList<T>* items = value.valueOrNull()) list.items = *items;
    if (value.hasError() && !value.isLoading()) {
        if (billingIsPermissionFailure(value.error())) {
            list.denied = true;
            list.items.clear();
        } else {
            list.failed = value.error();
        }
    }
    return list;
}

QString billingEncoded(const QString& id) {
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

bool billingHoldsPayment(const BillingNode& node) {
    if (node.kind == BillingNodeKind::payment) return true;
    for (const BillingNode& child : node.children) {
        if (billingHoldsPayment(child)) return true;
    }
    return false;
}

bool billingHasToggle(const BillingNode& node) {
    return !node.isSlot && !node.children.empty();
}

}  // namespace

ProjectBillingCard::ProjectBillingCard(state::ProviderContainer& container, QString projectId,
                                       QWidget* parent)
    : QWidget(parent), container_(container), projectId_(std::move(projectId)) {
    setObjectName(QStringLiteral("projectBillingCard"));
    sheets_.record = [&container](QWidget* context, RecordProjectPaymentInput input) {
        return RecordProjectPaymentSheet::show(container, context, std::move(input));
    };
    sheets_.request = [&container](QWidget* context, QString projectId, QString clientId,
                                   QString clientName) {
        return RequestProjectPaymentSheet::show(container, context, std::move(projectId), std::move(clientId),
                                                std::move(clientName));
    };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("projectBillingCardFrame"));
    card->setProperty("hmCard", true);
    body_ = new QVBoxLayout(card);
    body_->setContentsMargins(16, 16, 16, 16);
    body_->setSpacing(0);
    outer->addWidget(card);
    watcher_ = new state::Watcher(this);
    // Many holders answer in one turn: draw once for all of them.
    const auto queue = [this](const auto&) {
        if (renderQueued_) return;
        renderQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            renderQueued_ = false;
            render();
        });
    };
    watcher_->watch(container_, projectDetailProvider(projectId_), queue);
    watcher_->watch(container_, quotesListProvider(QuotesListKey{QString(), projectId_}), queue);
    watcher_->watch(container_, projectOrdersProvider(projectId_), queue);
    watcher_->watch(container_, projectInvoicesProvider(projectId_), queue);
    watcher_->watch(container_, projectPaymentsProvider(projectId_), queue);
    watcher_->watch(container_, projectQuickBooksReconciliationProvider(projectId_), queue);
    watcher_->watch(container_, financialVisibilityProvider, queue);
    watcher_->watch(container_, userSettingsProvider, queue);
    render();
}

ProjectBillingCard::~ProjectBillingCard() = default;

void ProjectBillingCard::reload() {
    container_.invalidate(projectDetailsBundleProvider(projectId_));
    invalidateFamily(container_, quotesListProvider);
    container_.invalidate(projectOrdersProvider(projectId_));
    container_.invalidate(projectInvoicesProvider(projectId_));
    container_.invalidate(projectPaymentsProvider(projectId_));
    container_.invalidate(projectQuickBooksReconciliationProvider(projectId_));
}

std::optional<QString> ProjectBillingCard::acceptedQuoteId() const {
    for (const Quote& quote : documents_.quotes) {
        if (quote.status == QuoteStatus::accepted) return quote.id;
    }
    return std::nullopt;
}

void ProjectBillingCard::render() {
    clearLayoutLater(body_);
    formats_ = std::make_unique<SectionFormats>(SectionFormats::read(container_));
    if (const Project* project = container_.read(projectDetailProvider(projectId_)).valueOrNull()) {
        clientId_ = project->clientId;
        clientName_ = project->client ? project->client->name : QString();
        projectTitle_ = project->title.value_or(QString());
    }
    const auto quotes =
        billingResolve(container_.read(quotesListProvider(QuotesListKey{QString(), projectId_})));
    const auto orders = billingResolve(container_.read(projectOrdersProvider(projectId_)));
    const auto invoices = billingResolve(container_.read(projectInvoicesProvider(projectId_)));
    const auto payments = billingResolve(container_.read(projectPaymentsProvider(projectId_)));
    const auto reconciliation = container_.read(projectQuickBooksReconciliationProvider(projectId_));
    reconciliation_.reset();
    if (const QbReconciliation* value = reconciliation.valueOrNull())
        reconciliation_ = std::make_unique<QbReconciliation>(*value);
    const bool allDenied = quotes.denied && orders.denied && invoices.denied && payments.denied;
    // Never shown on its own as a window: only a card placed on a page comes back into view.
    if (allDenied || parentWidget()) setVisible(!allDenied);
    if (allDenied) return;
    documents_ = {quotes.items, orders.items, invoices.items, payments.items};
    const bool loading = quotes.loading || orders.loading || invoices.loading || payments.loading;
    const bool connected = reconciliation_ && reconciliation_->connected;
    body_->addWidget(
        buildHeader(loading, quotes.denied, orders.denied, invoices.denied, payments.denied, connected));
    body_->addSpacing(8);
    if (!payments.denied &&
        !(payments.items.isEmpty() && invoices.items.isEmpty() && orders.items.isEmpty())) {
        body_->addWidget(
            billingTotalsStrip(BillingTotals::of(payments.items, invoices.items, orders.items), *formats_));
    }
    std::optional<QbReconciliation> current;
    if (reconciliation_) current = *reconciliation_;
    QPointer<ProjectBillingCard> self(this);
    body_->addWidget(new QbCheckSummary(
        current,
        [this, self] {
            if (!self) return;
            container_.notifier(projectQuickBooksReconciliationProvider(projectId_))->refresh();
        },
        reconciliation.isLoading()));
    body_->addSpacing(12);
    std::exception_ptr failure = quotes.failed     ? quotes.failed
                                 : orders.failed   ? orders.failed
                                 : invoices.failed ? invoices.failed
                                                   : payments.failed;
    if (failure) {
        auto* error = new QLabel(friendlyErrorMessage(failure));
        error->setObjectName(QStringLiteral("billingError"));
        error->setWordWrap(true);
        styleLabel(error, TextRole::bodyMedium, AppTheme::current().scheme.error);
        body_->addWidget(error);
    } else if (loading && quotes.items.isEmpty() && orders.items.isEmpty() && invoices.items.isEmpty() &&
               payments.items.isEmpty()) {
        body_->addWidget(new AppLoader(28), 0, Qt::AlignCenter);
    } else {
        const BillingChain chain = BillingChain::build(documents_);
        const int total = int(chain.roots.size());
        const int shown = showAll_.contains(kBillingRootsKey) ? total : std::min(total, kBillingShownRoots);
        bool rootsHaveToggle = false;
        for (int i = 0; i < shown; ++i) rootsHaveToggle = rootsHaveToggle || billingHasToggle(chain.roots[i]);
        for (int i = 0; i < shown; ++i) {
            if (i > 0) {
                body_->addSpacing(12);
                auto* divider = new QFrame;
                divider->setFixedHeight(1);
                divider->setStyleSheet(
                    QStringLiteral("background:%1;").arg(AppTheme::current().scheme.outlineVariant.name()));
                body_->addWidget(divider);
                body_->addSpacing(12);
            }
            const BillingNode& root = chain.roots[i];
            addNode(body_, root, 0, rootsHaveToggle, i == 0 ? false : !billingHoldsPayment(root));
        }
        if (shown < total) {
            body_->addWidget(billingMoreLink(uiTexts().andMoreItems(total - shown),
                                             [this] {
                                                 showAll_.insert(kBillingRootsKey);
                                                 render();
                                             }),
                             0, Qt::AlignLeft);
        }
    }
    if (reconciliation_ && !reconciliation_->quickbooksOnly.empty()) {
        body_->addSpacing(12);
        auto* divider = new QFrame;
        divider->setFixedHeight(1);
        divider->setStyleSheet(
            QStringLiteral("background:%1;").arg(AppTheme::current().scheme.outlineVariant.name()));
        body_->addWidget(divider);
        const SectionFormats formats = *formats_;
        body_->addWidget(new QbOnlySection(
            container_, projectId_, reconciliation_->quickbooksOnly, formats.showMoney,
            [formats](double amount) { return formats.money.format(amount); },
            [this, self] {
                if (self) reload();
            }));
    }
    // A card taller than its content keeps the content at its top.
    body_->addStretch(1);
}

QWidget* ProjectBillingCard::buildHeader(bool loading, bool quotesDenied, bool ordersDenied,
                                         bool invoicesDenied, bool paymentsDenied, bool connected) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("billingHeader"));
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(billing_glyph::wallet, 20, scheme.primary));
    line->addWidget(icon);
    auto* title = new QLabel(uiText(&L::billing, "Billing"));
    styleLabel(title, TextRole::titleMedium, {}, 600);
    line->addWidget(title);
    if (loading) {
        auto* mark = new AppLoader(14);
        mark->setObjectName(QStringLiteral("billingLoading"));
        line->addWidget(mark);
    }
    line->addStretch(1);
    const auto tool = [&](char16_t glyph, const QString& tip, const char* name) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        button->setToolTip(tip);
        button->setIcon(glyphIcon(glyph, 20, scheme.onSurfaceVariant));
        line->addWidget(button);
        return button;
    };
    QPointer<ProjectBillingCard> self(this);
    if (connected) {
        QToolButton* docs = tool(billing_glyph::manageSearch,
                                 uiText(&L::qbCustomerDocsTitle, "Customer's QuickBooks"), "billingQbDocs");
        connect(docs, &QToolButton::clicked, this, [this, self] {
            const SectionFormats formats = *formats_;
            QbCustomerDocsDialog::show(
                container_, this,
                [this, self] {
                    if (self) reload();
                },
                projectId_, formats.showMoney,
                [formats](double amount) { return formats.money.format(amount); });
        });
    }
    QToolButton* sync =
        tool(billing_glyph::sync, uiText(&L::qbSyncToQuickBooks, "Sync to QuickBooks"), "billingSync");
    connect(sync, &QToolButton::clicked, this, [this] { syncAll(); });
    if (!paymentsDenied || !quotesDenied) {
        QToolButton* add = tool(Glyph::add, uiText(&L::recordPayment, "Record Payment"), "billingAdd");
        add->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(add);
        if (!quotesDenied) {
            connect(menu->addAction(uiText(&L::newQuote, "New Estimate")), &QAction::triggered, this, [this] {
                navigateFromShell(QStringLiteral("/quotes/create?projectId=") + billingEncoded(projectId_),
                                  true);
            });
        }
        if (!paymentsDenied) {
            QAction* record = menu->addAction(uiText(&L::recordPayment, "Record Payment"));
            record->setToolTip(
                uiText(&L::recordPaymentForProjectHelper,
                       "Record a payment directly against this job — no invoice or estimate required."));
            connect(record, &QAction::triggered, this,
                    [this] { openPaymentSheet(QStringLiteral("record"), acceptedQuoteId()); });
            QAction* request = menu->addAction(uiText(&L::collectPayment, "Collect Payment"));
            request->setToolTip(uiText(&L::collectPaymentHelper, "Charge card or generate payment link"));
            connect(request, &QAction::triggered, this,
                    [this] { openPaymentSheet(QStringLiteral("request"), acceptedQuoteId()); });
        }
        menu->setToolTipsVisible(true);
        add->setMenu(menu);
    }
    if (!quotesDenied || !ordersDenied || !invoicesDenied) {
        QToolButton* seeAll = tool(billing_glyph::list, uiText(&L::seeAll, "See All"), "billingSeeAll");
        seeAll->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(seeAll);
        const auto entry = [&](bool denied, const QString& text, const QString& kind) {
            if (denied) return;
            connect(menu->addAction(text), &QAction::triggered, this, [this, kind] { openList(kind); });
        };
        entry(quotesDenied, uiText(&L::quotes, "Estimates"), QStringLiteral("quotes"));
        entry(ordersDenied, uiText(&L::orders, "Orders"), QStringLiteral("orders"));
        entry(invoicesDenied, uiText(&L::invoices, "Invoices"), QStringLiteral("invoices"));
        seeAll->setMenu(menu);
    }
    return header;
}

bool ProjectBillingCard::isCollapsed(const QString& key, bool collapsedByDefault) const {
    return collapsed_.value(key, collapsedByDefault);
}

void ProjectBillingCard::toggle(const QString& key, bool collapsedByDefault) {
    collapsed_.insert(key, !isCollapsed(key, collapsedByDefault));
    render();
}

void ProjectBillingCard::addNode(QVBoxLayout* into, const BillingNode& node, int depth,
                                 bool siblingsHaveToggle, bool collapsedByDefault) {
    const bool collapsed = !node.isSlot && isCollapsed(node.key, collapsedByDefault);
    std::vector<const BillingNode*> documents;
    std::vector<const BillingNode*> slotChildren;
    for (const BillingNode& child : node.children)
        (child.isSlot ? slotChildren : documents).push_back(&child);
    int hidden = 0;
    if (node.capChildren && !showAll_.contains(node.key) && int(documents.size()) > kBillingShownPayments) {
        hidden = int(documents.size()) - kBillingShownPayments;
        documents.resize(kBillingShownPayments);
    }
    bool childrenHaveToggle = false;
    for (const BillingNode* child : documents)
        childrenHaveToggle = childrenHaveToggle || billingHasToggle(*child);
    for (const BillingNode* child : slotChildren)
        childrenHaveToggle = childrenHaveToggle || billingHasToggle(*child);
    BillingRowFrame frame;
    frame.projectId = projectId_;
    frame.depth = depth;
    frame.canFold = !node.isSlot && !node.children.empty();
    frame.collapsed = collapsed;
    const QString key = node.key;
    frame.toggle = [this, key, collapsedByDefault] { toggle(key, collapsedByDefault); };
    frame.siblingsHaveToggle = siblingsHaveToggle;
    if (!node.isSlot && reconciliation_) {
        for (const QbReconciliationRow& row : reconciliation_->rows) {
            if (row.localId == node.id) {
                frame.reconciliationRow = row;
                break;
            }
        }
    }
    into->addWidget(billingRow(container_, frame, nodeContent(node), *formats_));
    if (collapsed) return;
    for (const BillingNode* child : documents) addNode(into, *child, depth + 1, childrenHaveToggle, false);
    if (hidden > 0) {
        QWidget* more = billingMoreLink(uiTexts().andMoreItems(hidden), [this, key] {
            showAll_.insert(key);
            render();
        });
        auto* indented = new QWidget;
        auto* line = new QHBoxLayout(indented);
        line->setContentsMargins((depth + 1) * 16 + (childrenHaveToggle ? 24 : 0), 0, 0, 0);
        line->addWidget(more, 0, Qt::AlignLeft);
        into->addWidget(indented);
    }
    for (const BillingNode* child : slotChildren) addNode(into, *child, depth + 1, childrenHaveToggle, false);
}

QWidget* ProjectBillingCard::nodeContent(const BillingNode& node) {
    const SectionFormats& formats = *formats_;
    QPointer<ProjectBillingCard> self(this);
    switch (node.kind) {
        case BillingNodeKind::quote: {
            const Quote quote = documents_.quotes[node.index];
            BillingQuoteActions actions;
            const QString id = billingEncoded(quote.id);
            actions.open = [id] { navigateFromShell(QStringLiteral("/quotes/detail/") + id, true); };
            actions.edit = [id] { navigateFromShell(QStringLiteral("/quotes/edit/") + id, true); };
            actions.remove = [this, self, quote] {
                if (self) confirmDeleteQuote(quote);
            };
            return billingQuoteRow(quote, formats, std::move(actions));
        }
        case BillingNodeKind::order:
            return billingOrderRow(documents_.orders[node.index], formats);
        case BillingNodeKind::invoice: {
            const QString id = billingEncoded(documents_.invoices[node.index].id);
            return billingInvoiceRow(documents_.invoices[node.index], formats, [id] {
                navigateFromShell(QStringLiteral("/invoices/detail/") + id, true);
            });
        }
        case BillingNodeKind::payment: {
            const Payment payment = documents_.payments[node.index];
            return billingPaymentRow(payment, formats, [this, self, payment] {
                if (self) ProjectPaymentDetailSheet::show(container_, this, payment);
            });
        }
        case BillingNodeKind::warning:
            return billingSupersededWarning(documents_.invoices[node.index],
                                            documents_.orders[node.supersededOrderIndex],
                                            documents_.orders[node.currentOrderIndex], formats);
        case BillingNodeKind::quoteSlot:
            return billingSlotRow(
                Glyph::receipt, uiText(&L::billingSlotQuote, "Create estimate"),
                uiText(&L::billingSlotQuoteHint, "This job has no estimate yet"), [this] {
                    navigateFromShell(
                        QStringLiteral("/quotes/create?projectId=") + billingEncoded(projectId_), true);
                });
        case BillingNodeKind::orderSlot:
            return billingSlotRow(Glyph::shoppingCart, uiText(&L::billingSlotOrder, "Create order"),
                                  uiText(&L::billingSlotOrderPending, "Once the estimate is accepted"), {});
        case BillingNodeKind::invoiceSlot: {
            std::function<void()> action;
            if (node.active) {
                QUrlQuery query;
                if (!node.orderId.isEmpty()) query.addQueryItem(QStringLiteral("orderId"), node.orderId);
                query.addQueryItem(QStringLiteral("projectId"), projectId_);
                if (!node.orderId.isEmpty()) query.addQueryItem(QStringLiteral("clientId"), clientId_);
                const QString route =
                    QStringLiteral("/invoices/create?") + query.toString(QUrl::FullyEncoded);
                action = [route] { navigateFromShell(route, true); };
            }
            return billingSlotRow(
                Glyph::receipt, uiText(&L::billingSlotInvoice, "Create invoice"),
                node.active ? uiText(&L::billingSlotInvoiceHint, "Not invoiced yet")
                            : uiText(&L::billingSlotInvoicePending, "Once the estimate is accepted"),
                std::move(action));
        }
        case BillingNodeKind::paymentSlot: {
            std::function<void()> action;
            QString hint = uiText(&L::billingSlotPaymentPending, "After the invoice");
            if (node.active && node.outstanding) {
                hint = uiTexts().billingSlotPaymentHint(formats.amount(*node.outstanding));
                const QString invoiceId = node.invoiceId;
                const double amount = *node.outstanding;
                action = [this, self, invoiceId, amount] {
                    if (self) openPaymentSheet(QStringLiteral("record"), std::nullopt, amount, invoiceId);
                };
            }
            return billingSlotRow(Glyph::payments, uiText(&L::billingSlotPayment, "Record payment"), hint,
                                  std::move(action));
        }
    }
    return new QWidget;
}

void ProjectBillingCard::openList(const QString& kind) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("projectId"), projectId_);
    query.addQueryItem(QStringLiteral("clientId"), clientId_);
    if (!clientName_.isEmpty()) query.addQueryItem(QStringLiteral("clientName"), clientName_);
    query.addQueryItem(QStringLiteral("projectTitle"), projectTitle_);
    const QString base = kind == u"quotes"   ? QStringLiteral("/quotes")
                         : kind == u"orders" ? QStringLiteral("/orders")
                                             : QStringLiteral("/invoices");
    navigateFromShell(base + u'?' + query.toString(QUrl::FullyEncoded), true);
}

QCoro::Task<> ProjectBillingCard::openPaymentSheet(const QString& kind, std::optional<QString> quoteId,
                                                   std::optional<double> amount,
                                                   std::optional<QString> invoiceId) {
    if (kind == u"record") {
        RecordProjectPaymentInput input;
        input.projectId = projectId_;
        input.clientName = clientName_;
        input.invoiceId = invoiceId;
        input.amount = amount;
        // A payment for an invoice belongs to that invoice, never to the estimate as well.
        if (!invoiceId) input.quoteId = quoteId;
        co_await sheets_.record(this, std::move(input));
    } else {
        co_await sheets_.request(this, projectId_, clientId_, clientName_);
    }
}

QCoro::Task<> ProjectBillingCard::syncAll() {
    QPointer<ProjectBillingCard> self(this);
    SnackBarHelper::show(this, uiText(&L::qbSyncPending, "Sync pending"));
    try {
        auto call = syncProjectBillingToQuickBooks(container_, projectId_);
        co_await std::move(call);
        if (self) SnackBarHelper::showSuccess(this, uiText(&L::qbSyncSuccess, "Synced to QuickBooks"));
    } catch (...) {
        if (self) SnackBarHelper::showError(this, uiText(&L::qbSyncFailed, "Sync failed"));
    }
}

QCoro::Task<> ProjectBillingCard::confirmDeleteQuote(Quote quote) {
    QPointer<ProjectBillingCard> self(this);
    ConfirmationOptions options = ConfirmationDialog::deleteOptions(
        uiText(&L::deleteQuote, "Delete Estimate"),
        uiText(&L::deleteQuoteActionDescription,
               "Delete this estimate and go back. You can create a new estimate for the same drawing."));
    options.confirmLabel = uiText(&L::delete_, "Delete");
    const std::optional<bool> answer = co_await ConfirmationDialog::show(this, options);
    if (!self || answer != true) co_return;
    auto notifier = container_.notifier(quotesProvider);
    auto call = notifier->deleteQuote(quote.id);
    const ApiActionResult result = co_await std::move(call);
    container_.invalidate(quotesListProvider(QuotesListKey{QString(), projectId_}));
    if (!self) co_return;
    if (result.success()) {
        SnackBarHelper::showSuccess(this, uiText(&L::quoteDeleted, "Estimate deleted!"));
    } else {
        SnackBarHelper::showActionFailure(this, result.error(),
                                          uiText(&L::errorOccurred, "An error occurred"));
    }
}

}  // namespace hm
