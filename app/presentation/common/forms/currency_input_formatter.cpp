#include "presentation/common/forms/currency_input_formatter.h"

#include <atomic>

#include "data/models/app_currency.h"

namespace hm {
namespace {

std::atomic<bool> wholeUnit{false};

QString digitsOf(const QString& text) {
    QString digits;
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128) digits += c;
    return digits;
}

QChar decimalMarkOf(const QString& currencyCode) {
    return AppCurrencyInfo::usesCommaDecimal(AppCurrencyInfo::fromCode(currencyCode)) ? u',' : u'.';
}

}  // namespace

CurrencyInputFormatter::CurrencyInputFormatter(QString currencyCode, bool allowNegative)
    : currencyCode_(std::move(currencyCode)), allowNegative_(allowNegative) {}

bool CurrencyInputFormatter::wholeUnitEntry() {
    return wholeUnit.load();
}
void CurrencyInputFormatter::setWholeUnitEntry(bool whole) {
    wholeUnit.store(whole);
}
void CurrencyInputFormatter::applyPriceEntryMode(const QString& mode) {
    setWholeUnitEntry(mode == u"whole");
}

QString CurrencyInputFormatter::format(const QString& currencyCode, double amount) {
    return AppCurrencyInfo::formatDecimal(AppCurrencyInfo::fromCode(currencyCode), amount);
}

QString CurrencyInputFormatter::fieldText(const QString& currencyCode, double amount) {
    QString text = format(currencyCode, amount);
    if (!wholeUnitEntry()) return text;
    const QChar decimal = decimalMarkOf(currencyCode);
    const QChar group = decimal == u',' ? u'.' : u',';
    text.remove(group);
    return text;
}

EditValue CurrencyInputFormatter::formatEditUpdate(const EditValue&, const EditValue& newValue) const {
    if (newValue.text.isEmpty()) return newValue;
    return wholeUnitEntry() ? formatWholeUnit(newValue) : formatCents(newValue);
}

EditValue CurrencyInputFormatter::formatCents(const EditValue& value) const {
    const bool negative = allowNegative_ && value.text.contains(u'-');
    const QString digits = digitsOf(value.text);
    if (digits.isEmpty()) return negative ? EditValue::atEnd(QStringLiteral("-")) : EditValue{};
    double amount = digits.toDouble() / 100.0;
    if (negative) amount = -amount;
    return EditValue::atEnd(format(currencyCode_, amount));
}

EditValue CurrencyInputFormatter::formatWholeUnit(const EditValue& value) const {
    const bool negative = allowNegative_ && value.text.startsWith(u'-');
    const QChar decimal = decimalMarkOf(currencyCode_);
    QString result;
    bool seenMark = false;
    int decimals = 0;
    for (QChar c : value.text) {
        if (c.isDigit() && c.unicode() < 128) {
            if (!seenMark) {
                result += c;
            } else if (decimals < 2) {
                result += c;
                ++decimals;
            }
        } else if ((c == u'.' || c == u',') && !seenMark) {
            seenMark = true;
            result += decimal;
        }
    }
    if (negative) result.prepend(u'-');
    if (result == value.text) return value;
    return EditValue::atEnd(result);
}

double CurrencyInputFormatter::parse(const QString& text) {
    const bool negative = text.contains(u'-');
    double amount = 0;
    if (!wholeUnitEntry()) {
        const QString digits = digitsOf(text);
        amount = digits.isEmpty() ? 0 : digits.toDouble() / 100.0;
    } else {
        QString kept;
        for (QChar c : text)
            if ((c.isDigit() && c.unicode() < 128) || c == u'.' || c == u',') kept += c;
        const qsizetype d = std::max(kept.lastIndexOf(u'.'), kept.lastIndexOf(u','));
        QString number;
        if (d < 0) {
            number = kept;
        } else {
            const bool oneKind = !(kept.contains(u'.') && kept.contains(u','));
            const bool thousands = oneKind && kept.size() - d - 1 == 3;
            if (thousands) {
                number = digitsOf(kept);
            } else {
                number = digitsOf(kept.left(d)) + u'.' + digitsOf(kept.mid(d + 1));
            }
        }
        bool ok = false;
        amount = number.toDouble(&ok);
        if (!ok) amount = 0;
    }
    return negative ? -amount : amount;
}

}  // namespace hm
