#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

#include "data/models/billing/payment.h"
#include "presentation/features/accounts/account_navigation.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

// The dialogs and outside reach of the payment detail screen, replaceable in tests.
struct PaymentDetailHooks {
    AccountNavigation nav;
    std::function<bool(const QString& permission)> may;
    // True once a refund was recorded; none when cancelled.
    std::function<QCoro::Task<std::optional<bool>>(QWidget* context, Payment payment)> refund;
    // None: keep the payment; otherwise whether to delete it in QuickBooks too.
    std::function<QCoro::Task<std::optional<bool>>(QWidget* context, QString amountText,
                                                   std::optional<QString> quickbooksPaymentId)>
        confirmDelete;
    // The corrected amount, or none when cancelled.
    std::function<QCoro::Task<std::optional<double>>(QWidget* context, double recorded, QString currencyCode)>
        correctAmount;
    // Records a pending estimate deposit as paid; true once recorded.
    std::function<QCoro::Task<bool>(QWidget* context, Payment payment, QString currencyCode)> markDepositPaid;
    // Links the payment to one received in QuickBooks, chosen by the user; true once linked.
    std::function<QCoro::Task<bool>(QWidget* context, QString paymentId)> linkQuickBooksPayment;

    static PaymentDetailHooks shell(state::ProviderContainer& container);
};

}  // namespace hm
