#pragma once

#include <optional>

#include "presentation/common/forms/input_formatter.h"

namespace hm {

// Admits only a non-negative decimal number with at most `decimalPlaces` decimals inside an optional
// range. It never rewrites the text: a keystroke is taken as typed or refused.
class NumericInputFormatter : public InputFormatter {
public:
    explicit NumericInputFormatter(int decimalPlaces, std::optional<double> min = std::nullopt,
                                   std::optional<double> max = std::nullopt);

    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;

private:
    int decimalPlaces_;
    std::optional<double> min_;
    std::optional<double> max_;
};

}  // namespace hm
