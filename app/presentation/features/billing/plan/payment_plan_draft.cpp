#include "presentation/features/billing/plan/payment_plan_draft.h"

#include <cmath>

#include "data/json/enum_table.h"
#include "data/json/json.h"

namespace hm {
namespace {

qint64 planCents(double amount) {
    return std::llround(amount * 100);
}

// Spreads `cents` over `count` instalments; the first ones take one more cent each while some are left.
QList<qint64> planShares(qint64 cents, int count) {
    QList<qint64> shares;
    if (count <= 0) return shares;
    const qint64 base = cents / count;
    qint64 left = cents - base * count;
    for (int i = 0; i < count; ++i) {
        shares.append(base + (left > 0 ? 1 : 0));
        if (left > 0) --left;
    }
    return shares;
}

}  // namespace

double paymentPlanBalance(double balanceDue, double totalPaid, double total) {
    return balanceDue > 0 || totalPaid > 0 ? balanceDue : total;
}

PaymentPlanDraft::PaymentPlanDraft(double balance, QDate first) : firstDate(first), balance_(balance) {}

std::optional<QString> PaymentPlanDraft::countIssue(const QString& text) {
    if (text.trimmed().isEmpty()) return QStringLiteral("pleaseEnterNumberOfInstallments");
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    if (!ok || count < kMinInstallments) return QStringLiteral("mustBeAtLeast2Installments");
    if (count > kMaxInstallments) return QStringLiteral("maximum24Installments");
    return std::nullopt;
}

QDate PaymentPlanDraft::dueDateOf(int index) const {
    switch (frequency) {
        case PaymentPlanFrequency::weekly:
            return firstDate.addDays(7 * index);
        case PaymentPlanFrequency::biweekly:
            return firstDate.addDays(14 * index);
        case PaymentPlanFrequency::monthly:
        case PaymentPlanFrequency::custom:
            break;
    }
    // Counted from the first date, so a plan starting on the 31st comes back to the 31st after February.
    return firstDate.addMonths(index);
}

void PaymentPlanDraft::layOut(int count) {
    installments_.clear();
    if (count < kMinInstallments || count > kMaxInstallments || balance_ <= 0) return;
    const QList<qint64> shares = planShares(planCents(balance_), count);
    for (int i = 0; i < count; ++i) installments_.append({i + 1, dueDateOf(i), double(shares[i]) / 100});
}

bool PaymentPlanDraft::edit(int number, double amount, QDate dueDate) {
    const int count = int(installments_.size());
    if (number < 1 || number > count) return false;
    const qint64 total = planCents(balance_);
    const qint64 own = planCents(amount);
    // Every other instalment keeps at least one cent.
    if (own < 1 || own > total - (count - 1)) return false;
    const QList<qint64> shares = planShares(total - own, count - 1);
    int next = 0;
    for (InstallmentPreview& installment : installments_) {
        if (installment.number == number) {
            installment.amount = double(own) / 100;
            installment.dueDate = dueDate;
        } else {
            installment.amount = double(shares[next++]) / 100;
        }
    }
    return true;
}

Json PaymentPlanDraft::createBody() const {
    Json body = Json::object();
    body["number_of_installments"] = installments_.size();
    body["frequency"] = std::string(enumJsonValue(frequency));
    body["first_payment_date"] = firstDate.toString(Qt::ISODate).toStdString();
    Json rows = Json::array();
    for (const InstallmentPreview& installment : installments_) {
        Json row = Json::object();
        row["installment_number"] = installment.number;
        row["amount"] = installment.amount;
        row["due_date"] = installment.dueDate.toString(Qt::ISODate).toStdString();
        rows.push_back(row);
    }
    body["installments"] = rows;
    return body;
}

QString paymentPlanFrequencyLabel(PaymentPlanFrequency frequency) {
    switch (frequency) {
        case PaymentPlanFrequency::weekly:
            return QStringLiteral("Weekly");
        case PaymentPlanFrequency::biweekly:
            return QStringLiteral("Bi-weekly");
        case PaymentPlanFrequency::monthly:
            return QStringLiteral("Monthly");
        case PaymentPlanFrequency::custom:
            break;
    }
    return QStringLiteral("Custom");
}

}  // namespace hm
