#pragma once

#include <QCoro/QCoroTask>
#include <QLabel>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

class CurrencyFormatContext;
namespace state {
class ProviderContainer;
}

// One line with a card payment's fee, its net amount and the day the money reaches the bank: for a payment
// that was made (its payout) or for an amount about to be charged (a preview). Empty until the answer
// arrives, and empty for good when the request fails.
class FeeLine : public QLabel {
public:
    static FeeLine* forPayment(state::ProviderContainer& container, const QString& paymentId,
                               QWidget* parent = nullptr);
    static FeeLine* forAmount(state::ProviderContainer& container, double amount, QWidget* parent = nullptr);

    // The line's text for an answer; empty when the answer holds neither fee nor net amount.
    static QString textFor(const Json& answer, const CurrencyFormatContext& money);

private:
    explicit FeeLine(QWidget* parent);
    QCoro::Task<> load(state::ProviderContainer& container, std::function<QCoro::Task<Json>()> request);
};

}  // namespace hm
