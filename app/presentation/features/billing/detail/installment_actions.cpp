#include "presentation/features/billing/detail/installment_actions.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/billing/payment_plan.h"
#include "data/models/integration/quickbooks_connection.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payment_plan_actions.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/payments/link_payment_picker.h"
#include "presentation/common/payments/link_qb_payment_pickers.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/detail/installment_reminder_dialog.h"
#include "presentation/features/billing/detail/invoice_plan_rules.h"
#include "presentation/features/billing/detail/payment_plan_editor_dialog.h"
#include "presentation/features/quotes/installment_edit_dialog.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString installmentDateText(const DateTime& value) {
    const DateTime local = value.toLocal();
    return uiTexts().formatShortDate(QDate(local.year(), local.month(), local.day()));
}

QString installmentJsonText(const std::optional<JsonValue>& value, const char* key) {
    if (!value || !value->isObject()) return {};
    const auto it = value->get().find(key);
    return it != value->get().end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                       : QString();
}

struct InstallmentSheetEntry {
    QString label;
    char16_t icon;
    QColor color;
};

InstallmentSheetEntry installmentSheetEntry(const QString& value, const HmColors& colors) {
    const AppLocalizations& texts = uiTexts();
    const QColor green = QColor::fromRgba(0xFF2B7A48);
    const QColor red = QColor::fromRgba(0xFFBF2E28);
    if (value == u"paid") return {texts.paymentStatusPaid(), 0xe86c, green};
    if (value == u"unlink") return {texts.unlinkPayment(), 0xe16f, colors[u"muted"]};
    if (value == u"pay") return {texts.markAsPaid(), 0xe92d, green};
    if (value == u"link") return {texts.linkToExistingPayment(), 0xe6b1, colors[u"primary"]};
    if (value == u"link_qb") return {texts.linkToExistingQuickbooksPayment(), 0xe157, colors[u"primary"]};
    if (value == u"edit") return {texts.edit(), 0xe3c9, colors[u"primary"]};
    if (value == u"send") return {texts.send(), 0xe163, colors[u"primary"]};
    return {texts.delete_(), 0xe872, red};
}

}  // namespace

void InstallmentActionServices::fillDefaults(state::ProviderContainer& container) {
    if (!hooks.push) hooks = BillingListHooks::shell(container);
    if (!linkQuickBooksPayment) {
        linkQuickBooksPayment = [&container](QWidget* context, QString installmentId) {
            return showLinkQbInstallmentPaymentPicker(context, container, std::move(installmentId));
        };
    }
    if (!askInstallmentChange) {
        askInstallmentChange = [](QWidget* context, Installment installment,
                                  QString currency) -> QCoro::Task<std::optional<std::pair<double, QDate>>> {
            InstallmentEditLimits limits;
            limits.title = uiTexts().edit() + QLatin1Char(' ') +
                           uiTexts().installmentNumber(int(installment.installmentNumber));
            limits.firstDate = QDate(2020, 1, 1);
            limits.lastDate = QDate(2030, 1, 1);
            limits.positiveOnly = true;
            const QDateTime due = installment.dueDate.toLocal().toQDateTime();
            auto asked = InstallmentEditDialog::askWithin(
                context, currency, int(installment.installmentNumber), installment.amount, due, limits);
            const auto answer = co_await std::move(asked);

            if (!answer) co_return std::nullopt;
            co_return std::make_pair(answer->first, answer->second.date());
        };
    }
    if (!askReminder) askReminder = &InstallmentReminderDialog::ask;
    if (!confirmDelete) {
        confirmDelete = [](QWidget* context, QString title, QString message) -> QCoro::Task<bool> {
            const std::optional<bool> answer =
                co_await ConfirmationDialog::showDelete(context, title, message);
            co_return answer == true;
        };
    }
    if (!editPlan) editPlan = &PaymentPlanEditorDialog::ask;
}

InstallmentActions::InstallmentActions(state::ProviderContainer& container, QWidget* host, QString invoiceId,
                                       InstallmentActionServices services)
    : container_(container), host_(host), invoiceId_(std::move(invoiceId)), services_(std::move(services)) {
    services_.fillDefaults(container_);
    if (!services_.pickRecordedPayment) {
        services_.pickRecordedPayment = [this](QWidget* context, QList<Payment> linkable) {
            return LinkPaymentPicker::pickRecordedPayment(
                context, std::move(linkable), [this](double amount) { return money(amount, true); },
                installmentDateText);
        };
    }
}

bool InstallmentActions::may(const QString& permission) const {
    return !services_.hooks.may || services_.hooks.may(permission);
}

std::optional<Invoice> InstallmentActions::invoice() const {
    const auto value = container_.read(invoiceProvider(invoiceId_));
    if (const Invoice* held = value.valueOrNull()) return *held;
    return std::nullopt;
}

