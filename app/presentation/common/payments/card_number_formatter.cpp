#include "presentation/common/payments/card_number_formatter.h"

#include <QRegularExpression>

namespace hm {

CardNumberFormatter CardNumberFormatter::digitsOnly(int maxDigits) {
    CardNumberFormatter formatter;
    formatter.digitsOnly_ = true;
    formatter.maxDigits_ = maxDigits;
    return formatter;
}

QString CardNumberFormatter::grouped(const QString& digits) {
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0) out.append(QLatin1Char(' '));
        out.append(digits.at(i));
    }
    return out;
}

EditValue CardNumberFormatter::formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const {
    QString digits = newValue.text;
    if (digitsOnly_)
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    else
        digits.remove(QRegularExpression(QStringLiteral("\\s")));
    if (maxDigits_ && digits.size() > *maxDigits_) return oldValue;
    return EditValue::atEnd(grouped(digits));
}

}  // namespace hm
