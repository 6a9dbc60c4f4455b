#include "presentation/features/messages/messages_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {

QString MessagesL10n::mentionAdmins(const AppLocalizations& l10n) {
    return l10n::pickEnPtEs(l10n, QStringLiteral("Admins"), QStringLiteral("Administradores"),
                            QStringLiteral("Administradores"));
}

QString MessagesL10n::mentionAdminsSubtitle(const AppLocalizations& l10n, int count) {
    return l10n::pickEnPtEs(l10n, QStringLiteral("All %1 owners and admins"),
                            QStringLiteral("Todos os %1 proprietários e administradores"),
                            QStringLiteral("Los %1 propietarios y administradores"))
        .arg(count);
}

QString MessagesL10n::noMicrophone(const AppLocalizations& l10n) {
    return l10n::pickEnPtEs(l10n, QStringLiteral("No microphone found on this computer"),
                            QStringLiteral("Nenhum microfone encontrado neste computador"),
                            QStringLiteral("No se encontró ningún micrófono en este equipo"));
}

QString MessagesL10n::firstMessage(const AppLocalizations& l10n) {
    return l10n::pickEnPtEs(l10n, QStringLiteral("First message"), QStringLiteral("Primeira mensagem"),
                            QStringLiteral("Primer mensaje"));
}

}  // namespace hm
