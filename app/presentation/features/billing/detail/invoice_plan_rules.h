#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

struct Installment;
struct Payment;
struct PaymentPlan;

// What the invoice's plan card works out from the plan and the invoice's payments on every build.
namespace invoice_plan {

// Active with at least one instalment still to pay: only then may its instalments be redistributed.
bool editable(const PaymentPlan& plan);
int paidCount(const PaymentPlan& plan);
// Every applied deposit counts, whatever its status.
double appliedDepositTotal(const QList<Payment>& payments);
// Completed payments that no instalment of the plan points at yet, in the order they came.
QList<Payment> linkablePayments(const PaymentPlan& plan, const QList<Payment>& payments);
// The payment that settled a paid instalment, when the invoice's payments hold it.
std::optional<Payment> settlingPayment(const Installment& installment, const QList<Payment>& payments);

// The entries of an instalment's sheet, in order: "paid" (a label), "unlink", "pay", "link", "link_qb",
// "edit", "send", "delete" (only for an amount that rounds to nothing). Changing the plan (links, amounts,
// removal) needs "payments.manage_plans" and recording its payment "payments.create"; without a `may` every
// entry is offered.
QStringList sheetEntries(const Installment& installment, bool hasLinkablePayments, bool quickBooksConnected,
                         const std::function<bool(const QString&)>& may = {});

// "Email", "SMS" or "Email & SMS" from the answer of a reminder; "Email" when it names neither.
QString reminderChannels(const Json& answer);

// The same day number one calendar month later; a day the month lacks runs on into the next one (31
// January gives 3 March in a common year).
QDate nextMonthSameDay(QDate date);

}  // namespace invoice_plan

// The rows of the plan editor: the unpaid instalments, whose amounts must keep adding up to what they
// added up to when the editor opened.
class PaymentPlanEditorRows {
public:
    struct Row {
        std::optional<QString> id;  // none for a row added in the editor
        QString amountText;
        QDate dueDate;
    };

    PaymentPlanEditorRows(const PaymentPlan& plan, const QString& currencyCode);

    const std::vector<Row>& rows() const { return rows_; }
    double target() const { return target_; }
    double sum() const;
    double remainder() const { return target_ - sum(); }
    bool balanced() const;
    bool mayRemove() const { return rows_.size() >= 2; }

    void setAmountText(int index, QString text);
    void setDueDate(int index, QDate date);
    void remove(int index);
    // A row of 0 due a month after the last one.
    void add();
    // The body's "installments": "id" only for rows that exist, "amount" and "due_date" ("yyyy-MM-dd").
    Json entries() const;

private:
    QString currencyCode_;
    std::vector<Row> rows_;
    double target_ = 0;
};

}  // namespace hm
