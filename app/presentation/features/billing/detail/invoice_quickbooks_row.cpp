#include "presentation/features/billing/detail/invoice_quickbooks_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/utils/outside_links.h"
#include "data/models/billing/invoice.h"
#include "data/models/integration/quickbooks_connection.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/invoice_actions.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/quickbooks_sync_row.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"

namespace hm {

namespace {

using L = AppLocalizations;

// A copy: the container hands out its value by value.
std::optional<QuickBooksConnection> currentInvoiceQuickBooksConnection(state::ProviderContainer& container) {
    const auto value = container.read(quickBooksConnectionProvider);
    const std::optional<QuickBooksConnection>* connection = value.valueOrNull();
    return connection ? *connection : std::nullopt;
}

}  // namespace

InvoiceQuickBooksRow::InvoiceQuickBooksRow(state::ProviderContainer& container, const Invoice& invoice,
                                           QWidget* host, InvoiceQuickBooksRowServices services,
                                           QWidget* parent)
    : QFrame(parent)
    , container_(container)
    , invoiceId_(invoice.id)
    , syncStatus_(invoice.quickbooksSyncStatus.value_or(QString()))
    , quickbooksInvoiceId_(invoice.quickbooksInvoiceId.value_or(QString()))
    , invoice_(std::make_unique<Invoice>(invoice))
    , host_(host ? host : this)
    , services_(std::move(services)) {
    setObjectName(QStringLiteral("invoiceQuickBooksRow"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(8);
    rebuild();
}

InvoiceQuickBooksRow::~InvoiceQuickBooksRow() = default;

bool InvoiceQuickBooksRow::wanted(const Invoice& invoice, bool connectionKnown) {
    return connectionKnown || invoice.quickbooksSyncStatus.has_value();
}

void InvoiceQuickBooksRow::rebuild() {
    auto* row = static_cast<QHBoxLayout*>(layout());
    while (QLayoutItem* item = row->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    pullButton_ = nullptr;
    const ColorScheme& scheme = AppTheme::current().scheme;
    std::optional<QDateTime> synced;
    if (invoice_->quickbooksLastSyncedAt) synced = invoice_->quickbooksLastSyncedAt->toQDateTime();
    row->addWidget(new QuickBooksSyncRow(invoice_->quickbooksSyncStatus, synced, syncing_, this), 1);
    if (syncStatus_ == u"synced" && !quickbooksInvoiceId_.isEmpty()) {
        auto* open = new QPushButton(glyphIcon(Glyph::openInNew, 16, scheme.primary),
                                     uiText(&L::viewOnQuickbooks, "View on QuickBooks"), this);
        open->setObjectName(QStringLiteral("invoiceViewOnQuickBooks"));
        open->setProperty("hmVariant", QStringLiteral("text"));
        connect(open, &QPushButton::clicked, this, [this] { view(); });
        row->addWidget(open);
        pullButton_ =
            new QPushButton(glyphIcon(pulling_ ? Glyph::refresh : Glyph::download, 16, scheme.primary),
                            uiText(&L::pullPaymentFromQuickbooks, "Pull payment from QuickBooks"), this);
        pullButton_->setObjectName(QStringLiteral("invoicePullQuickBooksPayments"));
        pullButton_->setProperty("hmVariant", QStringLiteral("text"));
        pullButton_->setEnabled(!pulling_);
        connect(pullButton_, &QPushButton::clicked, this, [this] { pull(); });
        row->addWidget(pullButton_);
    }
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(Glyph::sync, 20, scheme.primary));
    row->addWidget(icon);
    setCursor(syncing_ ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void InvoiceQuickBooksRow::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && !syncing_)
        sync();
}

QCoro::Task<> InvoiceQuickBooksRow::sync() {
    if (syncing_) co_return;
    QPointer<InvoiceQuickBooksRow> self(this);
    QPointer<QWidget> host = host_;
    const std::optional<QuickBooksConnection> connection = currentInvoiceQuickBooksConnection(container_);
    if (!connection || !connection->isFullyConnected()) {
        co_await services_.notConnected(host_);
        co_return;
    }
    ConfirmationOptions options;
    options.icon = Glyph::sync;
    options.title = uiText(&L::syncToQuickbooks, "Sync to QuickBooks");
    options.confirmLabel = uiText(&L::syncLabel, "Sync");
    options.message = syncStatus_ == u"synced"
                          ? uiText(&L::invoiceAlreadySyncedConfirm,
                                   "This invoice is already synced. Do you want to update it in QuickBooks?")
                          : uiText(&L::syncInvoiceConfirm, "Do you want to sync this invoice to QuickBooks?");
    const bool confirmed = co_await services_.confirm(host_, options);
    if (!self || !confirmed) co_return;
    syncing_ = true;
    rebuild();
    state::ProviderContainer& container = container_;
    const QString id = invoiceId_;
    try {
        auto call = container.notifier(invoiceActionsProvider)->exportToQuickBooks(id);
        co_await std::move(call);
        container.invalidate(invoiceProvider(id));
        if (host)
            SnackBarHelper::showSuccess(
                host, uiText(&L::invoiceSyncedToQuickBooks, "Invoice exported to QuickBooks successfully"));
    } catch (...) {
        if (host) SnackBarHelper::showApiError(host, std::current_exception());
    }
    if (!self) co_return;
    syncing_ = false;
    rebuild();
}

QCoro::Task<> InvoiceQuickBooksRow::pull() {
    if (pulling_) co_return;
    QPointer<InvoiceQuickBooksRow> self(this);
    QPointer<QWidget> host = host_;
    pulling_ = true;
    rebuild();
    state::ProviderContainer& container = container_;
    const QString id = invoiceId_;
    try {
        auto call = container.notifier(invoiceActionsProvider)->pullQuickBooksPayments(id);
        co_await std::move(call);
        container.invalidate(invoiceProvider(id));
        container.invalidate(invoicePaymentsProvider(id));
        if (host)
            SnackBarHelper::showSuccess(
                host, uiText(&L::paymentsPulledFromQuickbooks, "Payments updated from QuickBooks"));
    } catch (...) {
        if (host) SnackBarHelper::showApiError(host, std::current_exception());
    }
    if (!self) co_return;
    pulling_ = false;
    rebuild();
}

void InvoiceQuickBooksRow::view() {
    if (quickbooksInvoiceId_.isEmpty() || !services_.openWebPage) return;
    const std::optional<QuickBooksConnection> connection = currentInvoiceQuickBooksConnection(container_);
    const bool sandbox = connection && connection->environment == u"sandbox";
    services_.openWebPage(QUrl(
        outside_links::quickBooksAppUrl(QStringLiteral("invoice?txnId=") + quickbooksInvoiceId_, sandbox)));
}

}  // namespace hm
