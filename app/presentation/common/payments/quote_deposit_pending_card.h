#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <functional>
#include <optional>

#include "core/utils/currency_format_context.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"

namespace hm {

struct QuoteDepositPendingCardOptions {
    QString quoteId;
    double amount = 0;
    QString currency;
    std::optional<QString> quoteNumber;
    std::optional<QString> depositPaymentUrl;
    std::optional<QString> orderId;
    std::optional<QString> paymentId;  // the deposit payment that may be linked to QuickBooks
    std::optional<QString> description;
    bool showAmount = true;
    bool showHeader = true;
    bool showPaymentLink = true;
    bool wrapInCard = false;
    std::function<void()> onSendEmail;
};

// What the card's buttons do, wired by the screen that mounts it.
struct QuoteDepositPendingActions {
    CurrencyFormatContext money{QStringLiteral("USD"), LocaleId::fromTag(QStringLiteral("en-US"))};
    // The company has a QuickBooks connection record, active or not.
    bool hasQuickBooksConnection = false;
    std::function<void()> recordManualDeposit;
    std::function<void()> linkQuickBooksPayment;
    // Opens the client-portal settings ("/settings/client-portal") on top of the current screen.
    std::function<void()> setUpOnlinePayments;
};

// The block shown while a quote's deposit is owed: explanation and amount, "Record Manual Deposit",
// optionally the QuickBooks link, the payment link (or the notice that online payments are not set up)
// and "Send email".
class QuoteDepositPendingCard : public QFrame {
public:
    QuoteDepositPendingCard(QuoteDepositPendingCardOptions options, QuoteDepositPendingActions actions,
                            QWidget* parent = nullptr);

    bool hasPaymentUrl() const;

private:
    QuoteDepositPendingCardOptions options_;
    QuoteDepositPendingActions actions_;
};

// Opens the manual-deposit dialog and, once a deposit was recorded and the view is still there, refreshes
// what shows the quote's money (`refresh`) and confirms it. True only when a deposit was recorded.
QCoro::Task<bool> recordQuoteManualDeposit(QWidget* context, ManualDepositRequest request,
                                           ManualDepositEnvironment environment,
                                           RecordManualDepositDialog::Recorder recorder,
                                           std::function<void()> refresh);

}  // namespace hm
