// The actions and the QuickBooks parts of the payment detail screen.
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

#include "core/state/provider_container.h"
#include "core/utils/currency_formatter.h"
#include "core/utils/outside_links.h"
#include "data/json/json.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/payment_amount_checks.h"
#include "presentation/features/billing/payment_detail_plan.h"
#include "presentation/features/billing/payment_detail_screen.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

const QColor kDetailRefundAmber(0xFF8C5A00);
const QColor kDetailDeleteRed(0xFFBF2E28);
const QColor kDetailSyncedGreen(0xFF2B7A48);
constexpr char16_t kDetailUndoGlyph = 0xe166;
constexpr char16_t kDetailLinkGlyph = 0xe157;
constexpr char16_t kDetailTagGlyph = 0xe892;
constexpr char16_t kDetailTagOffGlyph = 0xe9b6;
constexpr char16_t kDetailCloudDoneGlyph = 0xe2bf;

}  // namespace

QToolButton* PaymentDetailScreen::buildExportButton() {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("paymentExportButton"));
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(Glyph::cloudUpload, 22, AppTheme::current().scheme.onSurfaceVariant));
    button->setToolTip(uiText(&L::exportToQuickBooks, "Export to QuickBooks"));
    button->setEnabled(!exporting_);
    connect(button, &QToolButton::clicked, this, [this] { exportToQuickBooks(); });
    return button;
}

QWidget* PaymentDetailScreen::buildQuickBooksSection(const Payment& payment) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool mayChange = !hooks_.may || hooks_.may(QStringLiteral("payments.create"));
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    if (!payment.quickbooksPaymentId) {
        const bool completed = payment.status == PaymentStatus::completed;
        if (!quickBooksConnected() || (!completed && payment.status != PaymentStatus::pending) ||
            !mayChange) {
            delete box;
            return nullptr;
        }
        auto* state = new QLabel(uiText(&L::quickbooksNotSynced, "Not synced"));
        styleLabel(state, TextRole::bodySmall, scheme.onSurfaceVariant);
        column->addWidget(state);
        const QString linkText =
            uiText(&L::linkToExistingQuickbooksPayment, "Link to existing QuickBooks payment");
        auto* row = new QHBoxLayout;
        if (completed) {
            auto* sync = new QPushButton(exporting_ ? uiText(&L::syncing, "Syncing...")
                                                    : uiText(&L::syncToQuickbooks, "Sync to QuickBooks"));
            sync->setObjectName(QStringLiteral("paymentSyncButton"));
            sync->setProperty("hmVariant", QStringLiteral("outlined"));
            sync->setIcon(glyphIcon(Glyph::cloudUpload, 18, scheme.primary));
            sync->setEnabled(!exporting_ && !linking_);
            connect(sync, &QPushButton::clicked, this, [this] { exportToQuickBooks(); });
            row->addWidget(sync, 1);
            auto* more = new QToolButton;
            more->setObjectName(QStringLiteral("payment-qb-link-more"));
            more->setToolTip(uiText(&L::more, "More"));
            more->setIcon(glyphIcon(Glyph::moreHoriz, 20, scheme.onSurfaceVariant));
            more->setAutoRaise(true);
            more->setPopupMode(QToolButton::InstantPopup);
            more->setEnabled(!exporting_ && !linking_);
            auto* menu = new QMenu(more);
            QAction* link = menu->addAction(glyphIcon(kDetailLinkGlyph, 18, scheme.primary), linkText);
            link->setData(QStringLiteral("link"));
            connect(link, &QAction::triggered, this, [this] { linkToQuickBooks(); });
            more->setMenu(menu);
            row->addWidget(more);
        } else {
            auto* link = new QPushButton(glyphIcon(kDetailLinkGlyph, 18, scheme.primary), linkText);
            link->setObjectName(QStringLiteral("paymentQbLinkButton"));
            link->setProperty("hmVariant", QStringLiteral("outlined"));
            link->setEnabled(!linking_);
            connect(link, &QPushButton::clicked, this, [this] { linkToQuickBooks(); });
            row->addWidget(link, 1);
        }
        column->addLayout(row);
    } else {
        auto* synced = new QLabel(uiText(&L::quickbooksSynced, "Synced"));
        synced->setStyleSheet(QStringLiteral("color:%1;font-weight:600;").arg(kDetailSyncedGreen.name()));
        auto* id = new QLabel(QStringLiteral("QB Payment ID: ") + *payment.quickbooksPaymentId);
        id->setTextFormat(Qt::PlainText);
        id->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(synced);
        column->addWidget(id);
        if (payment.quickbooksSyncedAt) {
            const SectionFormats formats = SectionFormats::read(container_);
            auto* when = new QLabel(
                uiText(&L::lastSyncedAt, "Last synced") + QStringLiteral(": ") +
                formats.dates.formatDateTime(payment.quickbooksSyncedAt->toQDateTime().toLocalTime()));
            styleLabel(when, TextRole::bodySmall, scheme.onSurfaceVariant);
            column->addWidget(when);
        }
        auto* row = new QHBoxLayout;
        auto* view = new QPushButton(uiText(&L::viewInQuickBooks, "View in QuickBooks"));
        view->setProperty("hmVariant", QStringLiteral("outlined"));
        view->setIcon(glyphIcon(Glyph::openInNew, 18, scheme.primary));
        connect(view, &QPushButton::clicked, this, [this] { openInQuickBooks(); });
        row->addWidget(view, 1);
        const bool gatewayCharge = payment.transactionId &&
                                   payment.transactionId != payment.quickbooksPaymentId &&
                                   payment.gateway.value_or(QString()).toLower() == u"quickbooks" &&
                                   (payment.status == PaymentStatus::completed ||
                                    payment.status == PaymentStatus::partiallyRefunded);
        if (gatewayCharge) {
            auto* check = new QPushButton(
                uiText(&L::checkRefundStatusInQuickBooks, "Check refund status in QuickBooks"));
            check->setObjectName(QStringLiteral("paymentRefundCheck"));
            check->setProperty("hmVariant", QStringLiteral("text"));
            check->setEnabled(!checkingRefund_);
            connect(check, &QPushButton::clicked, this, [this] { checkRefundStatus(); });
            row->addWidget(check);
        }
        column->addLayout(row);
    }
    SectionCardOptions options;
    options.title = QStringLiteral("QuickBooks");
    options.icon = payment.quickbooksPaymentId ? kDetailCloudDoneGlyph : Glyph::cloudUpload;
    auto* card = new SectionCard(options, box);
    card->setObjectName(QStringLiteral("paymentQuickBooksCard"));
    return card;
}