QString InstallmentActions::currency() const {
    const std::optional<Invoice> held = invoice();
    return held && !held->currency.isEmpty() ? held->currency : QStringLiteral("USD");
}

QString InstallmentActions::money(double amount, bool shown) const {
    return shown ? quoteMoneyText(currency(), amount) : QStringLiteral("***");
}

QCoro::Task<> InstallmentActions::openSheet(Installment installment,
                                            std::shared_ptr<const QList<Payment>> payments, bool moneyShown) {
    QPointer<QWidget> host(host_);
    const auto connectionValue = container_.read(quickBooksConnectionProvider);
    const auto* connection = connectionValue.valueOrNull();
    const bool quickBooks = connection && connection->has_value();
    std::optional<Invoice> held = invoice();
    bool linkable = false;
    if (payments && held && held->paymentPlan)
        linkable = !invoice_plan::linkablePayments(*held->paymentPlan, *payments).isEmpty();
    const QStringList entries = invoice_plan::sheetEntries(
        installment, linkable, quickBooks, [this](const QString& permission) { return may(permission); });
    const QString title = uiTexts().installmentNumber(int(installment.installmentNumber));
    const QString subtitle = money(installment.amount, moneyShown) + QStringLiteral(" · ") +
                             installmentDateText(installment.dueDate);
    // Named before awaiting: GCC 12 destroys temporaries of an awaited expression twice.
    const AppBottomSheet::Builder builder = [entries, title, subtitle](AppBottomSheet* sheet) -> QWidget* {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("installmentSheet"));
        const HmColors& colors = hmColors(sheet);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(16, 0, 16, 16);
        column->setSpacing(2);
        auto* heading = new QLabel(title, box);
        styleLabel(heading, TextRole::titleMedium, {}, QFont::DemiBold);
        column->addWidget(heading);
        auto* caption = new QLabel(subtitle, box);
        caption->setTextFormat(Qt::PlainText);
        styleLabel(caption, TextRole::bodyMedium, colors[u"muted"]);
        column->addWidget(caption);
        auto* divider = new QFrame(box);
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
        for (const QString& value : entries) {
            const InstallmentSheetEntry entry = installmentSheetEntry(value, colors);
            QWidget* row = nullptr;
            if (value == u"paid") {
                row = new QWidget(box);
            } else {
                auto* tappable = new TappableRow(false, box);
                QObject::connect(tappable, &TappableRow::clicked, sheet,
                                 [sheet, value] { sheet->finish(QVariant(value)); });
                row = tappable;
            }
            row->setObjectName(QStringLiteral("installmentEntry_") + value);
            row->setMinimumHeight(48);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(8, 4, 8, 4);
            line->setSpacing(16);
            auto* icon = new QLabel(row);
            icon->setPixmap(glyphPixmap(entry.icon, 22, entry.color));
            line->addWidget(icon);
            auto* label = new QLabel(entry.label, row);
            styleLabel(label, TextRole::bodyLarge, value == u"delete" ? entry.color : QColor());
            line->addWidget(label, 1);
            column->addWidget(row);
        }
        column->addStretch(1);
        return box;
    };
    auto opened = AppBottomSheet::show(host_, builder, 0.5, true);
    const std::optional<QVariant> chosen = co_await std::move(opened);
    if (!host || !chosen || !chosen->isValid()) co_return;
    co_await run(chosen->toString(), std::move(installment), std::move(payments), moneyShown);
}

QCoro::Task<> InstallmentActions::run(QString entry, Installment installment,
                                      std::shared_ptr<const QList<Payment>> payments, bool moneyShown) {
    QPointer<QWidget> host(host_);
    if (entry == u"pay") {
        const QString invoiceId = invoiceId_;
        state::ProviderContainer& container = container_;
        // The payment page reports nothing back: the invoice is read again once it closes.
        services_.hooks.push(QStringLiteral("/payment/") + invoiceId_ + QStringLiteral("?installmentId=") +
                                 QString::fromUtf8(QUrl::toPercentEncoding(installment.id)),
                             [host, &container, invoiceId] {
                                 if (!host) return;
                                 container.invalidate(invoiceProvider(invoiceId));
                                 container.invalidate(invoicePaymentsProvider(invoiceId));
                             });
    } else if (entry == u"link") {
        const std::optional<Invoice> held = invoice();
        if (!payments || !held || !held->paymentPlan) co_return;
        const QList<Payment> linkable = invoice_plan::linkablePayments(*held->paymentPlan, *payments);
        const std::optional<Payment> chosen = co_await services_.pickRecordedPayment(host_, linkable);
        if (!host || !chosen) co_return;
        co_await setLink(std::move(installment), true, chosen->id);
    } else if (entry == u"link_qb") {
        const bool linked = co_await services_.linkQuickBooksPayment(host_, installment.id);
        if (!host || !linked) co_return;
        container_.invalidate(invoiceProvider(invoiceId_));
        container_.invalidate(invoicePaymentsProvider(invoiceId_));
    } else if (entry == u"unlink") {
        co_await setLink(std::move(installment), false, std::nullopt);
    } else if (entry == u"edit") {
        co_await edit(std::move(installment));
    } else if (entry == u"send") {
        co_await remind(std::move(installment), moneyShown);
    } else if (entry == u"delete") {
        co_await remove(std::move(installment));
    }
}

