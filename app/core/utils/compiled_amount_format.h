#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace hm {

// A money format of one currency, locale and number of decimals, learnt from the formatter that defines it
// (the symbol and sign around the digits, the grouping and decimal marks, the group sizes) so that long lists
// of amounts are written without a trip through ICU each. Amounts are rounded half away from zero on their
// shortest decimal form, as ICU does. The learnt form is accepted only where it printed exactly what the
// reference printed for a set of probe amounts.
class CompiledAmountFormat {
public:
    using Reference = std::function<QString(double)>;

    static std::optional<CompiledAmountFormat> compile(const Reference& reference, int decimals);

    // Empty where this form does not answer (not finite, 1e15 and above, a negative amount that rounds to
    // zero): the caller uses the reference then.
    std::optional<QString> format(double amount) const;

private:
    QString positivePrefix_;
    QString positiveSuffix_;
    QString negativePrefix_;
    QString negativeSuffix_;
    QString groupMark_;
    QString decimalMark_;
    int primaryGroup_ = 0;  // 0: no grouping
    int secondaryGroup_ = 0;
    int decimals_ = 2;
};

}  // namespace hm
