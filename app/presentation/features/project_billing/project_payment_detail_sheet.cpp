#include "presentation/features/project_billing/project_payment_detail_sheet.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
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
#include "data/json/json.h"
#include "data/models/app_currency.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/billing/payment_bodies.h"
#include "data/state/billing/payments_state.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/cards/info_row.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/medium_date_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/payment_amount_checks.h"
#include "presentation/features/billing/payment_screen_hooks.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/project_billing/billing_document_rows.h"
#include "presentation/features/project_billing/billing_glyphs.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

bool paymentIsDepositRequest(const Payment& payment) {
    return payment.paymentMethod == u"deposit" && payment.quoteId.has_value();
}

struct PaymentActionLook {
    char16_t icon;
    QString label;
    bool danger;
};

PaymentActionLook paymentActionLook(PaymentSheetAction action) {
    switch (action) {
        case PaymentSheetAction::markAsPaid:
            return {Glyph::check, uiText(&L::markAsPaid, "Mark as Paid"), false};
        case PaymentSheetAction::copyLink:
            return {billing_glyph::copy, uiText(&L::copyPaymentLink, "Copy Payment Link"), false};
        case PaymentSheetAction::refund:
            return {billing_glyph::undo, uiText(&L::refund, "Refund"), false};
        case PaymentSheetAction::linkQuickBooks:
            return {billing_glyph::link,
                    uiText(&L::linkToExistingQuickbooksPayment, "Link to existing QuickBooks payment"),
                    false};
        case PaymentSheetAction::viewInvoice:
            return {Glyph::receipt, uiText(&L::viewInvoice, "View invoice"), false};
        case PaymentSheetAction::edit:
            return {Glyph::edit, uiText(&L::edit, "Edit"), false};
        case PaymentSheetAction::remove:
            break;
    }
    return {Glyph::deleteOutline, uiText(&L::deletePayment, "Delete Payment"), true};
}

}  // namespace

PaymentSheetPlan PaymentSheetPlan::of(const Payment& payment, bool quickBooksLinkable) {
    PaymentSheetPlan plan;
    const bool pending = payment.status == PaymentStatus::pending;
    const bool completed = payment.status == PaymentStatus::completed;
    const bool depositRequest = paymentIsDepositRequest(payment);
    if (pending && depositRequest) {
        plan.actions << PaymentSheetAction::markAsPaid;
        if (payment.depositPaymentUrl && !payment.depositPaymentUrl->isEmpty())
            plan.actions << PaymentSheetAction::copyLink;
    }
    if (completed) plan.actions << PaymentSheetAction::refund;
    if ((pending || completed) && !payment.quickbooksPaymentId && quickBooksLinkable)
        plan.actions << PaymentSheetAction::linkQuickBooks;
    if (payment.invoiceId) plan.actions << PaymentSheetAction::viewInvoice;
    if ((pending || completed) && !depositRequest) plan.actions << PaymentSheetAction::edit;
    plan.actions << PaymentSheetAction::remove;
    plan.primary = plan.actions.first();
    for (PaymentSheetAction preferred :
         {PaymentSheetAction::markAsPaid, PaymentSheetAction::viewInvoice, PaymentSheetAction::edit}) {
        if (plan.actions.contains(preferred)) {
            plan.primary = preferred;
            break;
        }
    }
    for (PaymentSheetAction action : plan.actions) {
        if (action != plan.primary) plan.more << action;
    }
    return plan;
}

