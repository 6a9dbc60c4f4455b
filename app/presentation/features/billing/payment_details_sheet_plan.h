#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace hm {

struct Payment;

// The actions of a payment's details sheet in the payments list. Refunding and deleting need
// "payments.refund": an action the user may not take is not offered (the backend refuses it all the same).
struct PaymentDetailsSheetPlan {
    // Completed or partly refunded, and not itself a refund (its method names no refund).
    bool canRefund = false;
    QString refundLabel;
    // "invoice", "refund", "delete" or empty (no button).
    QString primary;
    // The "More" entries in order: "refund", "divider", "delete".
    QStringList menu;

    static PaymentDetailsSheetPlan of(const Payment& payment, const std::function<bool(const QString&)>& may);
};

}  // namespace hm
