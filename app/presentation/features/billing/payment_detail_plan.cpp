#include "presentation/features/billing/payment_detail_plan.h"

#include "data/models/billing/payment.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

PaymentDetailPlan PaymentDetailPlan::of(const Payment& payment,
                                        const std::function<bool(const QString&)>& may) {
    const auto allowed = [&may](const char* permission) {
        return !may || may(QString::fromLatin1(permission));
    };
    const bool mayRefund = allowed("payments.refund");
    const bool mayChange = allowed("payments.create");
    const PaymentStatus status = payment.status;
    PaymentDetailPlan plan;
    plan.canRefund = payment.paymentMethod.toLower() != u"refund" &&
                     (status == PaymentStatus::completed || status == PaymentStatus::partiallyRefunded);
    plan.pendingDeposit = status == PaymentStatus::pending && payment.paymentMethod == u"deposit" &&
                          payment.quoteId.has_value();
    plan.canCorrect = status == PaymentStatus::pending || status == PaymentStatus::completed;
    plan.hasDepositLink = payment.depositPaymentUrl && !payment.depositPaymentUrl->isEmpty();
    const bool inQuickBooks = payment.quickbooksPaymentId && !payment.quickbooksPaymentId->isEmpty();
    plan.refundLabel = inQuickBooks && payment.gateway.value_or(QString()).toLower() != u"quickbooks"
                           ? uiText(&AppLocalizations::refundInQuickBooks, "Refund in QuickBooks")
                           : uiText(&AppLocalizations::refund, "Refund");
    plan.showSection = plan.canRefund || plan.pendingDeposit || status == PaymentStatus::pending ||
                       status == PaymentStatus::completed;
    plan.showDeleteButton = status != PaymentStatus::refunded && mayRefund;
    plan.showExportButton = !payment.quickbooksPaymentId && status == PaymentStatus::completed && mayChange;

    if (plan.pendingDeposit)
        plan.mainAction = QStringLiteral("mark_paid");
    else if (plan.canRefund && mayRefund)
        plan.mainAction = QStringLiteral("refund");
    else if (mayChange)
        plan.mainAction = QStringLiteral("deposit");
    if (plan.pendingDeposit && plan.hasDepositLink)
        plan.menu << QStringLiteral("copy") << QStringLiteral("open");
    if (plan.canCorrect && mayChange) plan.menu << QStringLiteral("correct");
    if (plan.mainAction != u"deposit" && mayChange) plan.menu << QStringLiteral("deposit");
    if (status != PaymentStatus::refunded && mayRefund) plan.menu << QStringLiteral("delete");
    return plan;
}

}  // namespace hm
