#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>

#include "data/models/billing/payment.h"
#include "presentation/features/billing/payment_detail_hooks.h"
#include "presentation/features/billing/payment_screen_hooks.h"

namespace hm {

namespace state {
class ProviderContainer;
}
class AppBottomSheet;

// What the sheet of one job payment offers, by the payment's status, in the order the user sees them.
enum class PaymentSheetAction { markAsPaid, copyLink, refund, linkQuickBooks, viewInvoice, edit, remove };

struct PaymentSheetPlan {
    QList<PaymentSheetAction> actions;
    PaymentSheetAction primary = PaymentSheetAction::remove;
    QList<PaymentSheetAction> more;  // the rest, behind "More"

    // `quickBooksLinkable`: the company is connected and the app can link a payment to one in QuickBooks.
    static PaymentSheetPlan of(const Payment& payment, bool quickBooksLinkable);
};

// One payment of a job in full, with what its status allows: mark a deposit request paid, copy its link,
// refund, open its invoice, edit, delete. Every change reloads the job's money views and closes the sheet.
class ProjectPaymentDetailSheet : public QWidget {
public:
    ProjectPaymentDetailSheet(state::ProviderContainer& container, Payment payment, PaymentDetailHooks hooks,
                              AppBottomSheet* sheet, QWidget* parent = nullptr);

    static QCoro::Task<> show(state::ProviderContainer& container, QWidget* context, Payment payment);

    QCoro::Task<> run(PaymentSheetAction action);
    // The edit dialog, answered by tests; none when cancelled. An emptied amount never reaches here.
    struct EditEntry {
        double amount = 0;
        QDate date;
        QString reference;
        QString notes;
    };
    using AskEdit =
        std::function<QCoro::Task<std::optional<EditEntry>>(QWidget*, const Payment&, QString code)>;
    void setAskEdit(AskEdit ask) { askEdit_ = std::move(ask); }

    static QCoro::Task<std::optional<EditEntry>> askEditDialog(QWidget* context, Payment payment,
                                                               QString currencyCode,
                                                               PaymentScreenHooks hooks);

private:
    static void refreshJob(state::ProviderContainer& container, const Payment& payment);
    void finishSheet();

    state::ProviderContainer& container_;
    Payment payment_;
    PaymentDetailHooks hooks_;
    AppBottomSheet* sheet_;
    AskEdit askEdit_;
};

}  // namespace hm
