#include "l10n/service_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

constexpr l10n::KeyedText kServiceSmsTexts[] = {
    {"sent", "Client got a text: you are on the way", "Cliente recebeu SMS: você está a caminho",
     "El cliente recibió un SMS: va en camino"},
    {"already_sent", "Client was already texted", "Cliente já recebeu o SMS", "Ya se envió el SMS"},
    {"failed", "The text did not go through: call the client", "O SMS não foi entregue: ligue para o cliente",
     "El SMS no se entregó: llame al cliente"},
    {"no_phone", "No text: the client has no mobile phone", "Sem SMS: cliente sem celular",
     "Sin SMS: el cliente no tiene celular"},
    {"no_consent", "No text: the client did not agree to texts", "Sem SMS: cliente não aceitou SMS",
     "Sin SMS: el cliente no aceptó SMS"},
    {"sms_off", "No text: SMS is off for the company", "Sem SMS: SMS desligado na empresa",
     "Sin SMS: SMS apagado en la empresa"},
};

}  // namespace

QString ServiceL10n::svcSms(const AppLocalizations& l10n, const QString& status) {
    if (const l10n::KeyedText* row = l10n::findKeyed(status, kServiceSmsTexts))
        return l10n::pickRow(l10n, *row);
    return status;
}

}  // namespace hm