ProjectPaymentDetailSheet::ProjectPaymentDetailSheet(state::ProviderContainer& container, Payment payment,
                                                     PaymentDetailHooks hooks, AppBottomSheet* sheet,
                                                     QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , payment_(std::move(payment))
    , hooks_(std::move(hooks))
    , sheet_(sheet) {
    setObjectName(QStringLiteral("projectPaymentDetailSheet"));
    askEdit_ = [&container](QWidget* context, const Payment& payment, QString code) {
        return askEditDialog(context, payment, std::move(code), PaymentScreenHooks::shell(container));
    };
    const SectionFormats formats = SectionFormats::read(container_);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor colour = QColor::fromRgba(billingPaymentColor(payment_.status));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel;
    QColor tint = colour;
    tint.setAlphaF(0.10);
    icon->setFixedSize(44, 44);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("background:%1;border-radius:12px;").arg(tint.name(QColor::HexArgb)));
    icon->setPixmap(glyphPixmap(billingPaymentGlyph(payment_.status), 22, colour));
    header->addWidget(icon);
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(uiText(&L::paymentDetails, "Payment Details"));
    styleLabel(title, TextRole::titleLarge, {}, 600);
    titles->addWidget(title);
    auto* status = new QLabel(payment_.statusLabel());
    status->setObjectName(QStringLiteral("paymentSheetStatus"));
    status->setStyleSheet(
        QStringLiteral("background:%1;border-radius:6px;padding:1px 8px;").arg(tint.name(QColor::HexArgb)));
    styleLabel(status, TextRole::labelSmall, colour, 600);
    titles->addWidget(status, 0, Qt::AlignLeft);
    header->addLayout(titles, 1);
    column->addLayout(header);

    auto* amountBox = new QFrame;
    amountBox->setObjectName(QStringLiteral("paymentSheetAmountBox"));
    QColor fill = colour;
    fill.setAlphaF(0.05);
    QColor border = colour;
    border.setAlphaF(0.20);
    amountBox->setStyleSheet(
        QStringLiteral("#paymentSheetAmountBox{background:%1;border:1px solid %2;border-radius:12px;}")
            .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    auto* amountColumn = new QVBoxLayout(amountBox);
    auto* amountLabel = new QLabel(uiText(&L::paymentAmount, "Payment Amount"));
    styleLabel(amountLabel, TextRole::labelMedium, scheme.onSurfaceVariant);
    amountColumn->addWidget(amountLabel);
    auto* amount = new QLabel(formats.amount(payment_.amount));
    amount->setObjectName(QStringLiteral("paymentSheetAmount"));
    styleLabel(amount, TextRole::headlineSmall, colour, 700);
    amountColumn->addWidget(amount);
    if (payment_.surchargeAmount > 0 && formats.showMoney) {
        auto* surcharge = new QLabel(uiText(&L::cardSurchargeLabel, "Card surcharge") + QStringLiteral(": ") +
                                     formats.money.format(payment_.surchargeAmount) + QStringLiteral(" · ") +
                                     uiText(&L::totalChargedLabel, "Total charged") + QStringLiteral(": ") +
                                     formats.money.format(payment_.amount + payment_.surchargeAmount));
        surcharge->setObjectName(QStringLiteral("paymentSheetSurcharge"));
        styleLabel(surcharge, TextRole::bodySmall, scheme.onSurfaceVariant);
        amountColumn->addWidget(surcharge);
    }
    column->addWidget(amountBox);

    const auto row = [&](const QString& label, const std::optional<QString>& value, char16_t glyph) {
        if (!value || value->isEmpty()) return;
        column->addWidget(new InfoRow(label, *value, glyph));
    };
    const QDateTime paidOn = payment_.paymentDate.toQDateTime();
    row(uiText(&L::paymentDate, "Payment Date"), QLocale().toString(paidOn.date(), QLocale::LongFormat),
        Glyph::calendar);
    row(uiText(&L::paymentMethod, "Payment Method"), payment_.paymentMethod, Glyph::payments);
    row(uiText(&L::referenceNumber, "Reference Number"), payment_.referenceNumber, Glyph::receipt);
    row(uiText(&L::transactionId, "Transaction ID"), payment_.transactionId, Glyph::receipt);
    row(uiText(&L::gateway, "Gateway"), payment_.gateway, billing_glyph::creditCard);
    row(uiText(&L::description, "Description"), payment_.description, Glyph::edit);
    row(uiText(&L::supplierNotes, "Notes"), payment_.notes, Glyph::edit);
    const QDateTime created = payment_.createdAt.toQDateTime().toLocalTime();
    row(uiText(&L::createdAt, "Created at"),
        QLocale().toString(created.date(), QLocale::LongFormat) + u' ' +
            QLocale().toString(created.time(), QLocale::ShortFormat),
        Glyph::schedule);

    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1;").arg(scheme.outlineVariant.name()));
    column->addWidget(divider);

    // Linking to a QuickBooks payment needs the connection's candidate list, which this sheet cannot read
    // yet.
    const PaymentSheetPlan plan = PaymentSheetPlan::of(payment_, false);
    auto* bar = new QHBoxLayout;
    const PaymentActionLook primary = paymentActionLook(plan.primary);
    auto* main = new QPushButton(primary.label);
    main->setObjectName(QStringLiteral("paymentSheetPrimary"));
    main->setMinimumHeight(44);
    const QColor red = QColor::fromRgba(0xFFBF2E28);
    main->setProperty("hmVariant", primary.danger ? QStringLiteral("outlined") : QStringLiteral("filled"));
    if (primary.danger) main->setStyleSheet(QStringLiteral("color:%1;border-color:%1;").arg(red.name()));
    main->setIcon(glyphIcon(primary.icon, 18, primary.danger ? red : scheme.onPrimary));
    connect(main, &QPushButton::clicked, this, [this, action = plan.primary] { run(action); });
    bar->addWidget(main, 1);
    if (!plan.more.isEmpty()) {
        auto* more = new QToolButton;
        more->setObjectName(QStringLiteral("paymentSheetMore"));
        more->setToolTip(uiText(&L::more, "More"));
        more->setIcon(glyphIcon(billing_glyph::moreHoriz, 20, scheme.onSurfaceVariant));
        more->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(more);
        for (PaymentSheetAction action : plan.more) {
            const PaymentActionLook look = paymentActionLook(action);
            QAction* entry =
                menu->addAction(glyphIcon(look.icon, 18, look.danger ? red : scheme.onSurface), look.label);
            connect(entry, &QAction::triggered, this, [this, action] { run(action); });
        }
        more->setMenu(menu);
        bar->addWidget(more);
    }
    column->addLayout(bar);
    column->addStretch(1);
    scroll->setWidget(holder);
    outer->addWidget(scroll, 1);
}

QCoro::Task<> ProjectPaymentDetailSheet::show(state::ProviderContainer& container, QWidget* context,
                                              Payment payment) {
    PaymentDetailHooks hooks = PaymentDetailHooks::shell(container);
    co_await AppBottomSheet::show(
        context,
        [&container, payment, hooks](AppBottomSheet* sheet) -> QWidget* {
            return new ProjectPaymentDetailSheet(container, payment, hooks, sheet);
        },
        0.55);
}

void ProjectPaymentDetailSheet::refreshJob(state::ProviderContainer& container, const Payment& payment) {
    invalidatePaymentLists(container);
    if (!payment.projectId) return;
    const QString& projectId = *payment.projectId;
    container.invalidate(projectPaymentsProvider(projectId));
    container.invalidate(projectInvoicesProvider(projectId));
    container.invalidate(projectOrdersProvider(projectId));
    container.invalidate(projectEstimatesProvider(projectId));
    container.invalidate(projectSummaryProvider(projectId));
    container.invalidate(projectDetailsBundleProvider(projectId));
}

void ProjectPaymentDetailSheet::finishSheet() {
    if (sheet_) sheet_->finish(true);
}

QCoro::Task<> ProjectPaymentDetailSheet::run(PaymentSheetAction action) {
    QPointer<ProjectPaymentDetailSheet> self(this);
    // Kept apart from the sheet: the job reloads even when the sheet went away meanwhile.
    state::ProviderContainer& container = container_;
    const Payment payment = payment_;
    const PaymentDetailHooks hooks = hooks_;
    const SectionFormats formats = SectionFormats::read(container);
    QWidget* window = sheet_ && sheet_->parentWidget() ? sheet_->parentWidget() : this;
    QPointer<QWidget> windowAlive(window);
    switch (action) {
        case PaymentSheetAction::markAsPaid: {
            auto ask = hooks.markDepositPaid(this, payment, formats.money.currencyCode());
            const bool recorded = co_await std::move(ask);
            if (recorded) refreshJob(container, payment);
            if (recorded && self) finishSheet();
            co_return;
        }
        case PaymentSheetAction::copyLink:
            if (payment.depositPaymentUrl && !payment.depositPaymentUrl->isEmpty()) {
                QApplication::clipboard()->setText(*payment.depositPaymentUrl);
                SnackBarHelper::showSuccess(this, uiText(&L::linkCopied, "Link copied!"));
            }
            co_return;
        case PaymentSheetAction::refund: {
            auto ask = hooks.refund(this, payment);
            const std::optional<bool> refunded = co_await std::move(ask);
            if (refunded == true) refreshJob(container, payment);
            if (refunded == true && self) finishSheet();
            co_return;
        }
        case PaymentSheetAction::linkQuickBooks:
            co_return;
        case PaymentSheetAction::viewInvoice:
            if (payment.invoiceId) {
                const QString route = QStringLiteral("/invoices/detail/") +
                                      QString::fromLatin1(QUrl::toPercentEncoding(*payment.invoiceId));
                finishSheet();
                navigateFromShell(route, true);
            }
            co_return;
        case PaymentSheetAction::edit: {
            auto ask = askEdit_(this, payment, formats.money.currencyCode());
            const std::optional<EditEntry> entry = co_await std::move(ask);
            if (!entry || !self) co_return;
            try {
                auto actions = container.notifier(paymentActionsProvider);
                auto call = actions->updatePayment(
                    payment.id,
                    projectPaymentEditBody(entry->amount, entry->date, entry->reference, entry->notes));
                co_await std::move(call);
                refreshJob(container, payment);
                if (!self) co_return;
                SnackBarHelper::showSuccess(windowAlive ? windowAlive.data() : this,
                                            uiText(&L::paymentUpdated, "Payment updated"));
                finishSheet();
            } catch (...) {
                if (self) SnackBarHelper::showApiError(this, std::current_exception());
            }
            co_return;
        }
        case PaymentSheetAction::remove: {
            // The confirmation names the amount the user is about to delete, unless amounts are hidden.
            auto ask = hooks.confirmDelete(this, formats.amount(payment.amount), payment.quickbooksPaymentId);
            const std::optional<bool> inQuickBooks = co_await std::move(ask);
            if (!inQuickBooks || !self) co_return;
            try {
                auto actions = container.notifier(paymentActionsProvider);
                auto call = actions->deletePayment(payment.id, *inQuickBooks);
                co_await std::move(call);
                refreshJob(container, payment);
                if (!self) co_return;
                SnackBarHelper::showSuccess(windowAlive ? windowAlive.data() : this,
                                            uiText(&L::paymentDeleted, "Payment deleted"));
                finishSheet();
            } catch (...) {
                if (self) SnackBarHelper::showApiError(this, std::current_exception());
            }
            co_return;
        }
    }
}

QCoro::Task<std::optional<ProjectPaymentDetailSheet::EditEntry>> ProjectPaymentDetailSheet::askEditDialog(
    QWidget* context, Payment payment, QString currencyCode, PaymentScreenHooks hooks) {
    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("projectPaymentEditDialog"));
    dialog->setWindowTitle(uiText(&L::edit, "Edit"));
    dialog->setFixedWidth(420);
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(uiText(&L::edit, "Edit"));
    styleLabel(title, TextRole::titleLarge, {}, 600);
    column->addWidget(title);
    AppFormFieldOptions amountOptions;
    amountOptions.label = uiText(&L::sortByAmount, "Amount");
    amountOptions.prefixText =
        AppCurrencyInfo::symbol(AppCurrencyInfo::fromCode(currencyCode)) + QLatin1Char(' ');
    amountOptions.inputFormatters = {std::make_shared<CurrencyInputFormatter>(currencyCode, false)};
    // An emptied amount is a mistake to point out, never a payment of 0.
    amountOptions.validator = [](const QString& text) { return receiptAmountProblem(text); };
    auto* amount = new AppFormField(std::move(amountOptions));
    amount->setObjectName(QStringLiteral("projectPaymentEditAmount"));
    amount->setText(CurrencyInputFormatter::fieldText(currencyCode, payment.amount));
    column->addWidget(amount);
    auto date = std::make_shared<QDate>(payment.paymentDate.toQDateTime().date());
    QLabel* dateText = nullptr;
    column->addWidget(paymentDateField(
        hooks, dialog, [date] { return *date; },
        [date, &dateText](QDate picked) {
            *date = picked;
            if (dateText) dateText->setText(mediumDateText(picked));
        },
        &dateText));
    dateText->setText(mediumDateText(*date));
    AppFormFieldOptions referenceOptions;
    referenceOptions.label = uiText(&L::referenceNumber, "Reference Number");
    auto* reference = new AppFormField(std::move(referenceOptions));
    reference->setText(payment.referenceNumber.value_or(QString()));
    column->addWidget(reference);
    auto* notes = AppFormField::multiline(uiText(&L::supplierNotes, "Notes"), nullptr, {}, 2);
    notes->setText(payment.notes.value_or(QString()));
    column->addWidget(notes);
    auto answer = std::make_shared<std::optional<EditEntry>>();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"));
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    auto* save = new QPushButton(uiText(&L::save, "Save"));
    save->setObjectName(QStringLiteral("projectPaymentEditSave"));
    save->setProperty("hmVariant", QStringLiteral("filled"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(save, &QPushButton::clicked, dialog, [=] {
        if (!amount->validate()) return;
        *answer =
            EditEntry{CurrencyInputFormatter::parse(amount->text()), *date, reference->text(), notes->text()};
        dialog->accept();
    });
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    co_await runDialog(dialog);
    co_return *answer;
}

}  // namespace hm
