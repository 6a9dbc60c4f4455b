#include "presentation/features/billing/payment_amount_checks.h"

#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

namespace {

using L = AppLocalizations;

QString amountNotValidText() {
    return uiText(&L::pleaseEnterValidAmount, "Please enter a valid amount");
}

QString amountAboveBalanceText() {
    return uiText(&L::amountExceedsBalance, "Amount exceeds balance due");
}

}  // namespace

std::optional<QString> invoiceAmountProblem(const QString& text, double openBalance) {
    if (text.trimmed().isEmpty()) return uiText(&L::pleaseEnterAmount, "Please enter an amount");
    const double amount = CurrencyInputFormatter::parse(text);
    if (amount > 0) {
        if (amount > openBalance + kOpenBalanceTolerance) return amountAboveBalanceText();
        return std::nullopt;
    }
    if (openBalance > 0) return amountNotValidText();
    return uiText(&L::invoiceAlreadyPaidInFull, "This invoice is already paid in full");
}

std::optional<QString> splitShareProblem(double amount, double openBalance) {
    if (!(amount > 0)) return amountNotValidText();
    if (amount > openBalance + kOpenBalanceTolerance) return amountAboveBalanceText();
    return std::nullopt;
}

std::optional<QString> receiptAmountProblem(const QString& text) {
    if (text.trimmed().isEmpty()) return uiText(&L::pleaseEnterAmount, "Please enter an amount");
    if (!(CurrencyInputFormatter::parse(text) > 0)) return amountNotValidText();
    return std::nullopt;
}

}  // namespace hm
