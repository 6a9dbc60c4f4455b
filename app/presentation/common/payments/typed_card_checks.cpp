#include "presentation/common/payments/typed_card_checks.h"

#include <QRegularExpression>

#include "presentation/common/support/ui_text.h"

namespace hm {

std::optional<QString> typedCardProblem(const QString& number, const QString& month, const QString& year,
                                        const QString& cvv) {
    using L = AppLocalizations;
    QString digits = number;
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    if (digits.size() < 13 || digits.size() > 19)
        return uiText(&L::invalidCardNumber, "Please enter a valid card number.");
    bool monthOk = false;
    const int monthValue = month.trimmed().toInt(&monthOk);
    if (!monthOk || monthValue < 1 || monthValue > 12)
        return uiText(&L::invalidExpiryMonth, "Please enter a valid expiry month (01-12).");
    bool yearOk = false;
    year.trimmed().toInt(&yearOk);
    if (!yearOk || year.trimmed().size() < 4)
        return uiText(&L::invalidExpiryYear, "Please enter a valid expiry year (YYYY).");
    if (cvv.trimmed().size() < 3) return uiText(&L::invalidCvv, "Please enter a valid CVV.");
    return std::nullopt;
}

}  // namespace hm
