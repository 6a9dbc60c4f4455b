#include "presentation/features/client_detail/card_entry_formatters.h"

#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

AllowedCharactersFormatter::AllowedCharactersFormatter(QString characterClass)
    : allowed_(QStringLiteral("^") + characterClass + QStringLiteral("$")) {}

EditValue AllowedCharactersFormatter::formatEditUpdate(const EditValue&, const EditValue& newValue) const {
    QString kept;
    int cursor = 0;
    for (int i = 0; i < newValue.text.size(); ++i) {
        if (!allowed_.match(QString(newValue.text.at(i))).hasMatch()) continue;
        kept.append(newValue.text.at(i));
        if (i < newValue.cursor) ++cursor;
    }
    return {kept, cursor};
}

EditValue LengthLimitFormatter::formatEditUpdate(const EditValue&, const EditValue& newValue) const {
    if (newValue.text.size() <= maxLength_) return newValue;
    return {newValue.text.left(maxLength_), std::min(newValue.cursor, maxLength_)};
}

EditValue ExpiryDateFormatter::formatEditUpdate(const EditValue&, const EditValue& newValue) const {
    QString bare = newValue.text;
    bare.remove(QLatin1Char('/'));
    if (bare.size() < 2) return EditValue::atEnd(newValue.text);
    return EditValue::atEnd(bare.left(2) + QLatin1Char('/') + bare.mid(2));
}

std::optional<QString> cardNumberError(const QString& number) {
    QString digits = number;
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    if (digits.size() >= 13) return std::nullopt;
    return uiText(&AppLocalizations::invalidCardNumber, "Please enter a valid card number.");
}

std::optional<QString> cardExpiryError(const QString& expiry) {
    static const QRegularExpression shape(QStringLiteral("^\\d{2}/\\d{2}$"));
    const QString trimmed = expiry.trimmed();
    if (!shape.match(trimmed).hasMatch()) return QStringLiteral("MM/YY");
    const int month = trimmed.left(2).toInt();
    if (month < 1 || month > 12) return uiText(&AppLocalizations::invalidMonth, "Invalid month");
    return std::nullopt;
}

std::optional<QString> cardCvcError(const QString& cvc) {
    if (cvc.size() >= 3) return std::nullopt;
    return uiText(&AppLocalizations::invalid, "Invalid");
}

CardExpiryParts splitCardExpiry(const QString& expiry) {
    const QString trimmed = expiry.trimmed();
    const qsizetype slash = trimmed.indexOf(QLatin1Char('/'));
    const QString month = (slash < 0 ? trimmed : trimmed.left(slash)).trimmed();
    const QString year = slash < 0 ? QString() : trimmed.mid(slash + 1).trimmed();
    return {month, year.size() == 2 ? QStringLiteral("20") + year : year};
}

}  // namespace hm