QWidget* PaymentDetailScreen::buildActions(const Payment& payment) {
    const PaymentDetailPlan plan = PaymentDetailPlan::of(payment, hooks_.may);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const QString depositLabel = payment.isDeposit ? uiText(&L::unmarkAsDeposit, "Not the deposit")
                                                   : uiText(&L::markAsDeposit, "Mark as the deposit");
    const char16_t depositIcon = payment.isDeposit ? kDetailTagOffGlyph : kDetailTagGlyph;
    if (!plan.mainAction.isEmpty()) {
        auto* main = new QPushButton;
        main->setObjectName(QStringLiteral("paymentMainAction"));
        if (plan.mainAction == u"mark_paid") {
            main->setText(uiText(&L::markAsPaid, "Mark as Paid"));
            main->setProperty("hmVariant", QStringLiteral("filled"));
            main->setIcon(glyphIcon(Glyph::checkCircleOutline, 18, scheme.onPrimary));
            connect(main, &QPushButton::clicked, this, [this] { markAsPaid(); });
        } else if (plan.mainAction == u"refund") {
            main->setText(plan.refundLabel);
            main->setProperty("hmVariant", QStringLiteral("outlined"));
            main->setStyleSheet(QStringLiteral("color:%1;border-color:%1;").arg(kDetailRefundAmber.name()));
            main->setIcon(glyphIcon(kDetailUndoGlyph, 18, kDetailRefundAmber));
            connect(main, &QPushButton::clicked, this, [this] { refund(); });
        } else {
            main->setText(depositLabel);
            main->setProperty("hmVariant", QStringLiteral("outlined"));
            main->setIcon(glyphIcon(depositIcon, 18, scheme.primary));
            connect(main, &QPushButton::clicked, this, [this] { toggleDeposit(); });
        }
        line->addWidget(main, 1);
    }
    if (!plan.menu.isEmpty()) {
        auto* more = new QToolButton;
        more->setObjectName(QStringLiteral("payment-actions-more"));
        more->setToolTip(uiText(&L::more, "More"));
        more->setIcon(glyphIcon(Glyph::moreHoriz, 20, scheme.onSurfaceVariant));
        more->setPopupMode(QToolButton::InstantPopup);
        more->setAutoRaise(true);
        more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        auto* menu = new QMenu(more);
        for (const QString& value : plan.menu) {
            if (value == u"delete") menu->addSeparator();
            QAction* action = nullptr;
            if (value == u"copy")
                action = menu->addAction(glyphIcon(kDetailLinkGlyph, 18, scheme.onSurface),
                                         uiText(&L::copyPaymentLink, "Copy Payment Link"));
            else if (value == u"open")
                action = menu->addAction(glyphIcon(Glyph::openInNew, 18, scheme.onSurface),
                                         uiText(&L::openLink, "Open Link"));
            else if (value == u"correct")
                action = menu->addAction(glyphIcon(Glyph::edit, 18, scheme.onSurface),
                                         uiText(&L::correctPaymentAmount, "Correct amount received"));
            else if (value == u"deposit")
                action = menu->addAction(glyphIcon(depositIcon, 18, scheme.onSurface), depositLabel);
            else
                action = menu->addAction(glyphIcon(Glyph::deleteOutline, 18, kDetailDeleteRed),
                                         uiText(&L::delete_, "Delete"));
            action->setData(value);
            connect(action, &QAction::triggered, this, [this, value] { runMenuAction(value); });
        }
        more->setMenu(menu);
        line->addWidget(more);
    }
    SectionCardOptions options;
    options.title = uiText(&L::actions, "Actions");
    auto* card = new SectionCard(options, row);
    card->setObjectName(QStringLiteral("paymentActionsCard"));
    return card;
}

