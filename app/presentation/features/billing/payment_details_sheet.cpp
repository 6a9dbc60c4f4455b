#include "presentation/features/billing/payment_details_sheet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/utils/outside_links.h"
#include "data/json/json.h"
#include "data/models/billing/payment.h"
#include "data/models/integration/quickbooks_connection.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "presentation/common/cards/info_row.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/payment_details_sheet_plan.h"
#include "presentation/features/billing/payment_list_card.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

const QColor kSheetRefundAmber(0xFF8C5A00);
const QColor kSheetSyncedGreen(0xFF2B7A48);

QFrame* sheetDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setContentsMargins(0, 12, 0, 12);
    return line;
}

QLabel* sheetHeading(const QString& text) {
    auto* heading = new QLabel(text);
    styleLabel(heading, TextRole::titleSmall, {}, QFont::DemiBold);
    return heading;
}

QString sheetDateTime(const SectionFormats& formats, const DateTime& value) {
    return formats.dates.formatDateTime(value.toQDateTime().toLocalTime());
}

// The QuickBooks state of a payment that belongs to an invoice; it follows the payment as it reloads.
QWidget* sheetQuickBooksSection(state::ProviderContainer& container, const Payment& shown,
                                const PaymentDetailHooks& hooks) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("paymentSheetQuickBooks"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    auto draw = [box, row, &container, hooks](const Payment& payment) {
        clearLayoutLater(row);
        const ColorScheme& scheme = AppTheme::current().scheme;
        const bool synced = payment.quickbooksPaymentId.has_value();
        QColor fill = synced ? kSheetSyncedGreen : scheme.surfaceContainerHighest;
        fill.setAlphaF(synced ? 0.08 : 0.5);
        QColor border = synced ? kSheetSyncedGreen : scheme.outlineVariant;
        if (synced) border.setAlphaF(0.3);
        box->setStyleSheet(QStringLiteral("#paymentSheetQuickBooks { background: %1; border: 1px solid %2; "
                                          "border-radius: 12px; }")
                               .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
        auto* icon = new QLabel;
        icon->setPixmap(
            glyphPixmap(synced ? 0xe2bf : 0xe2c1, 20, synced ? kSheetSyncedGreen : scheme.onSurfaceVariant));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* text = new QVBoxLayout;
        auto* title = new QLabel(synced ? uiText(&L::qbSyncSuccess, "Synced to QuickBooks")
                                        : uiText(&L::notSyncedToQuickBooks, "Not synced to QuickBooks"));
        styleLabel(title, TextRole::bodyMedium, synced ? kSheetSyncedGreen : QColor(), QFont::DemiBold);
        text->addWidget(title);
        if (synced && payment.quickbooksSyncedAt) {
            auto* when = new QLabel(uiTexts().syncedToQuickBooksAt(
                sheetDateTime(SectionFormats::read(container), *payment.quickbooksSyncedAt)));
            styleLabel(when, TextRole::bodySmall, scheme.onSurfaceVariant);
            text->addWidget(when);
        }
        row->addLayout(text, 1);
        auto* action = new QPushButton(glyphIcon(synced ? Glyph::openInNew : 0xe627, 18, scheme.primary),
                                       synced ? uiText(&L::viewInQuickBooks, "View in QuickBooks")
                                              : uiText(&L::qbSyncToQuickBooks, "Sync to QuickBooks"));
        action->setObjectName(QStringLiteral("payment-sheet-qb-action"));
        action->setProperty("hmVariant", QStringLiteral("text"));
        const QString id = payment.id;
        const std::optional<QString> quickbooksId = payment.quickbooksPaymentId;
        QObject::connect(action, &QPushButton::clicked, box, [box, &container, hooks, id, quickbooksId] {
            if (quickbooksId) {
                const auto connectionValue = container.read(quickBooksConnectionProvider);
                const auto* connection = connectionValue.valueOrNull();
                const bool sandbox =
                    connection && connection->has_value() && (*connection)->environment == u"sandbox";
                const QUrl url(outside_links::quickBooksAppUrl(
                    QStringLiteral("recvpayment?txnId=") +
                        QString::fromUtf8(QUrl::toPercentEncoding(*quickbooksId)),
                    sandbox));
                if (hooks.nav.openLink) hooks.nav.openLink(url);
                return;
            }
            [](QPointer<QFrame> view, state::ProviderContainer& shared, QString paymentId) -> QCoro::Task<> {
                try {
                    auto call = shared.notifier(paymentActionsProvider)->exportPaymentToQuickBooks(paymentId);
                    co_await std::move(call);
                } catch (...) {
                    if (view) SnackBarHelper::showError(view, uiTexts().paymentSyncFailed());
                    co_return;
                }
                shared.invalidate(paymentProvider(paymentId));
                if (view)
                    SnackBarHelper::showSuccess(view, uiText(&L::qbSyncSuccess, "Synced to QuickBooks"));
            }(box, container, id);
        });
        row->addWidget(action, 0, Qt::AlignVCenter);
    };
    draw(shown);
    auto* watcher = new state::Watcher(box);
    watcher->watch(container, paymentProvider(shown.id), [draw](const state::AsyncValue<Payment>& value) {
        if (const Payment* payment = value.valueOrNull()) draw(*payment);
    });
    return box;
}

QWidget* sheetContent(AppBottomSheet* sheet, state::ProviderContainer& container, const Payment& payment,
                      const PaymentDetailHooks& hooks) {
    const SectionFormats formats = SectionFormats::read(container);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor tone = paymentListStatusColor(payment);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("paymentDetailsSheet"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(20, 0, 20, 16);
    column->setSpacing(4);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* tile = new QLabel;
    tile->setFixedSize(44, 44);
    tile->setAlignment(Qt::AlignCenter);
    QColor wash = tone;
    wash.setAlphaF(0.12);
    tile->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 12px;").arg(wash.name(QColor::HexArgb)));
    tile->setPixmap(glyphPixmap(paymentMethodIcon(payment.paymentMethod), 22, tone));
    header->addWidget(tile);
    auto* names = new QVBoxLayout;
    auto* method = new QLabel(payment.paymentMethod);
    method->setTextFormat(Qt::PlainText);
    styleLabel(method, TextRole::titleMedium, {}, QFont::DemiBold);
    names->addWidget(method);
    auto* date = new QLabel(formats.dates.formatDate(payment.paymentDate.toQDateTime().toLocalTime()));
    styleLabel(date, TextRole::bodySmall, scheme.onSurfaceVariant);
    names->addWidget(date);
    header->addLayout(names, 1);
    auto* figures = new QVBoxLayout;
    auto* amount = new QLabel(formats.amount(payment.amount));
    amount->setObjectName(QStringLiteral("paymentSheetAmount"));
    styleLabel(amount, TextRole::titleLarge, tone, QFont::Bold);
    amount->setAlignment(Qt::AlignRight);
    figures->addWidget(amount);
    StatusBadgeOptions badge;
    badge.label = payment.statusLabel();
    badge.tone = tone;
    figures->addWidget(new StatusBadge(badge), 0, Qt::AlignRight);
    header->addLayout(figures);
    column->addLayout(header);

    column->addWidget(sheetDivider());
    column->addWidget(sheetHeading(uiText(&L::paymentDetails, "Payment Details")));
    column->addWidget(new InfoRow(uiText(&L::paymentDate, "Payment Date"),
                                  formats.dates.formatDate(payment.paymentDate.toQDateTime().toLocalTime()),
                                  Glyph::calendar));
    column->addWidget(
        new InfoRow(uiText(&L::paymentMethod, "Payment Method"), payment.paymentMethod, Glyph::payments));
    if (payment.referenceNumber && !payment.referenceNumber->isEmpty())
        column->addWidget(
            new InfoRow(uiText(&L::referenceNumber, "Reference Number"), *payment.referenceNumber, 0xe8b0));
    if (payment.notes && !payment.notes->isEmpty())
        column->addWidget(new InfoRow(uiText(&L::supplierNotes, "Notes"), *payment.notes, 0xe26c));

    if (payment.gateway) {
        column->addWidget(sheetDivider());
        auto* heading = new QHBoxLayout;
        heading->addWidget(sheetHeading(uiText(&L::transactionDetails, "Transaction Details")));
        auto* pill = new QLabel(*payment.gateway);
        pill->setTextFormat(Qt::PlainText);
        pill->setStyleSheet(
            QStringLiteral("background:%1;color:%2;border-radius:12px;padding:2px 8px;font-weight:600;")
                .arg(scheme.primaryContainer.name(), scheme.onPrimaryContainer.name()));
        heading->addWidget(pill);
        heading->addStretch(1);
        column->addLayout(heading);
        if (payment.transactionId)
            column->addWidget(
                new InfoRow(uiText(&L::transactionId, "Transaction ID"), *payment.transactionId, 0xef6e));
        if (payment.gatewayResponse && payment.gatewayResponse->get().is_object()) {
            const Json& response = payment.gatewayResponse->get();
            const auto add = [column](const QString& label, const QString& value, char16_t icon) {
                if (!value.isEmpty()) column->addWidget(new InfoRow(label, value, icon));
            };
            add(uiText(&L::gatewayStatus, "Gateway Status"), paymentGatewayText(response, "status"),
                Glyph::infoOutline);
            add(uiText(&L::authCode, "Auth Code"), paymentGatewayText(response, "authCode"), 0xef76);
            add(uiText(&L::cardType, "Card Type"), paymentGatewayText(response, "cardType", "card_type"),
                0xe870);
            const QString last4 = paymentGatewayText(response, "last4", "last_four");
            if (!last4.isEmpty())
                add(uiText(&L::cardEnding, "Card Ending"), QStringLiteral("•••• ") + last4, 0xe870);
        }
    }
    column->addWidget(sheetDivider());
    column->addWidget(
        new InfoRow(uiText(&L::created, "Created"), sheetDateTime(formats, payment.createdAt), 0xe8b5));
    if (payment.updatedAt != payment.createdAt)
        column->addWidget(
            new InfoRow(uiText(&L::updated, "Updated"), sheetDateTime(formats, payment.updatedAt), 0xe923));
    if (payment.description && !payment.description->isEmpty()) {
        column->addWidget(sheetDivider());
        column->addWidget(new InfoRow(uiText(&L::description, "Description"), *payment.description, 0xe873));
    }
    column->addWidget(sheetDivider());
    if (payment.invoiceId && !payment.invoiceId->isEmpty())
        column->addWidget(sheetQuickBooksSection(container, payment, hooks));

    const PaymentDetailsSheetPlan plan = PaymentDetailsSheetPlan::of(payment, hooks.may);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    const QColor danger = scheme.error;
    if (!plan.primary.isEmpty()) {
        const bool invoice = plan.primary == u"invoice";
        const bool refund = plan.primary == u"refund";
        const QColor ink = invoice ? scheme.primary : refund ? kSheetRefundAmber : danger;
        auto* primary = new QPushButton(glyphIcon(invoice  ? Glyph::receipt
                                                  : refund ? 0xe166
                                                           : Glyph::deleteOutline,
                                                  18, ink),
                                        invoice  ? uiText(&L::viewInvoice, "View invoice")
                                        : refund ? plan.refundLabel
                                                 : uiText(&L::deletePayment, "Delete Payment"));
        primary->setObjectName(QStringLiteral("paymentSheetPrimary"));
        primary->setProperty("hmVariant", QStringLiteral("outlined"));
        if (!invoice)
            primary->setStyleSheet(
                QStringLiteral("QPushButton { color: %1; border-color: %1; }").arg(ink.name()));
        const QString value = plan.primary;
        QObject::connect(primary, &QPushButton::clicked, sheet,
                         [sheet, value] { sheet->finish(QVariant(value)); });
        actions->addWidget(primary, 1);
    }
    if (!plan.menu.isEmpty()) {
        auto* more = new QToolButton;
        more->setObjectName(QStringLiteral("payment-sheet-more"));
        more->setToolTip(uiText(&L::more, "More"));
        more->setIcon(glyphIcon(Glyph::moreHoriz, 22, scheme.onSurfaceVariant));
        more->setAutoRaise(true);
        more->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(more);
        for (const QString& entry : plan.menu) {
            if (entry == u"divider") {
                menu->addSeparator();
                continue;
            }
            const bool refund = entry == u"refund";
            QAction* action = menu->addAction(
                glyphIcon(refund ? 0xe166 : Glyph::deleteOutline, 18, refund ? kSheetRefundAmber : danger),
                refund ? plan.refundLabel : uiText(&L::deletePayment, "Delete Payment"));
            action->setData(entry);
            QObject::connect(action, &QAction::triggered, sheet,
                             [sheet, entry] { sheet->finish(QVariant(entry)); });
        }
        more->setMenu(menu);
        actions->addWidget(more);
    }
    column->addLayout(actions);
    column->addSpacing(16);
    column->addStretch(1);
    return box;
}

}  // namespace

QCoro::Task<> showPaymentDetailsSheet(QWidget* context, state::ProviderContainer& container, Payment payment,
                                      PaymentDetailsSheetServices services) {
    QPointer<QWidget> view(context);
    const PaymentDetailHooks hooks = services.hooks;
    // Named before awaiting: GCC 12 destroys temporaries of an awaited expression twice.
    const AppBottomSheet::Builder builder = [&container, payment, hooks](AppBottomSheet* sheet) -> QWidget* {
        // The details run longer than the sheet's first height: they scroll under its handle.
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(sheetContent(sheet, container, payment, hooks));
        return scroll;
    };
    auto opened = AppBottomSheet::show(context, builder, 0.55, true);
    const std::optional<QVariant> chosen = co_await std::move(opened);
    if (!view || !chosen || !chosen->isValid()) co_return;
    const QString action = chosen->toString();
    if (action == u"invoice") {
        if (hooks.nav.push)
            hooks.nav.push(QStringLiteral("/invoices/detail/") + payment.invoiceId.value_or(QString()));
        co_return;
    }
    if (action == u"refund") {
        if (!hooks.refund) co_return;
        const std::optional<bool> refunded = co_await hooks.refund(view, payment);
        if (refunded == true) invalidatePaymentLists(container);
        co_return;
    }
    // The amount is written out even while figures are hidden: the user is deleting that amount.
    SectionFormats formats = SectionFormats::read(container);
    formats.showMoney = true;
    if (!services.confirmDelete) co_return;
    const QString message = uiTexts().deletePaymentConfirmation(formats.amount(payment.amount));
    auto asked = services.confirmDelete(view, uiText(&L::deletePayment, "Delete Payment"), message);
    const bool confirmed = co_await std::move(asked);
    if (!confirmed || !view) co_return;
    try {
        auto call = container.notifier(paymentActionsProvider)->deletePayment(payment.id);
        co_await std::move(call);
    } catch (...) {
        if (view) SnackBarHelper::showApiError(view, std::current_exception());
        co_return;
    }
    invalidatePaymentLists(container);
    if (view) SnackBarHelper::showSuccess(view, uiText(&L::paymentDeleted, "Payment deleted"));
}

}  // namespace hm
