#include "presentation/features/client_form/client_form_texts.h"

#include "l10n/app_localizations.h"

namespace hm {
namespace {

QString pick(const char* en, const char* pt, const char* es) {
    const AppLocalizations* texts = AppLocalizations::current();
    if (texts && texts->isPortuguese()) return QString::fromUtf8(pt);
    if (texts && texts->isSpanish()) return QString::fromUtf8(es);
    return QString::fromUtf8(en);
}

}  // namespace

QString ClientFormTexts::viewClientShort() {
    return pick("View client", "Ver cliente", "Ver cliente");
}

QString ClientFormTexts::allClientsShort() {
    return pick("All clients", "Todos os clientes", "Todos los clientes");
}

QString ClientFormTexts::gravatarReplaceQuestion() {
    return pick("A Gravatar picture was found for this email. Replace the current picture?",
                "Encontramos uma foto do Gravatar para este e-mail. Substituir a foto atual?",
                "Se encontró una foto de Gravatar para este correo. ¿Reemplazar la foto actual?");
}

QString ClientFormTexts::qbCustomerWithoutId() {
    return pick("This QuickBooks customer has no id and cannot be linked",
                "Este cliente do QuickBooks não tem id e não pode ser vinculado",
                "Este cliente de QuickBooks no tiene id y no se puede vincular");
}

}  // namespace hm
