#include "presentation/features/billing/payment_details_sheet_plan.h"

#include "data/models/billing/payment.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

PaymentDetailsSheetPlan PaymentDetailsSheetPlan::of(const Payment& payment,
                                                    const std::function<bool(const QString&)>& may) {
    const bool mayRefund = !may || may(QStringLiteral("payments.refund"));
    PaymentDetailsSheetPlan plan;
    plan.canRefund =
        !payment.paymentMethod.toLower().contains(u"refund") &&
        (payment.status == PaymentStatus::completed || payment.status == PaymentStatus::partiallyRefunded);
    const bool inQuickBooks = payment.quickbooksPaymentId && !payment.quickbooksPaymentId->isEmpty();
    plan.refundLabel = inQuickBooks && payment.gateway.value_or(QString()).toLower() != u"quickbooks"
                           ? uiText(&AppLocalizations::refundInQuickBooks, "Refund in QuickBooks")
                           : uiText(&AppLocalizations::refund, "Refund");
    const bool refundOffered = plan.canRefund && mayRefund;
    if (payment.invoiceId && !payment.invoiceId->isEmpty())
        plan.primary = QStringLiteral("invoice");
    else if (refundOffered)
        plan.primary = QStringLiteral("refund");
    else if (mayRefund)
        plan.primary = QStringLiteral("delete");
    if (refundOffered && plan.primary != u"refund") plan.menu << QStringLiteral("refund");
    if (mayRefund && plan.primary != u"delete") {
        if (refundOffered) plan.menu << QStringLiteral("divider");
        plan.menu << QStringLiteral("delete");
    }
    return plan;
}

}  // namespace hm
