#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "presentation/features/billing/billing_list_hooks.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}
struct Installment;
struct Invoice;
struct Payment;
struct PaymentPlan;
class PaymentPlanEditorRows;

// What the reminder dialog hands back.
struct InstallmentReminder {
    QString email;
    std::optional<QString> customMessage;
    bool sendSms = false;
    std::optional<QString> smsMessage;
};

// What the reminder dialog shows besides its fields.
struct InstallmentReminderSetup {
    QString clientName;
    QString email;
    // "Installment 2 · $100.00 · Mar 3, 2026", money masked when hidden.
    QString summary;
};

// The questions the plan card asks; every one has a working default, tests replace them.
struct InstallmentActionServices {
    BillingListHooks hooks;
    std::function<QCoro::Task<std::optional<Payment>>(QWidget*, QList<Payment> linkable)> pickRecordedPayment;
    // Loads the instalment's QuickBooks candidates, lets the user pick and links; true when linked.
    std::function<QCoro::Task<bool>(QWidget*, QString installmentId)> linkQuickBooksPayment;
    // The new amount (above zero) and due date, or nothing when cancelled.
    std::function<QCoro::Task<std::optional<std::pair<double, QDate>>>(QWidget*, Installment,
                                                                       QString currency)>
        askInstallmentChange;
    std::function<QCoro::Task<std::optional<InstallmentReminder>>(QWidget*, InstallmentReminderSetup)>
        askReminder;
    std::function<QCoro::Task<bool>(QWidget*, QString title, QString message)> confirmDelete;
    // Lets the user redistribute the rows; true when they are to be saved.
    std::function<QCoro::Task<bool>(QWidget*, std::shared_ptr<PaymentPlanEditorRows> rows, QString currency)>
        editPlan;

    void fillDefaults(state::ProviderContainer& container);
};

// The actions on an invoice's payment plan: one instalment's sheet and what its entries run, and the plan
// editor. They report to `host` (the invoice page), which outlives the card that every reload rebuilds.
class InstallmentActions {
public:
    InstallmentActions(state::ProviderContainer& container, QWidget* host, QString invoiceId,
                       InstallmentActionServices services = {});

    // Opens the instalment's sheet; `payments` is null while the invoice's payments are not loaded.
    QCoro::Task<> openSheet(Installment installment, std::shared_ptr<const QList<Payment>> payments,
                            bool moneyShown);
    // Runs one entry of the sheet ("pay", "link", "link_qb", "unlink", "edit", "send", "delete").
    QCoro::Task<> run(QString entry, Installment installment, std::shared_ptr<const QList<Payment>> payments,
                      bool moneyShown);
    QCoro::Task<> editPlan(PaymentPlan plan);
    // Whether the signed-in user holds the right (every right when the page was given no check).
    bool may(const QString& permission) const;

private:
    QCoro::Task<> setLink(Installment installment, bool link, std::optional<QString> paymentId);
    QCoro::Task<> edit(Installment installment);
    QCoro::Task<> remind(Installment installment, bool moneyShown);
    QCoro::Task<> remove(Installment installment);
    std::optional<Invoice> invoice() const;
    QString currency() const;
    QString money(double amount, bool shown) const;

    state::ProviderContainer& container_;
    QWidget* host_;
    QString invoiceId_;
    InstallmentActionServices services_;
};

}  // namespace hm
