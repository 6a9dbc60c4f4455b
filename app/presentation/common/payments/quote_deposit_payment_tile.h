#pragma once

#include <QFrame>
#include <optional>

#include "data/models/quotes/quote_deposit_payment.h"

namespace hm {

// One deposit payment of a quote: amount, pending or paid, and while pending the payment-link buttons.
class QuoteDepositPaymentTile : public QFrame {
public:
    // `amountText` is already formatted; `showAmounts` false masks it as "***". `paymentUrl` replaces the
    // payment's own link when given.
    QuoteDepositPaymentTile(const QuoteDepositPayment& payment, const QString& quoteId,
                            const QString& amountText, bool showAmounts,
                            std::optional<QString> paymentUrl = std::nullopt, QWidget* parent = nullptr);
};

}  // namespace hm
