#include "presentation/features/job_agents/agent_l10n.h"

#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {
namespace {

// Key, English, Portuguese, Spanish.
constexpr l10n::KeyedText kAgentTexts[] = {
    {"estimate-draft", "Draft with AI", "Rascunho com IA", "Borrador con IA"},
    {"estimate-added", "lines added. Review every price before you send.",
     "linhas adicionadas. Revise cada preço antes de enviar.",
     "líneas agregadas. Revisa cada precio antes de enviar."},
    {"estimate-scope", "Describe the work", "Descreva o trabalho", "Describe el trabajo"},
    {"estimate-hint", "Example: retile a 60 sq ft hall bath floor, remove old tile, new vanity and toilet",
     "Exemplo: trocar o piso de um banheiro de 60 pés², remover o piso antigo, gabinete e vaso novos",
     "Ejemplo: cambiar el piso de un baño de 60 pies², quitar el azulejo viejo, mueble y sanitario nuevos"},
    {"estimate-photos", "Add photos (up to 3)", "Adicionar fotos (até 3)", "Agregar fotos (hasta 3)"},
    {"estimate-photo-remove", "Remove photo", "Remover foto", "Quitar foto"},
    {"estimate-run", "Draft the lines", "Rascunhar as linhas", "Redactar las líneas"},
    {"estimate-short", "Describe the work in a sentence or more.",
     "Descreva o trabalho em uma frase ou mais.", "Describe el trabajo en una oración o más."},
    {"estimate-failed", "The draft did not come back. Try again in a moment.",
     "O rascunho não voltou. Tente novamente em instantes.",
     "El borrador no volvió. Inténtalo de nuevo en un momento."},
    {"rfi-proposal", "Draft only. Nothing is saved until you use it.",
     "Apenas rascunho. Nada é salvo até você usá-lo.", "Solo borrador. No se guarda nada hasta que lo uses."},
};

}  // namespace

QString AgentL10n::agent(const QString& key) const {
    return l10n::pickKeyed(l10n_, key, kAgentTexts);
}

QString AgentL10n::agentLanguage() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("es"));
}

}  // namespace hm
