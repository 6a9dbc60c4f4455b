#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>
#include <optional>

#include "core/utils/currency_format_context.h"
#include "data/models/billing/payment.h"

class QLabel;

namespace hm {

class AppFormField;

// What the card gateway answered to a refund of a charge.
struct GatewayRefundResult {
    bool success = false;
    std::optional<QString> declineMessage;
};

// The two operations behind a refund: moving money back through the accounting service's card gateway,
// and recording the refund on the backend.
struct RefundOperations {
    std::function<QCoro::Task<GatewayRefundResult>(QString chargeId, double amount)> refundCharge;
    std::function<QCoro::Task<void>(QString paymentId, double amount)> recordRefund;
};

// How a refund of one payment goes.
struct RefundPlan {
    double maximumAmount = 0;  // the payment's amount without its sign
    qint64 maximumCents = 0;
    // Taken through the company's own merchant account: the app records the refund, money moves elsewhere.
    bool merchantRecorded = false;
    // Charged through the card gateway: the card is refunded there first.
    bool gatewayRefund = false;

    static RefundPlan of(const Payment& payment);
};

// Asks how much of a payment to refund. The dialog completes with the amount, or nothing when cancelled.
class RefundPaymentDialog : public QDialog {
public:
    RefundPaymentDialog(const Payment& payment, CurrencyFormatContext money, QWidget* parent);

    std::optional<double> amount() const { return amount_; }
    AppFormField* amountField() const { return field_; }

    // Completes with true when the refund was recorded, false when it failed (a message was shown) and
    // nothing when the user cancelled or the calling view went away.
    static QCoro::Task<std::optional<bool>> run(QWidget* context, Payment payment,
                                                CurrencyFormatContext money, RefundOperations operations);

private:
    void confirm();

    RefundPlan plan_;
    AppFormField* field_ = nullptr;
    std::optional<double> amount_;
};

}  // namespace hm
