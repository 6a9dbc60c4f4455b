#include "l10n/sms_l10n.h"

#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

// Code, English, Portuguese, Spanish.
constexpr l10n::KeyedText kSmsInvoiceResults[] = {
    {"sent", "Invoice texted to the client", "Fatura enviada por SMS", "Factura enviada por SMS"},
    {"failed", "The text did not go through", "O SMS não foi entregue", "El SMS no se entregó"},
    {"opted_out", "The client replied STOP to texts", "O cliente respondeu STOP",
     "El cliente respondió STOP"},
    {"no_phone", "The client has no mobile phone", "Cliente sem celular", "El cliente no tiene celular"},
    {"no_consent", "The client did not agree to texts", "Cliente não aceitou SMS",
     "El cliente no aceptó SMS"},
    {"sms_off", "SMS is off for the company", "SMS desligado na empresa", "SMS apagado en la empresa"},
    {"no_portal", "This client cannot open the portal, so the pay link was not texted",
     "Este cliente não abre o portal, então o link não foi enviado",
     "Este cliente no abre el portal, así que el enlace no se envió"},
};

}  // namespace

QString SmsL10n::smsTextPaymentLink(const AppLocalizations& l10n) {
    return l10n::pickEnPtEs(l10n, QStringLiteral("Text the payment link"),
                            QStringLiteral("Enviar link de pagamento por SMS"),
                            QStringLiteral("Enviar enlace de pago por SMS"));
}

QString SmsL10n::smsInvoiceResult(const AppLocalizations& l10n, const QString& code) {
    return l10n::pickKeyed(l10n, code, kSmsInvoiceResults);
}

}  // namespace hm
