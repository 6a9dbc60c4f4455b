#include "presentation/features/billing/payment_outcome_texts.h"

#include "data/models/integration/qb_payment_transaction.h"
#include "l10n/feature_text_picker.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QString chargeOutcomeUnknownText() {
    return l10n::pickEnPtEs(
        uiTexts(),
        QStringLiteral(
            "No answer came from the card processor, so the outcome is unknown. Check the payments "
            "before charging again."),
        QStringLiteral("O processador do cartão não respondeu, então o resultado é desconhecido. Confira os "
                       "pagamentos antes de cobrar novamente."),
        QStringLiteral(
            "El procesador de la tarjeta no respondió, así que el resultado es desconocido. Revisa "
            "los pagos antes de cobrar de nuevo."));
}

QString chargeFailureText(const QbPaymentResult& result) {
    if (result.outcomeUnknown) return chargeOutcomeUnknownText();
    if (result.failureMessage && !result.failureMessage->isEmpty()) return *result.failureMessage;
    return uiText(&AppLocalizations::paymentFailed, "Payment failed");
}

void showChargeFailure(QWidget* context, const QbPaymentResult& result) {
    if (result.outcomeUnknown)
        SnackBarHelper::showWarning(context, chargeFailureText(result));
    else
        SnackBarHelper::showError(context, chargeFailureText(result));
}

}  // namespace hm