QCoro::Task<> InstallmentActions::setLink(Installment installment, bool link,
                                          std::optional<QString> paymentId) {
    QPointer<QWidget> host(host_);
    try {
        auto call = container_.notifier(paymentPlanActionsProvider)
                        ->setInstallmentPaymentLink(installment.id, invoiceId_, link, paymentId);
        co_await std::move(call);
    } catch (...) {
        if (host) SnackBarHelper::showApiError(host, std::current_exception());
        co_return;
    }
    if (!host) co_return;
    container_.invalidate(invoicePaymentsProvider(invoiceId_));
    SnackBarHelper::showSuccess(
        host, link ? uiTexts().installmentMarkedPaid() : uiTexts().installmentPaymentUnlinked());
}

QCoro::Task<> InstallmentActions::edit(Installment installment) {
    QPointer<QWidget> host(host_);
    const auto answer = co_await services_.askInstallmentChange(host_, installment, currency());
    if (!host || !answer) co_return;
    try {
        auto call =
            container_.notifier(paymentPlanActionsProvider)
                ->updateInstallment(installment.id, answer->first,
                                    answer->second.toString(QStringLiteral("yyyy-MM-dd")), invoiceId_);
        co_await std::move(call);
        if (host) SnackBarHelper::showSuccess(host, uiTexts().installmentUpdated());
    } catch (...) {
        if (host) SnackBarHelper::showApiError(host, std::current_exception());
    }
}

QCoro::Task<> InstallmentActions::remind(Installment installment, bool moneyShown) {
    QPointer<QWidget> host(host_);
    InstallmentReminderSetup setup;
    if (const std::optional<Invoice> held = invoice()) {
        setup.clientName = held->clientName.value_or(QString());
        const QString accountEmail = installmentJsonText(held->billToAccount, "email");
        setup.email = held->billToType == u"account" && !accountEmail.isEmpty()
                          ? accountEmail
                          : held->clientEmail.value_or(QString());
    }
    setup.summary = uiTexts().installmentNumber(int(installment.installmentNumber)) + QStringLiteral(" · ") +
                    money(installment.amount, moneyShown) + QStringLiteral(" · ") +
                    installmentDateText(installment.dueDate);
    const std::optional<InstallmentReminder> reminder = co_await services_.askReminder(host_, setup);
    if (!host || !reminder) co_return;
    try {
        auto call =
            container_.notifier(paymentPlanActionsProvider)
                ->sendInstallmentInvoice(
                    installment.id, reminder->customMessage,
                    reminder->email.isEmpty() ? std::nullopt : std::optional<QString>(reminder->email),
                    reminder->sendSms, reminder->smsMessage);
        const Json answer = co_await std::move(call);
        if (host)
            SnackBarHelper::showSuccess(host, uiTexts().reminderSentVia() + QLatin1Char(' ') +
                                                  invoice_plan::reminderChannels(answer));
    } catch (...) {
        if (host) SnackBarHelper::showApiError(host, std::current_exception());
    }
}

QCoro::Task<> InstallmentActions::remove(Installment installment) {
    QPointer<QWidget> host(host_);
    const bool confirmed = co_await services_.confirmDelete(
        host_, uiTexts().deleteZeroInstallmentTitle(),
        uiTexts().deleteZeroInstallmentConfirm(int(installment.installmentNumber)));
    if (!host || !confirmed) co_return;
    try {
        auto call =
            container_.notifier(paymentPlanActionsProvider)->deleteInstallment(installment.id, invoiceId_);
        co_await std::move(call);
        if (host) SnackBarHelper::showSuccess(host, uiTexts().installmentDeleted());
    } catch (...) {
        if (host) SnackBarHelper::showApiError(host, std::current_exception());
    }
}

QCoro::Task<> InstallmentActions::editPlan(PaymentPlan plan) {
    QPointer<QWidget> host(host_);
    const QString code = currency();
    auto rows = std::make_shared<PaymentPlanEditorRows>(plan, code);
    const bool save = co_await services_.editPlan(host_, rows, code);
    if (!host || !save) co_return;
    try {
        auto call = container_.notifier(paymentPlanActionsProvider)
                        ->saveInstallments(plan.id, rows->entries(), invoiceId_);
        co_await std::move(call);
        if (host) SnackBarHelper::showSuccess(host, uiTexts().paymentPlanUpdated());
    } catch (...) {
        if (host) SnackBarHelper::showApiError(host, std::current_exception());
    }
}

}  // namespace hm