void PaymentDetailScreen::runMenuAction(const QString& value) {
    if (value == u"copy")
        copyDepositLink();
    else if (value == u"open")
        openDepositLink();
    else if (value == u"correct")
        correctAmount();
    else if (value == u"deposit")
        toggleDeposit();
    else
        deletePayment();
}

QCoro::Task<> PaymentDetailScreen::refund() {
    if (!payment_ || !hooks_.refund) co_return;
    QPointer<PaymentDetailScreen> guard(this);
    const std::optional<bool> done = co_await hooks_.refund(this, *payment_);
    if (guard && done.value_or(false)) reload();
}

QCoro::Task<> PaymentDetailScreen::deletePayment() {
    if (!payment_ || !hooks_.confirmDelete) co_return;
    // Also refused here, for a delete reached by a shortcut the plan did not offer.
    if (hooks_.may && !hooks_.may(QStringLiteral("payments.refund"))) co_return;
    QPointer<PaymentDetailScreen> guard(this);
    const Payment payment = *payment_;
    const QString amountText = CurrencyFormatter::format(
        currencyCode(), SectionFormats::read(container_).viewLocale, payment.amount, 2);
    const std::optional<bool> answer =
        co_await hooks_.confirmDelete(this, amountText, payment.quickbooksPaymentId);
    if (!guard || !answer) co_return;
    std::exception_ptr failure;
    try {
        co_await container_.notifier(paymentActionsProvider)->deletePayment(payment.id, *answer);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard) co_return;
    if (failure) {
        SnackBarHelper::showApiError(this, failure);
        co_return;
    }
    QWidget* context = window();
    SnackBarHelper::showSuccess(context, uiText(&L::paymentDeleted, "Payment deleted"));
    if (hooks_.nav.canPop && hooks_.nav.canPop()) {
        if (hooks_.nav.close) hooks_.nav.close(std::any());
    } else if (hooks_.nav.go) {
        hooks_.nav.go(QStringLiteral("/payments"));
    }
}

QCoro::Task<bool> PaymentDetailScreen::updateShownPayment(const char* key, Json value) {
    QPointer<PaymentDetailScreen> guard(this);
    std::exception_ptr failure;
    try {
        Json change = Json::object();
        change[key] = std::move(value);
        co_await container_.notifier(paymentActionsProvider)->updatePayment(paymentId_, change);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard) co_return false;
    if (failure) {
        SnackBarHelper::showApiError(this, failure);
        co_return false;
    }
    reload();
    co_return true;
}

QCoro::Task<> PaymentDetailScreen::correctAmount() {
    if (!payment_ || !hooks_.correctAmount) co_return;
    QPointer<PaymentDetailScreen> guard(this);
    const Payment payment = *payment_;
    const std::optional<double> value = co_await hooks_.correctAmount(this, payment.amount, currencyCode());
    if (!guard || !value || std::abs(*value - payment.amount) < kOpenBalanceTolerance || !(*value > 0))
        co_return;
    if (!co_await updateShownPayment("amount", Json(*value))) co_return;
    if (payment.invoiceId) {
        container_.invalidate(invoiceProvider(*payment.invoiceId));
        container_.invalidate(invoicePaymentsProvider(*payment.invoiceId));
    }
    SnackBarHelper::showSuccess(this, uiText(&L::paymentAmountUpdated, "Payment amount updated"));
}

