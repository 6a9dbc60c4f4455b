#pragma once

#include <QList>
#include <memory>

class QWidget;

namespace hm {

struct Invoice;
struct Payment;
class InstallmentActions;

// The invoice's payment plan: its state, how many instalments are paid, the deposit credit and one row per
// instalment, each opening its sheet of actions; a pencil redistributes the unpaid ones. `payments` is null
// while the invoice's payments are not loaded: the rows then show no "Paid via" line and no deposit.
QWidget* invoicePlanCard(const Invoice& invoice, std::shared_ptr<const QList<Payment>> payments,
                         bool moneyShown, InstallmentActions* actions);

}  // namespace hm
