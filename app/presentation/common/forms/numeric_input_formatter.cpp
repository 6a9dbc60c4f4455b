#include "presentation/common/forms/numeric_input_formatter.h"

namespace hm {

NumericInputFormatter::NumericInputFormatter(int decimalPlaces, std::optional<double> min,
                                             std::optional<double> max)
    : decimalPlaces_(decimalPlaces), min_(min), max_(max) {}

EditValue NumericInputFormatter::formatEditUpdate(const EditValue& oldValue,
                                                  const EditValue& newValue) const {
    const QString& text = newValue.text;
    if (text.isEmpty()) return newValue;
    int dots = 0;
    for (QChar c : text) {
        if (c == u'.') {
            ++dots;
        } else if (!(c.isDigit() && c.unicode() < 128)) {
            return oldValue;
        }
    }
    if (dots > 1) return oldValue;
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0 && text.size() - dot - 1 > decimalPlaces_) return oldValue;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok) return newValue;
    // Below the minimum only shortening passes, so digits can still be deleted.
    if (min_ && number < *min_ && text.size() > oldValue.text.size()) return oldValue;
    if (max_ && number > *max_) return oldValue;
    return newValue;
}

}  // namespace hm