QCoro::Task<> PaymentDetailScreen::toggleDeposit() {
    if (!payment_) co_return;
    const Payment payment = *payment_;
    if (!co_await updateShownPayment("is_deposit", Json(!payment.isDeposit))) co_return;
    if (payment.invoiceId) container_.invalidate(invoicePaymentsProvider(*payment.invoiceId));
    SnackBarHelper::showSuccess(this, payment.isDeposit
                                          ? uiText(&L::unmarkedAsDeposit, "Payment is no longer the deposit")
                                          : uiText(&L::markedAsDeposit, "Payment marked as the deposit"));
}

QCoro::Task<> PaymentDetailScreen::markAsPaid() {
    if (!payment_ || !hooks_.markDepositPaid) co_return;
    QPointer<PaymentDetailScreen> guard(this);
    const bool recorded = co_await hooks_.markDepositPaid(this, *payment_, currencyCode());
    if (guard && recorded) reload();
}

QCoro::Task<> PaymentDetailScreen::exportToQuickBooks() {
    if (!payment_ || exporting_) co_return;
    QPointer<PaymentDetailScreen> guard(this);
    exporting_ = true;
    render();
    std::exception_ptr failure;
    try {
        co_await container_.notifier(paymentActionsProvider)->exportPaymentToQuickBooks(paymentId_);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard) co_return;
    exporting_ = false;
    if (failure) {
        SnackBarHelper::showApiError(this, failure);
        if (payment_) render();
        co_return;
    }
    reload();
    SnackBarHelper::showSuccess(
        this, uiText(&L::paymentExportedToQuickBooks, "Payment exported to QuickBooks successfully"));
}

QCoro::Task<> PaymentDetailScreen::linkToQuickBooks() {
    if (!payment_ || linking_ || !hooks_.linkQuickBooksPayment) co_return;
    QPointer<PaymentDetailScreen> guard(this);
    linking_ = true;
    render();
    bool linked = false;
    std::exception_ptr failure;
    try {
        linked = co_await hooks_.linkQuickBooksPayment(this, paymentId_);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard) co_return;
    linking_ = false;
    if (linked) {
        reload();
    } else if (payment_) {
        render();
    }
    if (failure) SnackBarHelper::showApiError(this, failure);
}

QCoro::Task<> PaymentDetailScreen::checkRefundStatus() {
    if (!payment_ || checkingRefund_) co_return;
    QPointer<PaymentDetailScreen> guard(this);
    checkingRefund_ = true;
    render();
    std::exception_ptr failure;
    bool refunded = false;
    try {
        refunded = co_await container_.notifier(paymentActionsProvider)->syncPaymentGatewayStatus(paymentId_);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard) co_return;
    checkingRefund_ = false;
    if (failure) {
        SnackBarHelper::showApiError(this, failure);
        if (payment_) render();
        co_return;
    }
    reload();
    invalidatePaymentLists(container_);
    if (refunded)
        SnackBarHelper::showSuccess(
            this, uiText(&L::refundDetectedAndRecorded, "Refund detected in QuickBooks and recorded"));
    else
        SnackBarHelper::showInfo(this,
                                 uiText(&L::noRefundFoundInQuickBooks, "No refund found in QuickBooks"));
}

void PaymentDetailScreen::copyDepositLink() {
    if (!payment_ || !payment_->depositPaymentUrl || payment_->depositPaymentUrl->isEmpty()) return;
    QApplication::clipboard()->setText(*payment_->depositPaymentUrl);
    SnackBarHelper::showSuccess(this, uiText(&L::linkCopied, "Link copied!"));
}

void PaymentDetailScreen::openDepositLink() {
    if (!payment_ || !payment_->depositPaymentUrl || payment_->depositPaymentUrl->isEmpty()) return;
    // Only web pages leave the app (the shell's opener checks the scheme as well).
    const QUrl url(*payment_->depositPaymentUrl);
    if (url.scheme() != u"http" && url.scheme() != u"https") return;
    if (hooks_.nav.openLink) hooks_.nav.openLink(url);
}

void PaymentDetailScreen::openInQuickBooks() {
    if (!payment_ || !payment_->quickbooksPaymentId) return;
    const auto connection = container_.read(quickBooksConnectionProvider);
    bool sandbox = false;
    if (const auto* value = connection.valueOrNull(); value && value->has_value())
        sandbox = (*value)->environment == u"sandbox";
    const QUrl url(outside_links::quickBooksAppUrl(
        QStringLiteral("recvpayment?txnId=") +
            QString::fromUtf8(QUrl::toPercentEncoding(*payment_->quickbooksPaymentId)),
        sandbox));
    if (hooks_.nav.openLink) hooks_.nav.openLink(url);
}

}  // namespace hm
