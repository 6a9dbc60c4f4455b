#pragma once

#include <QRegularExpression>
#include <optional>

#include "presentation/common/forms/input_formatter.h"
#include "presentation/common/payments/card_number_formatter.h"

namespace hm {

// Keeps only the characters that match `allowed` (one character class), wherever the edit put others.
class AllowedCharactersFormatter : public InputFormatter {
public:
    explicit AllowedCharactersFormatter(QString characterClass);
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;

private:
    QRegularExpression allowed_;
};

// Cuts the text to at most `maxLength` characters.
class LengthLimitFormatter : public InputFormatter {
public:
    explicit LengthLimitFormatter(int maxLength) : maxLength_(maxLength) {}
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;

private:
    int maxLength_;
};

// Writes an expiry as "MM/YY" once two digits are typed; a single digit (with or without "/") stays.
class ExpiryDateFormatter : public InputFormatter {
public:
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};

// The typed card's checks on Save: none when the entry passes, else the message to show under it.
std::optional<QString> cardNumberError(const QString& number);
std::optional<QString> cardExpiryError(const QString& expiry);
std::optional<QString> cardCvcError(const QString& cvc);

// "12/25" -> month "12", year "2025"; a year of other than two digits is sent as typed.
struct CardExpiryParts {
    QString month;
    QString year;
};
CardExpiryParts splitCardExpiry(const QString& expiry);

}  // namespace hm
