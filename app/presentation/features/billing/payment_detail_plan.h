#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace hm {

struct Payment;

// What can still be done to a recorded payment, and who may do it: refunds and deletion need
// "payments.refund"; corrections, the deposit flag and the export to QuickBooks need "payments.create". An
// action the user may not take is not offered.
struct PaymentDetailPlan {
    bool canRefund = false;       // completed or partly refunded, and not itself a refund
    bool pendingDeposit = false;  // a pending "deposit" of an estimate
    bool canCorrect = false;      // pending or completed
    bool hasDepositLink = false;
    QString refundLabel;  // "Refund in QuickBooks" for a QuickBooks payment of another gateway
    // "mark_paid", "refund", "deposit" or empty (no main button).
    QString mainAction;
    // The "More" entries in order: "copy", "open", "correct", "deposit", "delete".
    QStringList menu;
    bool showSection = false;
    bool showDeleteButton = false;  // in the app bar
    bool showExportButton = false;  // in the app bar, before the connection is asked

    static PaymentDetailPlan of(const Payment& payment, const std::function<bool(const QString&)>& may);
};

}  // namespace hm
