#pragma once

#include <optional>

#include "presentation/common/forms/input_formatter.h"

namespace hm {

// Groups a card number in fours ("4111 1111 1111 1111", a 15-digit number 4-4-4-3), the caret at the end.
// The plain form only drops whitespace, for fields that filter and cut the text before it; the card
// entry form drops every non-digit itself and refuses an edit that would pass `maxDigits`.
class CardNumberFormatter : public InputFormatter {
public:
    CardNumberFormatter() = default;
    static CardNumberFormatter digitsOnly(int maxDigits = 19);

    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
    // The digits written in groups of four.
    static QString grouped(const QString& digits);

private:
    bool digitsOnly_ = false;
    std::optional<int> maxDigits_;
};

}  // namespace hm
