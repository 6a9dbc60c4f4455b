#include "presentation/features/billing/detail/invoice_plan_rules.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "data/json/json.h"
#include "data/models/billing/payment.h"
#include "data/models/billing/payment_plan.h"
#include "presentation/common/forms/currency_input_formatter.h"

namespace hm {
namespace invoice_plan {

bool editable(const PaymentPlan& plan) {
    if (plan.status != PaymentPlanStatus::active) return false;
    for (const Installment& installment : plan.installments) {
        if (installment.status != InstallmentStatus::paid) return true;
    }
    return false;
}

int paidCount(const PaymentPlan& plan) {
    int paid = 0;
    for (const Installment& installment : plan.installments)
        paid += installment.status == InstallmentStatus::paid;
    return paid;
}

double appliedDepositTotal(const QList<Payment>& payments) {
    double total = 0;
    for (const Payment& payment : payments) {
        if (payment.isAppliedDeposit) total += payment.amount;
    }
    return total;
}

QList<Payment> linkablePayments(const PaymentPlan& plan, const QList<Payment>& payments) {
    QSet<QString> linked;
    for (const Installment& installment : plan.installments) {
        if (installment.paymentId) linked.insert(*installment.paymentId);
    }
    // A later payment with the same id stands for it, in the place the id first took.
    QList<QString> order;
    QHash<QString, Payment> byId;
    for (const Payment& payment : payments) {
        if (!byId.contains(payment.id)) order.append(payment.id);
        byId.insert(payment.id, payment);
    }
    QList<Payment> linkable;
    for (const QString& id : order) {
        const Payment& payment = byId[id];
        if (payment.status == PaymentStatus::completed && !linked.contains(id)) linkable.append(payment);
    }
    return linkable;
}

std::optional<Payment> settlingPayment(const Installment& installment, const QList<Payment>& payments) {
    if (installment.status != InstallmentStatus::paid || !installment.paymentId) return std::nullopt;
    std::optional<Payment> found;
    for (const Payment& payment : payments) {
        if (payment.id == *installment.paymentId) found = payment;
    }
    return found;
}

QStringList sheetEntries(const Installment& installment, bool hasLinkablePayments, bool quickBooksConnected,
                         const std::function<bool(const QString&)>& may) {
    const bool manage = !may || may(QStringLiteral("payments.manage_plans"));
    const bool record = !may || may(QStringLiteral("payments.create"));
    if (installment.status == InstallmentStatus::paid) {
        QStringList entries{QStringLiteral("paid")};
        if (manage) entries << QStringLiteral("unlink");
        return entries;
    }
    QStringList entries;
    if (record) entries << QStringLiteral("pay");
    if (manage && hasLinkablePayments) entries << QStringLiteral("link");
    if (manage && quickBooksConnected) entries << QStringLiteral("link_qb");
    if (manage) entries << QStringLiteral("edit");
    entries << QStringLiteral("send");
    if (manage && std::abs(installment.amount) < 0.01) entries << QStringLiteral("delete");
    return entries;
}

QString reminderChannels(const Json& answer) {
    auto flag = [&answer](const char* key) {
        if (!answer.is_object()) return false;
        const auto it = answer.find(key);
        return it != answer.end() && it->is_boolean() && it->get<bool>();
    };
    QStringList channels;
    if (flag("email_sent")) channels << QStringLiteral("Email");
    if (flag("sms_sent")) channels << QStringLiteral("SMS");
    return channels.isEmpty() ? QStringLiteral("Email") : channels.join(QStringLiteral(" & "));
}

QDate nextMonthSameDay(QDate date) {
    const QDate first = QDate(date.year(), date.month(), 1).addMonths(1);
    return first.addDays(date.day() - 1);
}

}  // namespace invoice_plan

PaymentPlanEditorRows::PaymentPlanEditorRows(const PaymentPlan& plan, const QString& currencyCode)
    : currencyCode_(currencyCode) {
    for (const Installment& installment : plan.installments) {
        if (installment.status == InstallmentStatus::paid) continue;
        target_ += installment.amount;
        const DateTime due = installment.dueDate.toLocal();
        rows_.push_back({installment.id, CurrencyInputFormatter::fieldText(currencyCode_, installment.amount),
                         QDate(due.year(), due.month(), due.day())});
    }
}

double PaymentPlanEditorRows::sum() const {
    double total = 0;
    for (const Row& row : rows_) total += CurrencyInputFormatter::parse(row.amountText);
    return total;
}

bool PaymentPlanEditorRows::balanced() const {
    return std::abs(remainder()) < 0.01;
}

void PaymentPlanEditorRows::setAmountText(int index, QString text) {
    if (index >= 0 && index < int(rows_.size())) rows_[size_t(index)].amountText = std::move(text);
}

void PaymentPlanEditorRows::setDueDate(int index, QDate date) {
    if (index >= 0 && index < int(rows_.size()) && date.isValid()) rows_[size_t(index)].dueDate = date;
}

void PaymentPlanEditorRows::remove(int index) {
    if (mayRemove() && index >= 0 && index < int(rows_.size())) rows_.erase(rows_.begin() + index);
}

void PaymentPlanEditorRows::add() {
    const QDate last = rows_.empty() ? QDate::currentDate() : rows_.back().dueDate;
    rows_.push_back({std::nullopt, CurrencyInputFormatter::fieldText(currencyCode_, 0),
                     invoice_plan::nextMonthSameDay(last)});
}

Json PaymentPlanEditorRows::entries() const {
    Json list = Json::array();
    for (const Row& row : rows_) {
        Json entry = Json::object();
        if (row.id) entry["id"] = row.id->toStdString();
        entry["amount"] = CurrencyInputFormatter::parse(row.amountText);
        entry["due_date"] = row.dueDate.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace hm
