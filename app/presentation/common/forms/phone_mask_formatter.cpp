#include "presentation/common/forms/phone_mask_formatter.h"

namespace hm {
namespace {

int digitsBefore(const QString& text, int position) {
    int count = 0;
    for (int i = 0; i < position && i < text.size(); ++i)
        if (text[i].isDigit()) ++count;
    return count;
}

}  // namespace

QString PhoneMaskFormatter::getMask(const QString& c, int digitCount) {
    if (c == u"US" || c == u"CA") return QStringLiteral("(###) ###-####");
    if (c == u"BR")
        return digitCount < 11 ? QStringLiteral("(##) ####-####") : QStringLiteral("(##) #####-####");
    if (c == u"GB") return QStringLiteral("#### ### ####");
    if (c == u"PT" || c == u"AU") return QStringLiteral("### ### ###");
    if (c == u"ES") return QStringLiteral("### ## ## ##");
    if (c == u"FR") return QStringLiteral("# ## ## ## ##");
    if (c == u"DE") return QStringLiteral("#### #######");
    if (c == u"MX") return QStringLiteral("## #### ####");
    if (c == u"AR") return QStringLiteral("## ####-####");
    if (c == u"CL") return QStringLiteral("# #### ####");
    if (c == u"NZ" || c == u"IE" || c == u"ZA") return QStringLiteral("## ### ####");
    if (c == u"IN") return QStringLiteral("##### #####");
    if (c == u"JP") return QStringLiteral("##-####-####");
    if (c == u"PA") return digitCount < 8 ? QStringLiteral("###-####") : QStringLiteral("####-####");
    return QStringLiteral("### ### ####");  // also IT and CO
}

QString PhoneMaskFormatter::getHint(const QString& c) {
    if (c == u"US" || c == u"CA") return QStringLiteral("(555) 123-4567");
    if (c == u"BR") return QStringLiteral("(11) 99999-9999");
    if (c == u"GB") return QStringLiteral("7911 123 456");
    if (c == u"PT") return QStringLiteral("912 345 678");
    if (c == u"ES") return QStringLiteral("612 34 56 78");
    if (c == u"FR") return QStringLiteral("6 12 34 56 78");
    if (c == u"DE") return QStringLiteral("0171 1234567");
    if (c == u"IT") return QStringLiteral("312 345 6789");
    if (c == u"MX") return QStringLiteral("55 1234 5678");
    if (c == u"PA") return QStringLiteral("6123-4567");
    return {};
}

QString PhoneMaskFormatter::applyMask(const QString& digits, const QString& mask) {
    QString out;
    int d = 0;
    for (int m = 0; m < mask.size() && d < digits.size(); ++m) {
        if (mask[m] == u'#') {
            out += digits[d++];
        } else {
            out += mask[m];
        }
    }
    out += digits.mid(d);
    return out;
}

QString PhoneMaskFormatter::dropTrunkPrefix(const QString& digits, const QString& c) {
    if ((c == u"US" || c == u"CA") && digits.size() > 10 && digits.startsWith(u'1')) return digits.mid(1);
    return digits;
}

QString PhoneMaskFormatter::formatNumber(const QString& digits, const QString& countryCode) {
    if (digits.isEmpty()) return {};
    const QString national = dropTrunkPrefix(digits, countryCode);
    return applyMask(national, getMask(countryCode, static_cast<int>(national.size())));
}

QString PhoneMaskFormatter::stripFormatting(const QString& text) {
    QString digits;
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128) digits += c;
    return digits;
}

EditValue PhoneMaskFormatter::formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const {
    QString digits = stripFormatting(newValue.text);
    const QString oldDigits = stripFormatting(oldValue.text);
    bool removed = false;
    // Erasing a parenthesis, space or dash erases the digit before it instead.
    if (newValue.text.size() < oldValue.text.size() && digits.size() == oldDigits.size() &&
        !digits.isEmpty()) {
        const int before = digitsBefore(newValue.text, newValue.cursor);
        if (before > 0) {
            digits.remove(before - 1, 1);
            removed = true;
        }
    }
    if (digits.isEmpty()) return {};
    const QString shown = formatNumber(digits, countryCode_);
    int n = digitsBefore(newValue.text, newValue.cursor) - (removed ? 1 : 0);
    if (n <= 0) return {shown, 0};
    int seen = 0;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i].isDigit() && ++seen == n) return {shown, i + 1};
    }
    return EditValue::atEnd(shown);
}

}  // namespace hm
