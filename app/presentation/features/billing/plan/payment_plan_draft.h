#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "data/json/json_fwd.h"
#include "data/models/billing/payment_plan.h"

namespace hm {

// One instalment of a plan that is being laid out.
struct InstallmentPreview {
    int number = 1;
    QDate dueDate;
    double amount = 0;
    bool operator==(const InstallmentPreview&) const = default;
};

// A payment plan before it exists: the balance spread over 2 to 24 instalments at a frequency from a first
// date. Amounts are in cents so that they always add up to the balance: the cents that do not divide evenly
// go one each to the first instalments.
class PaymentPlanDraft {
public:
    static constexpr int kMinInstallments = 2;
    static constexpr int kMaxInstallments = 24;

    PaymentPlanDraft(double balance, QDate firstDate);

    double balance() const { return balance_; }
    PaymentPlanFrequency frequency = PaymentPlanFrequency::monthly;
    QDate firstDate;

    // The catalogue key of what is wrong with the number typed, none when it is usable.
    static std::optional<QString> countIssue(const QString& text);
    // Lays the instalments out again for `count` (ignored when not usable); forgets edits.
    void layOut(int count);
    // The user's own amount and date for one instalment; the others share what is left evenly. False when
    // the amount is not between 0.01 and what the other instalments can leave.
    bool edit(int number, double amount, QDate dueDate);
    const QList<InstallmentPreview>& installments() const { return installments_; }
    // The due date of the instalment at `index` (from 0); "custom" steps monthly until the user moves a date.
    QDate dueDateOf(int index) const;
    // The request that creates the plan (see docs/payment_plan_creation.md).
    Json createBody() const;

private:
    double balance_ = 0;
    QList<InstallmentPreview> installments_;
};

// "Weekly", "Bi-weekly", "Monthly" or "Custom": the same English words in every language.
QString paymentPlanFrequencyLabel(PaymentPlanFrequency frequency);

// The balance a new plan spreads: what is still owed, or the whole total while nothing was paid.
double paymentPlanBalance(double balanceDue, double totalPaid, double total);

}  // namespace hm
